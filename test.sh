#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/packages.sh

install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# A build that run.sh set up may not have found the test framework yet.
[ -f build/release/tests/CTestTestfile.cmake ] || cmake --preset release
cmake --build build/release
ctest --test-dir build/release --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
