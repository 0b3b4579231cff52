#!/usr/bin/env bash
# `make dist`'s assembling of the distribution folder and its archive, on scratch folders: the
# files of dist/ and the built programs, byte for byte, and nothing of what the user saved
# beside the build's Planner or in the distribution folder itself, which is moved out instead.
# Usage: assemble_distribution_test.sh ASSEMBLE_SCRIPT CMAKE
set -euo pipefail
assemble_script=$(realpath "$1") cmake=$2
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"
# The shipped files and the built programs, byte for byte, the programs executable.
expect_distribution() {
  local folder=$1 name
  expect_files "$folder" "Double.plan Lower.plan Readme.txt install.exe ledra.exe uninstall.exe "
  for name in Double.plan Lower.plan Readme.txt; do
    cmp -s "source/$name" "$folder/$name" || fail "$folder/$name is not the shipped one"
  done
  for name in build/dist/ledra.exe build/setup/install.exe build/setup/uninstall.exe; do
    cmp -s "$name" "$folder/$(basename "$name")" || fail "$folder holds another $(basename "$name")"
    [ -x "$folder/$(basename "$name")" ] || fail "$folder/$(basename "$name") is not executable"
  done
}
program() {
  printf '\177ELF %s' "$2" >"$1"
  chmod 755 "$1"
}

cd "$scratch"
mkdir -p source build/dist build/setup build/distribution
printf 'sample\r\n' >source/Double.plan
printf 'newer sample\r\n' >source/Lower.plan
printf 'read me\r\n' >source/Readme.txt
# The Planner's folder, where the user saved their household over the sample and made a plan
# and a bitmap of their own; the setup programs are built elsewhere.
program build/dist/ledra.exe planner
printf 'our household\r\n' >build/dist/Double.plan
printf 'mine\r\n' >build/dist/Mine.plan
printf 'BM' >build/dist/Graph.bmp
program build/setup/install.exe installer
program build/setup/uninstall.exe uninstaller
# An earlier distribution, with a Lower.plan the sources have replaced since, an older Planner,
# and what a user saved with that Planner: a plan over the sample and a bitmap.
printf 'older sample\r\n' >build/distribution/Lower.plan
program build/distribution/ledra.exe 'older planner'
printf 'their plan\r\n' >build/distribution/Double.plan
printf 'BM' >build/distribution/Saved.bmp
printf '%s  %s\n' 24c43f07d542dc7f1b488db24289e2965aea4fed4b0071483e6696d816720a14 Double.plan \
  ba88d20090e3724976f945ae7d1ec35bdb6dd63f0c2ad1db35301965fa88ace7 Lower.plan \
  >build/distribution.sha256

said=$(bash "$assemble_script" source build/distribution build/ledra.zip kept \
  build/dist/ledra.exe build/setup/install.exe build/setup/uninstall.exe)
[ "$said" = "Your files from build/distribution were moved to kept/: Double.plan Saved.bmp" ] ||
  fail "said '$said'"
expect_distribution build/distribution
expect_files kept "Double.plan Saved.bmp "
[ "$(cat kept/Double.plan)" = $'their plan\r' ] || fail "the plan saved in the distribution is lost"
expect_files build/dist "Double.plan Graph.bmp Mine.plan ledra.exe "
[ "$(cat build/dist/Double.plan)" = $'our household\r' ] || fail "the household is lost"

mkdir extracted
(cd extracted && "$cmake" -E tar xf ../build/ledra.zip)
expect_distribution extracted
echo "assemble-distribution: all passed"
