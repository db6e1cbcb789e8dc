// Exporting an array function: one line gives its resolver and its four names, each with a slot.
// `lowest` is the suffix of its baseline implementation: baseline, or generic for a plain loop.
#pragma once

#include "array/signature.h"
#include "dispatch/resolver.h"
#include "dispatch/slot.h"

#define QQ_EXPORT_UNARY(name, NAME, lowest) \
  QQ_EXPORT_FOUR_NAMES(name, NAME, lowest, QQ_UNARY_PARAMETERS(name), (y, x, n))
#define QQ_EXPORT_BINARY(name, NAME, lowest) \
  QQ_EXPORT_FOUR_NAMES(name, NAME, lowest, QQ_BINARY_PARAMETERS(name), (z, a, b, n))
#define QQ_EXPORT_TWO_OUTPUTS(name, NAME, lowest) \
  QQ_EXPORT_FOUR_NAMES(name, NAME, lowest, QQ_TWO_OUTPUT_PARAMETERS(name), (y, z, x, n))

#define QQ_EXPORT_FOUR_NAMES(name, NAME, lowest, parameters, arguments) \
  QQ_FOUR_WAY_RESOLVER(name, lowest)                                    \
  QQ_ENTRY_STUB(void, name, name##_resolver, parameters, arguments)     \
  QQ_ENTRY_STUB(void, name##_, name##_resolver, parameters, arguments)  \
  QQ_ENTRY_STUB(void, NAME, name##_resolver, parameters, arguments)     \
  QQ_ENTRY_STUB(void, NAME##_, name##_resolver, parameters, arguments)
