#!/usr/bin/env bash
# Bakes one score (.abc) or SoX recipe (.sox) into an Ogg file: audio.sh SOURCE OUTPUT SOUNDFONT
#
# A source's settings are comment lines, "% name: value" in a score and "# name: value" in a recipe:
#   level: loudness of its loudest tenth of a second, in dB
#   room:  reverberation, 0 to 100 (default: none)
#   loop:  its exact length in seconds; whatever rings on past that is folded onto the start
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly source=$1 output=$2 soundfont=$3
readonly rate=44100 ceiling=-5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Repeatable noise, so that the same source always gives the same sound.
sox() { command sox -R -V1 "$@"; }
setting() { sed -n "s/^[%#] $1: *//p" "$source"; }
fail() {
  echo "$source: $*" >&2
  exit 1
}

# "% part: theme" stands for the bars in parts/theme.abc.
expand_parts() {
  while IFS= read -r line; do
    case $line in
      '% part: '*) cat "$(dirname "$source")/../parts/${line#% part: }.abc" ;;
      *) printf '%s\n' "$line" ;;
    esac
  done <"$source"
}

render_score() {
  expand_parts >"$work/score.abc"
  abc2midi "$work/score.abc" -o "$work/score.mid" >"$work/log"
  # Only in a loop must the voices end together.
  if [[ ! $loop ]]; then sed -i '/quarter notes long/d' "$work/log"; fi
  if grep -E 'Error|Warning' "$work/log" >&2; then fail "the score has mistakes"; fi
  fluidsynth -niq -R0 -C0 -g 0.4 -r $rate -O float -o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 \
    -F "$work/dry.wav" "$soundfont" "$work/score.mid"
}

# Each line of a recipe is the effect chain of one voice; the voices are mixed.
render_recipe() {
  local voices=() chain file
  while read -ra chain; do
    file=$work/voice${#voices[@]}.wav
    sox -r $rate -c 1 -n -e float "$file" "${chain[@]}"
    voices+=(-v 0.2 "$file")
  done < <(grep -Ev '^(#|$)' "$source")
  if ((${#voices[@]} > 3)); then voices=(-m "${voices[@]}"); fi
  sox "${voices[@]}" -c 2 "$work/dry.wav"
}

add_room() {
  local room reverb=()
  room=$(setting room)
  if [[ $room ]]; then reverb=(reverb "$room" 55 100 100 12 -3); fi
  sox "$work/dry.wav" "$work/wet.wav" highpass 35 pad 0 5 "${reverb[@]}"
}

fold_tail() {
  sox "$work/wet.wav" "$work/tail.wav" pad 0 "$1" trim "$1" "$1"
  sox -m -v 1 "$work/wet.wav" -v 1 "$work/tail.wav" "$work/cut.wav" trim 0 "$1"
}

trim_tail() {
  sox "$work/wet.wav" "$work/cut.wav" norm -6 reverse silence 1 1s -54d fade t 0.02 reverse
}

# The gain that reaches the level asked for, or less if the peak would pass the ceiling.
# The padding is there because stats ignores the start of what it measures.
gain_for() {
  sox "$work/cut.wav" -n pad 1 1 stats -w 0.1 2>&1 | awk -v level="$1" -v ceiling=$ceiling '
    /^Pk lev dB/ { room = ceiling - $4 }
    /^RMS Pk dB/ { gain = level - $4 }
    END { print (gain < room ? gain : room) }'
}

level=$(setting level)
loop=$(setting loop)
[[ $level ]] || fail "it sets no level"

if [[ $source == *.abc ]]; then render_score; else render_recipe; fi
add_room
if [[ $loop ]]; then fold_tail "$loop"; else trim_tail; fi
sox "$work/cut.wav" -C 4 --comment '' "$work/baked.ogg" gain "$(gain_for "$level")"
mv "$work/baked.ogg" "$output"
