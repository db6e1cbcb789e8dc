// Resolvers: functions that return the implementation of a name that suits this processor.
#pragma once

#include "platform/capabilities.h"

// Defines name_resolver over name_avx512, name_avx2, name_avx and name_<lowest>.
#define QQ_FOUR_WAY_RESOLVER(name, lowest)                                           \
  extern "C" decltype(name) name##_##lowest, name##_avx, name##_avx2, name##_avx512; \
  static auto name##_resolver() {                                                    \
    const qqmath::Tier tier = qqmath::bestTier();                                    \
    if (tier == qqmath::Tier::avx512) return name##_avx512;                          \
    if (tier == qqmath::Tier::avx2) return name##_avx2;                              \
    return tier == qqmath::Tier::avx ? name##_avx : name##_##lowest;                 \
  }

// Defines name_resolver: name_<body> where the feature is usable, else name_baseline.
#define QQ_TWO_WAY_RESOLVER(name, feature, body)                                                \
  extern "C" decltype(name) name##_baseline, name##_##body;                                     \
  static auto name##_resolver() {                                                               \
    return qqmath::qCapabilityTest(qqmath::Feature::feature) ? name##_##body : name##_baseline; \
  }

// The name of an export's implementation in the tier being compiled, such as qqceil_avx2.
#define QQ_IN_TIER(name) QQ_WITH_SUFFIX(name, QQ_TIER)
#define QQ_WITH_SUFFIX(name, suffix) QQ_PASTE_SUFFIX(name, suffix)
#define QQ_PASTE_SUFFIX(name, suffix) name##_##suffix
