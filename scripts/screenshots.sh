#!/usr/bin/env bash
# Renders every page window of the Planner with the offscreen backend into
# BUILD/screenshots/NN-name.png. Usage: scripts/screenshots.sh BUILD
set -euo pipefail

build="$(realpath "${1:-build}")"
tool="$build/tools/kestrova_screenshots"
if [ ! -x "$tool" ]; then
  echo "The screenshot tool is not built yet: $tool is missing." >&2
  exit 1
fi
out="$build/screenshots"
mkdir -p "$out"

# A home of its own, so that the run neither reads nor writes the user's settings.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
  "$tool" "$out" "$build/dist/ledra.exe" 2> >(grep -v "does not support raise" >&2)
ls "$out"
