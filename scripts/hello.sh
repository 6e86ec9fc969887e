#!/usr/bin/env bash
# Builds vorn and tarn, translates examples/hello.bas, compiles the C and
# runs it. Needs only g++, cmake and make (installed when run as root,
# otherwise named); the graphics library and the tests are built when
# their libraries are there, and skipped with a one-line notice when not.
# BUILD names the build tree (default: build), JOBS the parallel jobs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/packages.sh"
ensure_packages g++ cmake make
build=${BUILD:-$top/build}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_REQUIRE_ALL=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target vorn tarn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/examples/hello.bas" "$work/"
cd "$work"
"$build/src/vorn" hello
cc -o hello hello.c -lm
./hello
