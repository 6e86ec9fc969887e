#!/bin/sh
# An install under a temporary prefix as a user makes it: vorn, tarn,
# their manual pages and the graphics library; the installed vorn -b finds
# the tarn beside it, and the demo it translates compiles with the
# README's pkg-config line, also after the installed tree has moved.
# Usage: install_prefix.sh BUILD-TREE SOURCE-TREE WORK-FOLDER
set -eu
build=$1
src=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/vorn bin/tarn share/man/man1/vorn.1 share/man/man1/tarn.1 include/ix.h; do
  test -f "$work/prefix/$f" || { echo "not installed: $f" >&2; exit 1; }
done
cd "$work"
cp "$src/ix/examples/demo.bas" .
PATH=/usr/bin:/bin "$work/prefix/bin/vorn" -b -t demo >/dev/null
mv prefix moved
PKG_CONFIG_PATH=$(dirname "$(find "$work/moved" -name ix.pc)")
export PKG_CONFIG_PATH
# shellcheck disable=SC2046
cc -std=gnu89 -o demo demo.c $(pkg-config --cflags --libs ix) -lm 2>cc.out || {
  cat cc.out >&2
  exit 1
}
test -x demo
