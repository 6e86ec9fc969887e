#!/bin/sh
# Runs one graphics test program against its case file: the program draws
# and waits for keys, ixcheck checks the window's pixels and sends the
# input the case lists, then the program's output must equal the case's
# "out" lines, its standard error the "err" lines when there are any, and
# its status the "status" line (0 when there is none).
# Usage (with a display): run_case.sh PROGRAM CASE IXCHECK
program=$1
case_file=$2
checker=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
timeout 60 "$program" >output.txt 2>errors.txt </dev/null &
pid=$!
if ! timeout 60 "$checker" "$case_file"; then
    kill $pid 2>/dev/null
    wait $pid
    cat errors.txt >&2
    exit 1
fi
wait $pid
status=$?
sed -n 's/^out //p' "$case_file" >expected.txt
want_status=$(sed -n 's/^status //p' "$case_file")
if grep -q '^err ' "$case_file"; then
    sed -n 's/^err //p' "$case_file" >expected_errors.txt
    if ! diff -u expected_errors.txt errors.txt; then
        echo "standard error differs" >&2
        exit 1
    fi
fi
if [ $status -ne "${want_status:-0}" ] || ! diff -u expected.txt output.txt; then
    echo "program ended with status $status" >&2
    cat errors.txt >&2
    exit 1
fi
