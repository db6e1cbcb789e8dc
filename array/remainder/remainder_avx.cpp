// AVX has no FMA either, so its remainders are the baseline's loops.
#include "array/implement.h"

#define QQ_SAME_AS_GENERIC(name)              \
  extern "C" decltype(::name) name##_generic; \
  QQ_IMPLEMENTATION(name) QQ_BINARY_PARAMETERS(name) { name##_generic(z, a, b, n); }

QQ_SAME_AS_GENERIC(qqfmod)
QQ_SAME_AS_GENERIC(qqfmodf)
QQ_SAME_AS_GENERIC(qqremainder)
QQ_SAME_AS_GENERIC(qqremainderf)
