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
# translate NAME OUT OPTIONS: the C of NAME.bas into OUT.c, the messages
# into OUT.log.
translate() {
  local target=()
  [ "$2" = "$1" ] || target=("$2.c")
  # shellcheck disable=SC2086
  (cd "$work" && "$build/src/vorn" $3 "$1" "${target[@]}" >"$out/$2.log" 2>&1) || echo "status $?" >>"$out/$2.log"
  [ -e "$work/$2.c" ] && mv "$work/$2.c" "$out/$2.c"
  sed -i '/Translation done in/d' "$out/$2.log"
}
for f in "$top"/tests/e2e/*.bas "$top"/examples/*.bas "$top"/ix/examples/*.bas; do
  [ -e "$f" ] || continue
  name=$(basename "$(dirname "$f")")_$(basename "$f" .bas)
  opts=$(sed -n 's/^ *REM options: *//p' "$f" | head -1)
  cp "$f" "$work/$name.bas"
  translate "$name" "$name" "$opts"
  # Each "REM also:" line is one more translation, into NAME.also1.c and on.
  n=0
  while IFS= read -r more; do
    n=$((n + 1))
    translate "$name" "$name.also$n" "$more"
  done < <(sed -n 's/^ *REM also: *//p' "$f")
done
