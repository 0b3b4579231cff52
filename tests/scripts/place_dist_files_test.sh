#!/usr/bin/env bash
# The copying of the distribution files beside the build's Planner, on a scratch folder: a file
# is copied while it is missing or as the build last copied it, a newer one replaces only an
# unchanged copy, and what the user changed or made there stays, the changed copies named.
# Usage: place_dist_files_test.sh PLACE_SCRIPT
set -euo pipefail
place_script=$(realpath "$1")
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"
expect_bytes() {
  [ "$(od -c "$1")" = "$(printf "$2" | od -c)" ] || fail "$1 holds '$(cat "$1")', not '$2'"
}
expect_record() {
  [ "$(cat dist.sha256)" = "$1" ] || fail "the record is '$(cat dist.sha256)', not '$1'"
}
sample=24c43f07d542dc7f1b488db24289e2965aea4fed4b0071483e6696d816720a14
newer=877c974a32cc24fd8cd692778877c387a0f6debb0b5201968bc6284c5942d7b5
older=ba88d20090e3724976f945ae7d1ec35bdb6dd63f0c2ad1db35301965fa88ace7
read_me=ecf5b63aa4771b489dd388b3c1e925a2267b262bcd7632523e99ac7d8ddedf6a
help=aee5b85055f156c30a6dd3cc9e6c43693bfed7aa40ed4f77212b5e424d191308

cd "$scratch"
mkdir source
printf 'sample\r\n' >source/Double.plan
printf 'older sample\r\n' >source/Lower.plan
printf 'read me\r\n' >source/Readme.txt
printf 'help\r\n' >source/Help_HTM.htm

# A new build: the folder and the record are made, and nothing is said.
said=$(bash "$place_script" source dist)
[ -z "$said" ] || fail "a new build said '$said'"
expect_files dist "Double.plan Help_HTM.htm Lower.plan Readme.txt "
expect_bytes dist/Lower.plan 'older sample\r\n'
expect_record "$sample  Double.plan
$help  Help_HTM.htm
$older  Lower.plan
$read_me  Readme.txt"

# The user saves their household into the sample, a plan and a bitmap of their own, deletes the
# help page and puts in place of the read-me a link to one of their own, of the same words; a
# newer Lower.plan comes with the sources.
printf 'our household\r\n' >dist/Double.plan
printf 'mine\r\n' >dist/Mine.plan
printf 'BM' >dist/Graph.bmp
rm dist/Help_HTM.htm
printf 'read me\r\n' >elsewhere.txt
ln -sf ../elsewhere.txt dist/Readme.txt
printf 'newer sample\r\n' >source/Lower.plan
said=$(bash "$place_script" source dist)
[ "$said" = "kept dist/Double.plan: it differs from the file the build put there
kept dist/Readme.txt: it differs from the file the build put there" ] || fail "said '$said'"
expect_files dist "Double.plan Graph.bmp Help_HTM.htm Lower.plan Mine.plan Readme.txt "
expect_bytes dist/Double.plan 'our household\r\n'
expect_bytes dist/Lower.plan 'newer sample\r\n'
expect_bytes dist/Help_HTM.htm 'help\r\n'
expect_bytes dist/Mine.plan 'mine\r\n'
expect_bytes elsewhere.txt 'read me\r\n'
[ -L dist/Readme.txt ] || fail "the read-me link is gone"
expect_record "$sample  Double.plan
$help  Help_HTM.htm
$newer  Lower.plan
$read_me  Readme.txt"

# A newer Double.plan too: the household stays, and the record still names what the build put
# there. Once the user's copy is the newer sample, it is the build's again.
printf 'newer sample\r\n' >source/Double.plan
said=$(bash "$place_script" source dist/)
[ "$said" = "kept dist/Double.plan: it differs from the file the build put there
kept dist/Readme.txt: it differs from the file the build put there" ] || fail "then said '$said'"
expect_bytes dist/Double.plan 'our household\r\n'
expect_record "$sample  Double.plan
$help  Help_HTM.htm
$newer  Lower.plan
$read_me  Readme.txt"
cp source/Double.plan dist/
rm dist/Readme.txt
said=$(bash "$place_script" source dist)
[ -z "$said" ] || fail "at last said '$said'"
expect_bytes dist/Readme.txt 'read me\r\n'
expect_record "$newer  Double.plan
$help  Help_HTM.htm
$newer  Lower.plan
$read_me  Readme.txt"
echo "place-dist-files: all passed"
