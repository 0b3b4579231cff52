#!/usr/bin/env bash
# Copies the distribution files into a program folder without ever replacing a copy the user
# changed: a file is copied while it is missing there or still as the build last copied it
# (FOLDER.sha256 records that); a newer file in dist/ so replaces only an unchanged copy. Every
# other copy stays as it is, and a line says so.
# Usage: place-dist-files.sh DIST_SOURCE_DIR FOLDER
set -euo pipefail
source_dist=$1 folder=${2%/}
record=$folder.sha256
source "$(dirname "${BASH_SOURCE[0]}")/dist-record.sh"

mkdir -p "$folder"
declare -A recorded
read_record "$record"
for file in "$source_dist"/*; do
  [ -f "$file" ] || continue
  name=$(basename "$file")
  copy=$folder/$name
  shipped=$(checksum "$file")
  if [ ! -e "$copy" ] && [ ! -L "$copy" ]; then
    current=
  elif [ -f "$copy" ] && [ ! -L "$copy" ]; then
    current=$(checksum "$copy")
  else
    # A folder or a link of that name is the user's.
    current=other
  fi
  if [ -z "$current" ] || [ "$current" = "${recorded[$name]:-}" ]; then
    # Through a new file of a name no one uses, so that a copy broken off halfway is never
    # taken for the user's.
    new=$(mktemp "$folder/.$name.XXXXXX")
    cp --preserve=mode -- "$file" "$new"
    mv -f -- "$new" "$copy"
  elif [ "$current" != "$shipped" ]; then
    echo "kept $copy: it differs from the file the build put there"
    continue
  fi
  recorded[$name]=$shipped
done
write_record "$record"
