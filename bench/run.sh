#!/usr/bin/env bash
# Times vorn against the C compiler on generated programs of 1,000, 10,000
# and 32,000 lines, and translated run-time benchmarks against hand-written
# C. Usage: bench/run.sh [build-dir]   (a Release build is made there)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
runs=${RUNS:-5}

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVORN_TESTS=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target vorn vorn_bench_gen >/dev/null
vorn=$build/src/vorn
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

median() { sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
seconds() { # command... -> elapsed seconds of one run
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk "BEGIN { print $end - $start }"
}
timed() { # runs command... $runs times, prints the median
  for _ in $(seq "$runs"); do seconds "$@"; done | median
}

cpu=$( (grep -m1 'model name' /proc/cpuinfo 2>/dev/null || uname -m) | sed 's/.*: *//')
echo "== $(date -u +%Y-%m-%d), $cpu, $(nproc 2>/dev/null || echo '?') cores, $(cc --version | head -1)"
echo
echo "== translation: vorn against cc -O0 -fsyntax-only on its output"
printf '%8s %10s %12s %10s %8s %10s\n' lines vorn_s lines_per_s cc_s vorn/cc peak_KB
for n in 1000 10000 32000; do
  "$build/bench/vorn_bench_gen" "$n" 42 > big$n.bas
  lines=$(wc -l < big$n.bas)
  "$vorn" big$n > /dev/null
  tv=$(timed "$vorn" big$n)
  tc=$(timed cc -O0 -fsyntax-only -w big$n.c)
  peak=$(/usr/bin/time -f %M "$vorn" big$n 2>&1 >/dev/null | tail -1)
  printf '%8d %10.4f %12.0f %10.4f %7.2f%% %10d\n' "$lines" "$tv" \
    "$(awk "BEGIN { print $lines / $tv }")" "$tc" "$(awk "BEGIN { print 100 * $tv / $tc }")" "$peak"
done

echo
echo "== run time: translated program against hand-written C, both cc -O2"
echo "   (checks: run-time checks on; nochk: built with -DVORN_NO_CHECKS)"
printf '%-10s %10s %10s %10s %8s %8s  %s\n' program checks_s nochk_s hand_s checks nochk checksums
for b in sieve loops strings gosub files; do
  cp "$top/bench/runtime/$b.bas" .
  "$vorn" "$b" > /dev/null
  cc -O2 -w -o "$b.vorn" "$b.c" -lm
  cc -O2 -w -DVORN_NO_CHECKS -o "$b.nochk" "$b.c" -lm
  cc -O2 -w -o "$b.hand" "$top/bench/runtime/$b.c" -lm
  sum_v=$("./$b.vorn" | tr -s ' ' | head -c 40)
  sum_h=$("./$b.hand" | tr -s ' ' | head -c 40)
  tv=$(runs=3 timed "./$b.vorn")
  tn=$(runs=3 timed "./$b.nochk")
  th=$(runs=3 timed "./$b.hand")
  printf '%-10s %10.3f %10.3f %10.3f %7.2fx %7.2fx  %s | %s\n' "$b" "$tv" "$tn" "$th" \
    "$(awk "BEGIN { print $tv / $th }")" "$(awk "BEGIN { print $tn / $th }")" "$sum_v" "$sum_h"
done
