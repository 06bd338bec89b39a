#!/bin/sh
# The format check must fail on a file that drifts from .clang-format and
# pass on one that does not. The samples are copied next to the
# .clang-format of the tree, so that it is the style they are checked against.
set -eu
root=$1
dir=$(mktemp -d "$root/tests/tools/.format-check.XXXXXX")
trap 'rm -rf "$dir"' EXIT

printf 'int  Sum(int a,int b){return a+b;}\n' >"$dir/drifts.cpp"
printf 'int Sum(int a, int b) {\n    return a + b;\n}\n' >"$dir/tidy.cpp"

if "$root/tools/check-format" "$dir/drifts.cpp" >/dev/null 2>&1; then
    echo "a misformatted file passed the check" >&2
    exit 1
fi
"$root/tools/check-format" "$dir/tidy.cpp"
