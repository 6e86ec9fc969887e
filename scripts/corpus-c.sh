#!/usr/bin/env bash
# Translates every program of the project's corpus (tests/e2e, examples,
# the ix demo) with the options its "REM options:" line names and writes
# the C into DIR, one file per program, for comparing two versions of vorn:
#   scripts/corpus-c.sh /tmp/before   (old build)
#   scripts/corpus-c.sh /tmp/after && diff -r /tmp/before /tmp/after
# BUILD names the build tree (default: build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
build=$(cd "${BUILD:-$top/build}" && pwd)
export PATH="$build/tarn:$PATH"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for f in "$top"/tests/e2e/*.bas "$top"/examples/*.bas "$top"/ix/examples/*.bas; do
  [ -e "$f" ] || continue
  name=$(basename "$(dirname "$f")")_$(basename "$f" .bas)
  opts=$(sed -n 's/^ *REM options: *//p' "$f" | head -1)
  cp "$f" "$work/$name.bas"
  # shellcheck disable=SC2086
  (cd "$work" && "$build/src/vorn" $opts "$name" >"$out/$name.log" 2>&1) || echo "status $?" >>"$out/$name.log"
  [ -e "$work/$name.c" ] && mv "$work/$name.c" "$out/$name.c"
  sed -i '/Translation done in/d' "$out/$name.log"
done
