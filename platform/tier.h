#pragma once

namespace qqmath {

// The instruction sets that the library has code for. Each includes those before it.
enum class Tier { baseline, avx, avx2, avx512 };

}  // namespace qqmath
