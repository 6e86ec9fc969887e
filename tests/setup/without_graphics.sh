#!/bin/sh
# A first build on a machine with g++, cmake and make only: no Xlib, no
# giflib, no GoogleTest. The configure run says in one line that the
# graphics library is skipped, scripts/hello.sh builds vorn and tarn and
# runs hello, and the fresh vorn -b finds its tarn without PATH.
# Usage: without_graphics.sh SOURCE-TREE WORK-FOLDER
set -eu
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
cmake -S "$src" -B "$work/build" -DCMAKE_DISABLE_FIND_PACKAGE_GIF=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  >/dev/null 2>"$work/notice"
notice="vorn: the graphics library ix is skipped: Xlib (Debian package libx11-dev) and giflib (Debian package libgif-dev) not found"
if ! grep -qxF "$notice" "$work/notice"; then
  echo "the configure run did not say why the graphics library is skipped:" >&2
  cat "$work/notice" >&2
  exit 1
fi
BUILD="$work/build" JOBS=2 "$src/scripts/hello.sh" >"$work/hello.out" 2>&1 || {
  cat "$work/hello.out" >&2
  exit 1
}
printf 'Hello from vorn!\n6 x 7 = 42 \n' >"$work/hello.expected"
tail -n 2 "$work/hello.out" | diff "$work/hello.expected" - >&2
cd "$work"
printf 'n%%=6:print "6 x 7 =";n%%*7\n' >free.bas
PATH=/usr/bin:/bin "$work/build/src/vorn" -b free >/dev/null
cc -o free free.c -lm 2>/dev/null
test "$(./free)" = "6 x 7 = 42 "
cd /
rm -rf "$work"
