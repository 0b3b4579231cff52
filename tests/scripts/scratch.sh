# What the script tests share, sourced by each: a scratch folder removed at the end, a failure
# that says what went wrong, and the check of the files a folder holds.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# EXPECTED: the paths below the folder of every file and link, sorted, each followed by a blank.
expect_files() {
  local folder=$1 expected=$2 found
  found=$(cd "$folder" && find . -mindepth 1 \( -type f -o -type l \) -printf '%P\n' |
    LC_ALL=C sort | tr '\n' ' ')
  [ "$found" = "$expected" ] || fail "$folder holds '$found', not '$expected'"
}
