# The record of the distribution files the build copied into a folder, kept beside that folder
# as FOLDER.sha256 in sha256sum's lines ("CHECKSUM  NAME"): a copy whose checksum is still the
# recorded one is the build's, any other the user's. Sourced by the scripts that read or write it.

checksum() { sha256sum <"$1" | cut -d' ' -f1; }

# Fills the associative array `recorded` (NAME -> CHECKSUM) from the record, when there is one.
read_record() {
  local line
  recorded=()
  [ -f "$1" ] || return 0
  while IFS= read -r line; do
    recorded[${line#*  }]=${line%%  *}
  done <"$1"
}

# Writes `recorded` as the record, in one step, so that a broken run leaves the old one.
write_record() {
  local name
  for name in "${!recorded[@]}"; do printf '%s  %s\n' "${recorded[$name]}" "$name"; done |
    LC_ALL=C sort -k2 >"$1.new"
  mv -f -- "$1.new" "$1"
}
