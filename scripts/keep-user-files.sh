#!/usr/bin/env bash
# Moves what a user saved in one of the build's program folders out of it before it is deleted:
# every entry there but the files the build wrote, which are the distribution files as dist/
# holds them or as the build last copied them (FOLDER.sha256 records that), and the programs the
# build lists (a plan, a bitmap, a changed sample, a file without an ending, a folder).
# Usage: keep-user-files.sh FOLDER DIST_SOURCE_DIR PROGRAM_LIST KEEP_DIR
set -euo pipefail
folder=${1%/} source_dist=$2 programs=$3 keep=$4
source "$(dirname "${BASH_SOURCE[0]}")/dist-record.sh"
[ -d "$folder" ] || exit 0
declare -A recorded
read_record "$folder.sha256"

# Whether the build wrote the entry: a distribution file as shipped or as copied, or a program
# it lists.
built() {
  local entry=$1 name
  name=$(basename "$entry")
  [ -f "$entry" ] && [ ! -L "$entry" ] || return 1
  if [ -f "$source_dist/$name" ] && cmp -s "$entry" "$source_dist/$name"; then return 0; fi
  if [ -n "${recorded[$name]:-}" ] && [ "$(checksum "$entry")" = "${recorded[$name]}" ]; then
    return 0
  fi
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
done < <(find "$folder" -mindepth 1 -maxdepth 1 -print0 | LC_ALL=C sort -z)
[ ${#kept[@]} -eq 0 ] || echo "Your files from $folder were moved to $keep/: ${kept[*]}"
