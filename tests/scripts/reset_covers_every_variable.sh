#!/usr/bin/env bash
# Every variable declared in the game-state headers must be cleared by reset_all_variables.
# Arguments: the game executable (unused) and the source directory.
set -euo pipefail
src=$2
reset=$src/src/state/reset.cpp
missing=0
names=$(grep -hoP '^inline (?!constexpr)[^=;(]*?\b\K[a-z_0-9]+(?=( = [^;]*)?;)' "$src"/src/state/*.h)
[ -n "$names" ] || { echo "no variables found in src/state/*.h" >&2; exit 1; }
for name in $names; do
  if ! grep -qw -- "$name" "$reset"; then
    echo "not cleared by reset_all_variables: $name" >&2
    missing=1
  fi
done
exit $missing
