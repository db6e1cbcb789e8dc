#!/usr/bin/env bash
# Installs the library and uses it as a new user would.  Usage: install.sh BUILD_FOLDER
set -euo pipefail
examples=$(dirname "$0")/../../examples
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$1" --prefix "$work/prefix"
pc_folder=$(dirname "$(find "$work/prefix" -name qqmath.pc)")
export PKG_CONFIG_PATH=$pc_folder LD_LIBRARY_PATH=$pc_folder/..
read -ra cflags <<<"$(pkg-config --cflags qqmath)"
read -ra libs <<<"$(pkg-config --libs qqmath)"
strict=(-Wall -Wextra -pedantic -Werror)

# Every export is declared, in headers that are clean in C99 and in C++.
{
  echo '#include <qqmath.h>'
  nm -D --defined-only --format=just-symbols "$pc_folder/../libqqmath.so" |
    sed 's/.*/__typeof__(&)* address_of_& = \&&;/'
  echo 'int main(void) { return 0; }'
} >"$work/all.c"
cc -std=c99 "${strict[@]}" "${cflags[@]}" "$work/all.c" "${libs[@]}" -o "$work/program"
c++ -x c++ "${strict[@]}" "${cflags[@]}" "$work/all.c" "${libs[@]}" -o "$work/program"

for example in "$examples"/*.c; do
  cc -std=c99 "${strict[@]}" "${cflags[@]}" "$example" "${libs[@]}" -o "$work/program"
  "$work/program"
done

cmake -S "$examples" -B "$work/examples" -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/examples" --target run
