#!/bin/sh
# Runs a command with a virtual X server of its own, so tests need no
# display and can run side by side.  Usage: with_xvfb.sh DEPTH command...
# Xvfb picks a free display number and reports it through -displayfd.
depth=$1
shift
number=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x"$depth" -nolisten tcp 3>"$number" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$number"' EXIT INT TERM
tries=0
while [ ! -s "$number" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 200 ] || ! kill -0 $server 2>/dev/null; then
        echo "with_xvfb: Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.05
done
DISPLAY=:$(cat "$number")
export DISPLAY
"$@"
status=$?
exit $status
