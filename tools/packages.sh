# The Debian packages that each job needs. Sourced by run.sh, test.sh, bench/run.sh and .ci/run.

GAME_PACKAGES=(
  g++ cmake ninja-build pkgconf
  # SDL brings the X11, Wayland, ALSA and PulseAudio libraries with it.
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libvorbis-dev libzstd-dev libogg-dev
  libpugixml-dev nlohmann-json3-dev
  # Baking the pictures and the sound.
  librsvg2-dev abcmidi fluidsynth fluid-soundfont-gm sox libsox-fmt-base
  # At play: the font, the graphics drivers, and xdg-open for the links.
  fonts-noto-cjk libgl1-mesa-dri xdg-utils
)
TEST_PACKAGES=(libgtest-dev libgmock-dev)
DISPLAY_PACKAGES=(xvfb xauth)
CI_PACKAGES=(clang-format clang-tidy xdotool openbox "${DISPLAY_PACKAGES[@]}")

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
