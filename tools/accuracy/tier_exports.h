// All the tiers of a function in one process, so that the slow reference is computed once for all.
#pragma once

#include "tests/array/call.h"

namespace qqmath::test {

// From now on, names that are called for the first time bind to no wider a tier than this.
void limitTier(Tiers widest);

template <class T>
struct TierExport {
  Tiers tier;
  Export<T> function;
};

// Each of a function's four names binds on its own first call, so each can take another tier.
// Tiers that the processor lacks are left out.
template <class T>
std::vector<TierExport<T>> bindEveryTier(const Row<T>& row) {
  std::vector<TierExport<T>> exports;
  Tiers tier = baseline;
  for (const std::string& name : row.exportNames()) {
    limitTier(tier);
    if (activeTier() != tier) break;
    exports.push_back({tier, Export(row, name)});
    exports.back().function({}, {}, {}, {}, 0);
    tier <<= 1;
  }
  return exports;
}

}  // namespace qqmath::test
