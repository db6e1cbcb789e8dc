# The everyday commands. Each first installs the Debian packages that it needs and that are missing.

BUILD_PACKAGES = g++ gfortran cmake ninja-build
TEST_PACKAGES = $(BUILD_PACKAGES) pkg-config libgtest-dev libbenchmark-dev libgmp-dev libmpfr-dev \
  libopenblas-dev libsleef-dev qemu-user clang clang-format clang-tidy python3 \
  bochs bochs-term busybox-static isolinux syslinux-common xorriso
SOURCES = $(shell find . -path ./build -prune -o -name '*.[ch]' -print -o -name '*.cpp' -print)

MAKEFLAGS += --no-print-directory
.PHONY: example test accuracy bench bench-page tidy tables format check-format test-packages clean

example:
	@tools/need-packages $(BUILD_PACKAGES)
	cmake --preset release
	cmake --build build/release
	cmake --install build/release --prefix build/prefix
	cmake -S examples -B build/examples -G Ninja -DCMAKE_PREFIX_PATH=$(CURDIR)/build/prefix
	cmake --build build/examples --target run

test: check-format test-dev test-sanitize test-clang

test-%: build-%
	ctest --test-dir build/$* --parallel $(shell nproc) --output-on-failure

build-%: test-packages
	cmake --preset $*
	cmake --build build/$*

# These two rewrite the measured half of their page under docs/: bench-page from the results that
# the last `make bench` left in build/.
accuracy: build-dev
	tools/rewrite-page docs/accuracy.md build/dev/tools/qqmath_accuracy

bench-page:
	tools/rewrite-page docs/performance.md bench/report.py docs/speed.svg build/*.json

# Times each tier that the processor has, and sums it up. BENCH_FILTER picks rows by a regular
# expression, such as `make bench BENCH_FILTER=linalg/`.
BENCH_FILTER = .
bench: build-dev
	@for tier in avx512 avx2 avx baseline; do \
	  rm -f build/$$tier.json; \
	  OPENBLAS_NUM_THREADS=1 tools/in-tier $$tier build/dev/bench/qqmath_bench \
	    --benchmark_filter='$(BENCH_FILTER)' --benchmark_out=build/$$tier.json $$tier || exit; \
	  [ ! -f build/$$tier.json ] || bench/report.py --summary build/$$tier.json || exit; \
	done

tidy: test-packages
	cmake --preset clang
	run-clang-tidy -quiet -p build/clang '^(?!.*/(tests|bench|tools)/)'

tables: test-packages
	cmake --preset dev
	cmake --build build/dev --target tables

format: test-packages
	@clang-format -i $(SOURCES)

check-format: test-packages
	@clang-format --dry-run --Werror $(SOURCES)

test-packages:
	@tools/need-packages $(TEST_PACKAGES)

clean:
	rm -rf build
