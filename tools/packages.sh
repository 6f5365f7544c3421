# The Debian packages that each job needs. Sourced by run.sh, test.sh and .ci/run.

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libpugixml-dev nlohmann-json3-dev fonts-noto-cjk
  librsvg2-dev abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base
)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
CI_PACKAGES=(clang-format clang-tidy git xvfb xauth xdotool openbox libgl1-mesa-dri)

# Installs whichever of the named packages are missing.
install_packages() {
  local package absent=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
      absent+=("$package")
  done
  [ ${#absent[@]} -gt 0 ] || return 0
  echo "Installing: ${absent[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${absent[@]}"
}
