#!/usr/bin/env bash
# Builds vorn, translates examples/hello.bas, compiles the C and runs it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j "$(nproc 2>/dev/null || echo 2)" --target vorn
work=$(mktemp -d)
cp "$top/examples/hello.bas" "$work/"
cd "$work"
"$top/build/src/vorn" hello
cc -o hello hello.c -lm
./hello
