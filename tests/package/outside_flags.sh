#!/usr/bin/env bash
# outside_flags.sh SOURCE_DIR
# The build's hardening gives way to flags from outside: configured without
# CXXFLAGS and LDFLAGS it compiles and links the headless runner with each of
# its hardening flags; configured with flags of each kind turned off (as
# dpkg-buildflags could set them), with none of its own.
set -euo pipefail
source=$1
scratch=$(mktemp -d)
keep=1
trap '[ "$keep" -eq 0 ] && rm -rf "$scratch" || echo "kept $scratch" >&2' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The build's own flags, each as a whole word of a command.
own=(-fstack-protector-strong -fstack-clash-protection -fcf-protection -fPIE "-D_FORTIFY_SOURCE=[23]"
  -Wl,-z,relro -Wl,-z,now -pie)

# words_of DIR [VAR=VALUE | -u VAR]...: configures the runner in DIR with that
# environment and gives the words of its main.cpp compile and link commands.
words_of() {
  local dir=$1
  shift
  env "$@" cmake -S "$source" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DUNTERSETZUNG_WINDOW=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$dir.log" 2>&1 || { cat "$dir.log"; exit 1; }
  { grep '"command".*frontends/headless/main.cpp' "$dir/compile_commands.json"
    cat "$dir/src/frontends/headless/CMakeFiles/untersetzung-headless.dir/link.txt"; } | tr -s ' "' '\n\n'
}

words=$(words_of "$scratch/plain" -u CXXFLAGS -u LDFLAGS)
for flag in "${own[@]}"; do
  grep -qxE -- "$flag" <<<"$words" || fail "without flags from outside, no $flag"
done

words=$(words_of "$scratch/outside" \
  CXXFLAGS="-fno-stack-protector -fno-stack-clash-protection -fcf-protection=none -fno-PIE -U_FORTIFY_SOURCE" \
  LDFLAGS="-Wl,-z,norelro -Wl,-z,lazy -no-pie")
for flag in "${own[@]}"; do
  ! grep -qxE -- "$flag" <<<"$words" || fail "with flags of its kind from outside, still $flag"
done

[ "$failures" -eq 0 ] && keep=0 && echo "outside flags: the build's hardening gives way to each kind"
exit "$((failures > 0))"
