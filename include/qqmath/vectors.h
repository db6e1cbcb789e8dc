/* One 128-bit register, read as lanes. Lane 0 is the lowest, and comes first in memory. These are
 * the compiler's vector types: write qFloat v = {1, 2, 3, 4} and v[0]. They are 16-byte aligned.
 */
#ifndef QQMATH_VECTORS_H
#define QQMATH_VECTORS_H

#include <stdint.h>

/** Four floats. Like __m128, it may point into an array of floats. */
typedef float qFloat __attribute__((__vector_size__(16), __may_alias__));

typedef uint8_t qUInt8 __attribute__((__vector_size__(16)));
typedef int8_t qSInt8 __attribute__((__vector_size__(16)));
typedef uint16_t qUInt16 __attribute__((__vector_size__(16)));
typedef int16_t qSInt16 __attribute__((__vector_size__(16)));
typedef uint32_t qUInt32 __attribute__((__vector_size__(16)));
typedef int32_t qSInt32 __attribute__((__vector_size__(16)));
typedef uint64_t qUInt64 __attribute__((__vector_size__(16)));
typedef int64_t qSInt64 __attribute__((__vector_size__(16)));

#endif
