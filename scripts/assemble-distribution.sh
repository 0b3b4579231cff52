#!/usr/bin/env bash
# Assembles the distribution folder, from which the installer installs, and its archive: the
# files of dist/ and the built programs, byte for byte, and nothing else. What a user left in the
# folder (a plan saved beside its Planner, a changed sample) is moved to KEEP_DIR first, as
# `make clean` does, never replaced or deleted.
# Usage: assemble-distribution.sh DIST_SOURCE_DIR FOLDER ARCHIVE KEEP_DIR PROGRAM...
set -euo pipefail
source_dist=$1 folder=${2%/} archive=$(realpath -m "$3") keep=$4
shift 4
scripts=$(dirname "${BASH_SOURCE[0]}")

programs=$(mktemp)
trap 'rm -f "$programs"' EXIT
for program in "$@"; do basename "$program"; done >"$programs"
bash "$scripts/keep-user-files.sh" "$folder" "$source_dist" "$programs" "$keep"
# Every file left is the build's, so each distribution file is copied anew where it differs.
bash "$scripts/place-dist-files.sh" "$source_dist" "$folder"
# In place of a program that may be running, not into it.
cp --remove-destination -- "$@" "$folder/"

names=()
for file in "$source_dist"/* "$@"; do [ -f "$file" ] && names+=("$(basename "$file")"); done
rm -f -- "$archive"
(cd "$folder" && cmake -E tar cf "$archive" --format=zip -- "${names[@]}")
