#!/bin/sh
# Compiles a translated program the way the README tells a user to, with
# the system C compiler and the in-tree ix.pc.
# Usage: build_with_pkg_config.sh SOURCE OUTPUT PC-FOLDER
PKG_CONFIG_PATH=$3
export PKG_CONFIG_PATH
flags=$(pkg-config --cflags --libs ix) || exit 1
exec cc -o "$2" "$1" $flags -lm
