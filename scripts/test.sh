#!/usr/bin/env bash
# Builds vorn and its tools and runs every test, the graphics library's
# included: a missing library stops the configure run here instead of
# skipping tests.
# Usage: scripts/test.sh   (installs missing Debian packages when run as root)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
. scripts/packages.sh
mapfile -t packages < <(packages_in scripts/packages.txt)
ensure_packages "${packages[@]}"

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_TESTS=ON -DVORN_REQUIRE_ALL=ON >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs" </dev/null
