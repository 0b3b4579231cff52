#!/usr/bin/env bash
# Renders every page window of the Planner and the setup windows with the offscreen backend into
# BUILD/screenshots/NN-name.png, from the distribution folder that `make dist` assembles, so the
# pages show the shipped sample. Usage: scripts/screenshots.sh BUILD
set -euo pipefail

build="$(realpath "${1:-build}")"
tool="$build/tools/kestrova_screenshots"
if [ ! -x "$tool" ]; then
  echo "The screenshot tool is not built yet: $tool is missing." >&2
  exit 1
fi
distribution="$build/distribution"
out="$build/screenshots"
mkdir -p "$out"

# A home of its own, so that the run neither reads nor writes the user's settings.
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen \
  "$tool" "$out" "$distribution/ledra.exe" 2> >(grep -v "does not support raise" >&2)

# The setup windows install into a home of their own, with its menu and desktop folders.
setup_home="$home/setup"
mkdir -p "$setup_home/data/applications" "$setup_home/Desktop"
HOME="$setup_home" XDG_CONFIG_HOME="$setup_home/config" XDG_DATA_HOME="$setup_home/data" \
  QT_QPA_PLATFORM=offscreen "$build/tools/kestrova_setup_screenshots" "$out" "$distribution" \
  2> >(grep -v "does not support raise" >&2)
ls "$out"
