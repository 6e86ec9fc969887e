#!/bin/sh
# A translated graphics program run without a display: ixopnds says why on
# standard error, and the program stops at its ixopnds check (the
# translated check ends it with exit(0)) without drawing or printing.
# Usage: no_display.sh PROGRAM
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY timeout 20 "$1" >"$work/out" 2>"$work/err" </dev/null
status=$?
if [ $status -ne 0 ] || [ -s "$work/out" ] || ! grep -q "cannot open the X display" "$work/err"; then
    echo "status $status; output:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi
