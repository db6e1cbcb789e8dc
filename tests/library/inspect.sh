#!/usr/bin/env bash
# Checks what the built library exports, needs and runs.  Usage: inspect.sh LIBRARY
set -euo pipefail
library=$1
here=$(dirname "$0")
fail() { echo "$library: $*" >&2; exit 1; }

exported=$(nm -D --defined-only --format=just-symbols "$library" | LC_ALL=C sort)
diff "$here/exports.txt" - <<<"$exported" || fail "does not export exactly the public names"

dynamic=$(readelf -d "$library")
grep -q 'SONAME.*libqqmath\.so\.1' <<<"$dynamic" || fail "has no SONAME"
! grep -E '\((INIT|FINI|PREINIT)' <<<"$dynamic" || fail "runs code when it is loaded or unloaded"
! grep NEEDED <<<"$dynamic" | grep -vE '\[lib(c|m|mvec)\.so' || fail "needs more than the C library"
! nm -Du "$library" | grep -E 'alloc|free|_Zn[wa]' || fail "allocates"

# After binding, a call costs one indirect jump. (Clang loads the slot first.)
stub=$(objdump -d --no-show-raw-insn --disassemble=qqceil "$library" | grep -E '^ +[0-9a-f]+:')
grep -q 'jmp  *\*' <<<"$stub" && [ "$(wc -l <<<"$stub")" -le 2 ] || fail "qqceil is $stub"
