#!/usr/bin/env bash
# release_notes.sh VERSION NEWS CHANGELOG METAINFO
# NEWS.md, the Debian changelog and the AppStream metadata tell one history:
# the same releases with the same dates, newest first, the newest being
# VERSION, the project's version.
set -euo pipefail
version=$1 news=$2 changelog=$3 metainfo=$4
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Each as lines "VERSION DATE", in the file's order.
from_news=$(sed -n 's/^## \([0-9][0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$news")
from_changelog=$(dpkg-parsechangelog -l "$changelog" --format rfc822 --all |
  sed -n 's/^Version: //p; s/^Timestamp: //p' | while read -r release && read -r time; do
    echo "$release $(TZ=UTC date -d "@$time" +%F)"
  done)
from_metainfo=$(sed -n 's|^ *<release version="\([^"]*\)" date="\([^"]*\)"/>$|\1 \2|p' "$metainfo")

[ -n "$from_news" ] || fail "$(basename "$news") names no release as '## VERSION (DATE)'"
newest=$(head -n 1 <<<"$from_news" | cut -d ' ' -f 1)
[ "$newest" = "$version" ] || fail "$(basename "$news")'s newest release is '$newest', not $version"
[ "$from_changelog" = "$from_news" ] ||
  fail "the changelog's releases differ from $(basename "$news")'s:"$'\n'"$(diff <(echo "$from_news") <(echo "$from_changelog"))"
[ "$from_metainfo" = "$from_news" ] ||
  fail "AppStream's releases differ from $(basename "$news")'s:"$'\n'"$(diff <(echo "$from_news") <(echo "$from_metainfo"))"
sort -r -V <<<"$from_news" | cmp -s - <(echo "$from_news") || fail "$(basename "$news")'s releases are not newest first"

[ "$failures" -eq 0 ] && echo "release notes: $(wc -l <<<"$from_news") releases, the newest $version"
exit "$((failures > 0))"
