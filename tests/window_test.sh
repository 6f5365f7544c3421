#!/usr/bin/env bash
# window_test.sh BUILD_FOLDER, on an empty X display.
# Plays the real program with a real mouse, and checks how it fails without a display or an asset.
set -euo pipefail
build=$(realpath "$1")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=none
save=$XDG_DATA_HOME/perigee/SaveFile.json

fail() {
  echo "window test: $1" >&2
  cat "$work/log" >&2
  exit 1
}

# Repeats a command until it succeeds, for two minutes at most.
eventually() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    [ $SECONDS -lt $deadline ] || fail "gave up on: $*"
    sleep 0.5
  done
}

# Clicks a point of the game's 1080 x 1920 screen.
click() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local width=$((HEIGHT * 1080 / 1920))
  xdotool mousemove --window "$window" $(((WIDTH - width) / 2 + $1 * HEIGHT / 1920)) $(($2 * HEIGHT / 1920)) click 1
}

# Clicks, then minimises and restores the window, and tells whether the save that this causes has the text.
click_until_saved() {
  click "$1" "$2"
  sleep 3
  xdotool windowminimize --sync "$window"
  sleep 0.5
  xdotool windowactivate --sync "$window" 2>/dev/null # it grumbles while no window is active
  sleep 1
  click 540 1420 # the advert that greets a return
  grep -qs "$3" "$save"
}

# refuses CAUSE COMMAND...: the command fails, and its last word is one line that names the cause.
refuses() {
  local cause=$1
  shift
  if timeout 60 "$@" >/dev/null 2>"$work/log"; then fail "it ran without $cause"; fi
  tail -n 1 "$work/log" | grep -q "^perigee: .*$cause" || fail "it did not name $cause"
}

openbox >/dev/null 2>&1 &
eventually xdotool get_desktop >/dev/null 2>&1

"$build/perigee" --language en >"$work/log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Perigee$')
answer_consent() { click 770 1400 && [ -f "$XDG_DATA_HOME/perigee/Consent.txt" ]; }
eventually answer_consent
eventually click_until_saved 540 1620 '"StartStatus": true'
xdotool windowsize --sync "$window" 900 640
eventually click_until_saved 78 930 '"MapNo": [234]'
rm "$save"
xdotool key alt+F4
wait $game || fail "closing the window did not end the game cleanly"
[ -f "$save" ] || fail "closing the window did not save"
[ "$(grep -ci 'sound' "$work/log")" -eq 1 ] || fail "the missing sound device was not mentioned exactly once"

refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$build/perigee"
mkdir "$work/broken"
cp -rL "$build/perigee" "$build/assets" "$work/broken"
truncate --size 100 "$work/broken/assets/pictures/ui.pack"
refuses ui.pack "$work/broken/perigee"
echo "The window opens, plays, saves and closes."
