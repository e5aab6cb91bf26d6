#!/usr/bin/env bash
# scripts/format-check on a small checkout of its own: it passes on formatted sources, fails on
# one mis-formatted line in src, and never looks at files outside git or in a build folder.
#
#   format_check_test.sh SCRIPT CLANG_FORMAT_FILE
set -euo pipefail
script=$1
style=$2
command -v clang-format >/dev/null || { echo "clang-format not found"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$work"
git init -q .
cp "$style" .clang-format
mkdir -p src/numbers build/src
printf 'int twice(int value) {\n  return 2 * value;\n}\n' >src/numbers/twice.cpp
printf 'int   untidy( int x ){return x;}\n' >build/src/generated.cpp  # a build folder, untracked
printf 'int   untidy( int x ){return x;}\n' >src/scratch.cpp          # not tracked
git add .clang-format src/numbers/twice.cpp

"$script" "$work" >/dev/null 2>&1 || fail "formatted tree refused: $("$script" "$work" 2>&1)"

printf 'int twice(int value) {\n  return 2*value;\n}\n' >src/numbers/twice.cpp
if "$script" "$work" >"$work/out" 2>&1; then fail "mis-formatted line accepted"; fi
grep -q "twice.cpp:2" "$work/out" || fail "the mis-formatted line is not named: $(cat "$work/out")"
echo "ok"
