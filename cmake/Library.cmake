# The shared library, put together from one object library for each tier.

set(QQMATH_TIERS baseline avx avx2 avx512)
set(QQMATH_FLAGS_baseline -msse4.2 -mno-avx)
set(QQMATH_FLAGS_avx -mavx -mno-avx2 -mno-fma)
set(QQMATH_FLAGS_avx2 -mavx2 -mfma -mno-avx512f)
set(QQMATH_FLAGS_avx512 -mavx512f -mavx512dq -mfma)

function(qqmath_compile_for_tier target tier)
  target_compile_definitions(${target} PRIVATE QQ_TIER=${tier})
  target_compile_options(${target} PRIVATE ${QQMATH_FLAGS_${tier}} -fno-exceptions -falign-loops=32)
endfunction()

add_library(qqmath SHARED)
add_library(qqmath::qqmath ALIAS qqmath)

foreach(tier IN LISTS QQMATH_TIERS)
  add_library(qqmath_${tier} OBJECT)
  target_include_directories(qqmath_${tier} PRIVATE . include)
  qqmath_compile_for_tier(qqmath_${tier} ${tier})
  target_compile_options(qqmath_${tier} PRIVATE -fno-rtti -fno-plt)
  set_target_properties(qqmath_${tier} PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Baseline first: of an inline function that the tiers share, the linker keeps the first copy.
  target_sources(qqmath PRIVATE $<TARGET_OBJECTS:qqmath_${tier}>)
endforeach()

# qqmath_sources(<file>... TIERS <tier>...) compiles each file once for each of the tiers.
function(qqmath_sources)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" TIERS)
  foreach(tier IN LISTS arg_TIERS)
    target_sources(qqmath_${tier} PRIVATE ${arg_UNPARSED_ARGUMENTS})
  endforeach()
endfunction()

set(exports ${PROJECT_SOURCE_DIR}/cmake/exports.map)
set_target_properties(qqmath PROPERTIES
  VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR} LINK_DEPENDS ${exports})
target_include_directories(qqmath INTERFACE $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>)
target_link_libraries(qqmath PRIVATE m mvec)
# No start files, so no initialiser; and nothing is needed at run time but the C library.
target_link_options(qqmath PRIVATE -nostartfiles -static-libgcc
  LINKER:--as-needed LINKER:-Bsymbolic-functions LINKER:--version-script=${exports})
