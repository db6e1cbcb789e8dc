// The largest arguments whose exponentials are finite.
#pragma once

namespace qqmath {

constexpr double expArgLimit = 0x1.62e42fefa39efp+9;
constexpr float expfArgLimit = 0x1.62e42ep+6f;

}  // namespace qqmath
