#!/usr/bin/env bash
# reproducible.sh ARCHIVE VERSION
# One commit gives one package: the source archive ARCHIVE (its files below
# untersetzung-VERSION/) unpacked into two folders of different names and
# depths, built in each and packed with cpack, SOURCE_DATE_EPOCH unset, gives
# two identical .deb files, whose files carry the commit's time.
set -euo pipefail
archive=$1 version=$2
here=$(dirname "$0")
scratch=$(mktemp -d)
keep=1
trap '[ "$keep" -eq 0 ] && rm -rf "$scratch" || echo "kept $scratch" >&2' EXIT
unset SOURCE_DATE_EPOCH

folders=("$scratch/one" "$scratch/second/build-here")
for dir in "${folders[@]}"; do
  "$here/unpack_and_build.sh" "$archive" "$dir"
  (cd "$dir/build" && cpack -G DEB -B "$dir/out" >"$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log"; exit 1; }
done
debs=("${folders[0]}"/out/*.deb "${folders[1]}"/out/*.deb)
[ ${#debs[@]} -eq 2 ] || { echo "FAIL: cpack made not one .deb in each folder: ${debs[*]}" >&2; exit 1; }
one=${debs[0]} second=${debs[1]} deb=$(basename "${debs[0]}")

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
if ! cmp "$one" "$second"; then
  fail "two builds of one commit give different packages"
  dpkg-deb -x "$one" "${folders[0]}/root"
  dpkg-deb -x "$second" "${folders[1]}/root"
  diff -r "${folders[0]}/root" "${folders[1]}/root" || true
fi
commit_time=$(tar -xJOf "$archive" "untersetzung-$version/cmake/commit-time.txt" | tail -n 1)
expected=$(TZ=UTC date -d "@$commit_time" '+%F %T')
dpkg-deb --fsys-tarfile "$one" | TZ=UTC tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u >"$scratch/times"
[ "$(cat "$scratch/times")" = "$expected" ] ||
  fail "the package's files are not all of the commit's time $expected: $(tr '\n' ' ' <"$scratch/times")"

[ "$failures" -eq 0 ] && keep=0 && echo "reproducible: two builds give the same $deb, its files of $expected"
exit "$((failures > 0))"
