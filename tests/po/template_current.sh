#!/usr/bin/env bash
# template_current.sh MAKE_POT POT
# The translations' template holds the text table as it is now: a text added
# to the table, changed or taken out shows here until the template is made
# anew.
set -euo pipefail
make_pot=$1 pot=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$make_pot" "$scratch/now.pot"
if ! diff -u "$pot" "$scratch/now.pot"; then
  echo "FAIL: $(basename "$pot") is not the text table's template: build the target pot (cmake --build build --target pot)," \
    "then bring the PO files up to date (msgmerge -U po/LL.po po/untersetzung.pot)" >&2
  exit 1
fi
echo "$(basename "$pot"): the text table's template"
