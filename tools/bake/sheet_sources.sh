#!/usr/bin/env bash
# sheet_sources.sh SHEET.svg TARGET DEPFILE
# Notes every sheet that SHEET borrows from, directly or not, so that the build bakes it again when one changes.
set -euo pipefail
folder=$(dirname "$1")
found=$(basename "$1")
while true; do
  # shellcheck disable=SC2086
  more=$(cd "$folder" && { echo "$found"; grep -ohE '[a-z0-9_]+\.svg#' $found | tr -d '#' || true; } | sort -u)
  [ "$more" = "$found" ] && break
  found=$more
done
{
  printf '%s:' "${2// /\\ }"
  for sheet in $found; do printf ' %s' "${folder// /\\ }/$sheet"; done
  echo
} >"$3"
