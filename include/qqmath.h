/* qqmath: vectorised numerical routines for x86-64 Linux. Link with -lqqmath. */
#ifndef QQMATH_H
#define QQMATH_H

#include "qqmath/array.h"
#include "qqmath/bignum.h"
#include "qqmath/blas.h"
#include "qqmath/linalg.h"
#include "qqmath/matrix.h"
#include "qqmath/register_float.h"
#include "qqmath/register_integer.h"
#include "qqmath/vectors.h"

#endif
