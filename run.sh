#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; --build-only stops before the start.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/packages.sh"

install_packages "${GAME_PACKAGES[@]}"
[ -f "$root/build/release/build.ninja" ] || cmake -S "$root" --preset release
cmake --build "$root/build/release" --target perigee playtest

for option in "$@"; do
  [ "$option" != --build-only ] || exit 0
done
exec "$root/build/release/perigee" "$@"
