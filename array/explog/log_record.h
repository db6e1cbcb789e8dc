// The double natural and base-10 logarithms without FMA. The leading eight bits of the mantissa m
// choose a record with a node close enough that m - node is exact, and then
// log x = exponent * log 2 + log(node) + log(1 + z), with z = (m - node) / node.
#pragma once

#include "array/explog/log_parts.h"
#include "array/explog/tables.h"

namespace qqmath::QQ_TIER {

struct LogBase {
  const double (*records)[4];
  double logOfE, logOf2High, logOf2Low;  // the high part's product with an exponent is exact
};
constexpr LogBase baseE{logRecordTable256, 1, 0x1.63p-1, -0x1.bd0105c610ca8p-13};
constexpr LogBase base10{log10RecordTable256, 0x1.bcb7b1526e50ep-2, 0x1.344p-2,
                         0x1.3509f79fef312p-18};

// For positive normal x. Anything else with a clear sign bit gives some finite value.
template <DoubleVector V>
V logRecordKernel(V x, LogBase base = baseE) {
  // (ln(1 + z) - z) / z^2 for -1/385 <= z < 1/256.
  constexpr double coefficients[] = {0x1.2314715265a8ap-3, -0x1.55553e3cf2ca6p-3,
                                     0x1.99999a20f2447p-3, -0x1.000000000a19ep-2,
                                     0x1.55555555554ffp-2, -0.5};
  const auto row = (highWords(x) >> 12) & 255;
  const auto [node, nodeLog] = lookupPair(base.records, row);
  const auto [nodeScale, reciprocal] = lookupPair(base.records, row, 2);
  const V z = ((fractionField(x) | V(1)) * nodeScale - node) * reciprocal;
  const V rest = (z + (z * z) * horner(z, coefficients)) * base.logOfE;
  const V e = exponentFrom(x, 0.75);
  return e * base.logOf2High + ((e * base.logOf2Low + rest) + nodeLog);
}

}  // namespace qqmath::QQ_TIER
