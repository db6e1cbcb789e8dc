/* Brackets the declarations of the library's exports, in C and in C++. */
#ifndef QQMATH_LINKAGE_H
#define QQMATH_LINKAGE_H

/* clang-format off */
#ifdef __cplusplus
#define QQMATH_BEGIN _Pragma("GCC visibility push(default)") extern "C" {
#define QQMATH_END } _Pragma("GCC visibility pop")
#else
#define QQMATH_BEGIN _Pragma("GCC visibility push(default)")
#define QQMATH_END _Pragma("GCC visibility pop")
#endif
/* clang-format on */

#endif
