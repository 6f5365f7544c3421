#!/usr/bin/env bash
# Builds the benchmark and measures the game beside a bare window. See docs/performance.md.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

install_packages "${GAME_PACKAGES[@]}"
[ -f build/release/build.ninja ] || cmake --preset release
cmake --build build/release --target perigee_bench

# Frames are timed as they are drawn, not as the monitor takes them. Sound is decoded and mixed, but not heard.
export SDL_RENDER_VSYNC=0 SDL_AUDIODRIVER=dummy
[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || exec build/release/perigee_bench "$@"

install_packages "${DISPLAY_PACKAGES[@]}"
# Tall enough for the window to open at the full 1080 x 1920.
exec xvfb-run --auto-servernum --server-args='-screen 0 1280x2200x24' build/release/perigee_bench "$@"
