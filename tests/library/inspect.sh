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

# The big-integer divisions estimate digits from reciprocals: neither they nor anything that they
# call may execute a division instruction or call a division helper.
divisions=$(grep -E '^q[US](256|512|1024)(Divide|Mod)$' "$here/exports.txt")
objdump -d --no-show-raw-insn "$library" | awk -v roots="$divisions" '
  /^[0-9a-f]+ <[^>]+>:$/ { name = substr($2, 2, length($2) - 3); defined[name] = 1; next }
  name == "" || !match($0, /:\t[a-z]+/) { next }
  { mnemonic = substr($0, RSTART + 2, RLENGTH - 2) }
  mnemonic ~ /^i?div/ { divides[name] = 1 }
  mnemonic ~ /^(call|j)/ && match($0, / [0-9a-f]+ <[^>+]+>$/) {
    target = substr($0, RSTART)
    sub(/^ [0-9a-f]+ </, "", target)
    callees[name] = callees[name] " " substr(target, 1, length(target) - 1)
  }
  END {
    count = split(roots, queue, "\n")
    for (i = 1; i <= count; ++i) seen[queue[i]] = 1
    for (i = 1; i <= count; ++i) {
      if (!(queue[i] in defined)) { print "no code for " queue[i]; failed = 1 }
      if (queue[i] in divides || queue[i] ~ /^__u?(div|mod)[dt]i3$/) { print queue[i]; failed = 1 }
      n = split(callees[queue[i]], called, " ")
      for (j = 1; j <= n; ++j) if (!(called[j] in seen)) { seen[called[j]] = 1; queue[++count] = called[j] }
    }
    exit failed
  }' || fail "divides in its big-integer division, in the functions above"
