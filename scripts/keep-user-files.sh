#!/usr/bin/env bash
# Moves what a user saved in the build's program folder out of it before it is deleted: every
# entry there but the files the build wrote, which are the distribution files as dist/ holds
# them and the programs the build lists (a plan, a bitmap, a file without an ending, a folder).
# Usage: keep-user-files.sh DIST_BUILD_DIR DIST_SOURCE_DIR PROGRAM_LIST KEEP_DIR
set -euo pipefail
build_dist=$1 source_dist=$2 programs=$3 keep=$4
[ -d "$build_dist" ] || exit 0

# Whether the build wrote the entry: a distribution file as shipped, or a program it lists.
built() {
  local entry=$1 name
  name=$(basename "$entry")
  [ -f "$entry" ] && [ ! -L "$entry" ] || return 1
  if [ -f "$source_dist/$name" ] && cmp -s "$entry" "$source_dist/$name"; then return 0; fi
  [ -f "$programs" ] && grep -qxF -- "$name" "$programs"
}

kept=()
while IFS= read -r -d '' entry; do
  built "$entry" && continue
  name=$(basename "$entry")
  mkdir -p "$keep"
  # An earlier file of the same name is kept as NAME.~1~ and so on.
  mv -T --backup=numbered -- "$entry" "$keep/$name"
  kept+=("$name")
done < <(find "$build_dist" -mindepth 1 -maxdepth 1 -print0 | LC_ALL=C sort -z)
[ ${#kept[@]} -eq 0 ] || echo "Your files from $build_dist were moved to $keep/: ${kept[*]}"
