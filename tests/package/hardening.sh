#!/usr/bin/env bash
# hardening.sh PROGRAM STATIC_RUNTIME
# The hardening Debian's hardening-check looks for, each "yes": PIE, stack
# protector, fortified libc calls, read-only relocations and immediate
# binding. Control-flow protection is left out: the linker marks a program
# only when every object in it is marked, and Debian 12's C start-up files
# are not. The program uses the system's C++ runtime unless STATIC_RUNTIME
# is ON.
set -euo pipefail
program=$1 static_runtime=$2
name=$(basename "$program")
failures=0
fail() { echo "FAIL: $name: $*" >&2; failures=$((failures + 1)); }

status=0
report=$(hardening-check --nocfprotection "$program") || status=$?
echo "$report"
[ "$status" -eq 0 ] || fail "hardening-check: exit status $status"
for check in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
  "Read-only relocations" "Immediate binding"; do
  grep -q "^ $check: yes" <<<"$report" || fail "$check is not 'yes'"
done

runtime=$(ldd "$program" | grep -c 'libstdc++' || true)
if [ "$static_runtime" = ON ]; then
  [ "$runtime" -eq 0 ] || fail "links the shared C++ runtime, though UNTERSETZUNG_STATIC_RUNTIME is ON"
else
  [ "$runtime" -eq 1 ] || fail "does not link the system's C++ runtime (libstdc++)"
fi

[ "$failures" -eq 0 ] && echo "$name: hardened"
exit "$((failures > 0))"
