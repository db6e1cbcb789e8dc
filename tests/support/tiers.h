// The tiers, as the tests see them.
#pragma once

#include <string_view>

namespace qqmath::test {

// A set of tiers, combined with |.
using Tiers = unsigned;
constexpr Tiers baseline = 1, avx = 2, avx2 = 4, avx512 = 8;
constexpr Tiers unfused = baseline | avx, fused = avx2 | avx512;
constexpr Tiers aboveBaseline = avx | fused, allTiers = unfused | fused;

// The tier that the library ought to choose in this process, worked out without its help.
Tiers activeTier();
std::string_view activeTierName();

// Some register operations are chosen by this feature, and not by the tier.
bool hasSse42();

}  // namespace qqmath::test
