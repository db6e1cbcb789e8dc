// Stands between the library and the C library's list of processor features, and hides some.
#include "tools/accuracy/tier_exports.h"

#ifdef __clang__
#define _Bool bool
#endif
#include <sys/platform/x86.h>

namespace qqmath::test {
namespace {

Tiers widestTier = avx512;

}  // namespace

void limitTier(Tiers widest) { widestTier = widest; }

}  // namespace qqmath::test

const cpuid_feature* __x86_get_cpuid_feature_leaf(unsigned leaf) {
  using namespace qqmath::test;
  static const auto original = reinterpret_cast<decltype(&__x86_get_cpuid_feature_leaf)>(
      dlsym(RTLD_NEXT, "__x86_get_cpuid_feature_leaf"));
  static thread_local cpuid_feature features;
  features = *original(leaf);

  // A feature's number counts bits through the four registers of each leaf.
  const auto hide = [leaf](unsigned feature) {
    if (feature / 128 == leaf) features.active_array[feature / 32 % 4] &= ~(1u << feature % 32);
  };
  if (widestTier < avx512) hide(x86_cpu_AVX512F);
  if (widestTier < avx2) hide(x86_cpu_AVX2);
  if (widestTier < avx) hide(x86_cpu_AVX);
  return &features;
}
