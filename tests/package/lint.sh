#!/usr/bin/env bash
# lint.sh man|desktop|appstream FILE
# The checks Debian's tools make of a manual page, a desktop entry and
# AppStream metadata; any complaint fails.
set -euo pipefail
kind=$1 file=$2
report=$(mktemp)
trap 'rm -f "$report"' EXIT
status=0
case "$kind" in
  man)
    # groff warns on standard error but still exits 0; mandoc also counts style.
    groff -ww -z -man "$file" >"$report" 2>&1 || status=$?
    [ -s "$report" ] && status=1
    mandoc -T lint -W style "$file" >>"$report" 2>&1 || status=1
    ;;
  desktop) desktop-file-validate "$file" >"$report" 2>&1 || status=$? ;;
  appstream) appstreamcli validate --no-net --pedantic "$file" >"$report" 2>&1 || status=$? ;;
  *) echo "lint.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
cat "$report"
# desktop-file-validate exits 0 on hints too, but prints them.
if [ "$kind" = desktop ] && [ -s "$report" ]; then status=1; fi
[ "$status" -eq 0 ] && echo "$(basename "$file"): clean"
exit "$status"
