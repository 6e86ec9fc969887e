#!/bin/sh
# Translates a BASIC program with vorn, builds it with the README's
# pkg-config line and runs it against its case file (run_case.sh).  A case
# line "took MIN MAX" also bounds the seconds the run takes.
# Usage (with a display): bas_case.sh VORN PC-FOLDER IXCHECK PROGRAM.bas CASE WORK-FOLDER
vorn=$1 pc=$2 checker=$3 source=$4 case_file=$5 work=$6
name=$(basename "$source" .bas)
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" || exit 1
cp "$source" "$work/$name.bas" || exit 1
(cd "$work" && "$vorn" "$name" >/dev/null) || { echo "vorn failed on $name.bas" >&2; exit 1; }
"$here/build_with_pkg_config.sh" "$work/$name.c" "$work/$name" "$pc" || exit 1
start=$(date +%s.%N)
"$here/run_case.sh" "$work/$name" "$case_file" "$checker" || exit 1
end=$(date +%s.%N)
bounds=$(sed -n 's/^took //p' "$case_file")
[ -z "$bounds" ] && exit 0
if ! echo "$start $end $bounds" | awk '{ d = $2 - $1; if (d < $3 || d > $4) { printf "took %.2f s, want %s to %s\n", d, $3, $4; exit 1 } }' >&2; then
    exit 1
fi
