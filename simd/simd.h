// All that a kernel is written with.
#pragma once

#include "simd/convert.h"
#include "simd/lanes.h"
#include "simd/lookup.h"
#include "simd/math.h"
#include "simd/memory.h"
#ifdef __AVX512F__
#include "simd/avx512.h"
#endif
