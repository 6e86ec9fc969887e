#!/bin/sh
# Translates the demo the way a user does: vorn with the pre-processor
# (the demo is written in free form) and -t (keys come from the window).
# Usage: translate_demo.sh VORN TARN-FOLDER DEMO.bas OUTPUT-FOLDER
set -e
cp "$3" "$4/demo.bas"
cd "$4"
PATH=$2:$PATH
export PATH
"$1" -b -t demo >/dev/null
