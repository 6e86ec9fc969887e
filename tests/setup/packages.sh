#!/bin/bash
# ensure_packages of scripts/packages.sh against stand-ins for dpkg-query,
# id and apt-get: an installed package passes, missing ones are named
# (status 1) for a user and installed for root.
# Usage: packages.sh SOURCE-TREE WORK-FOLDER
set -eu
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
cd "$work"
cat >bin/dpkg-query <<'END'
#!/bin/sh
for a; do p=$a; done
[ "$p" = have ] && printf 'install ok installed'
exit 0
END
printf '#!/bin/sh\necho "$FAKE_UID"\n' >bin/id
printf '#!/bin/sh\necho "$*" >>"%s/apt.log"\n' "$work" >bin/apt-get
chmod +x bin/*
check() {
  PATH="$work/bin:$PATH" FAKE_UID=$1 bash -c '. "$0"; ensure_packages "$@"' \
    "$src/scripts/packages.sh" "${@:2}" >out.txt 2>err.txt
}

check 1000 have
test ! -s out.txt && test ! -s err.txt
if check 1000 have gone lost; then
  echo "missing packages did not stop the script" >&2
  exit 1
fi
grep -qx 'missing Debian packages: gone lost' err.txt
grep -qx 'install them with: sudo apt-get install gone lost' err.txt
test ! -e apt.log
check 0 have gone lost
grep -qx 'installing: gone lost' out.txt
printf 'update -qq\ninstall -y -qq gone lost\n' | diff - apt.log
cd /
rm -rf "$work"
