#!/usr/bin/env bash
# `make clean`'s keeping of the user's files, on a scratch program folder: what the build wrote
# there (as dist/ holds it, as the record says it copied it, or a program) stays to be deleted,
# everything else is moved out, and the move is told.
# Usage: keep_user_files_test.sh KEEP_SCRIPT [PROGRAM_LIST]; a program list given is the build's
# own, which must name the three programs.
set -euo pipefail
keep_script=$(realpath "$1") build_programs=${2:-}
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"

cd "$scratch"
mkdir source dist kept
printf 'sample\r\n' > source/Double.plan
printf 'read me\r\n' > source/Readme.txt
printf 'help\r\n' > source/Help_HTM.htm
printf 'newer sample\r\n' > source/Lower.plan
printf 'ledra.exe\ninstall.exe\n' > programs.txt
# What the build wrote: two distribution files as shipped, an older Lower.plan the sources have
# replaced since, and the programs; the record names the read-me the user then changed.
cp source/Double.plan source/Help_HTM.htm dist/
printf 'older sample\r\n' > dist/Lower.plan
printf '%s  %s\n' ba88d20090e3724976f945ae7d1ec35bdb6dd63f0c2ad1db35301965fa88ace7 Lower.plan \
  ecf5b63aa4771b489dd388b3c1e925a2267b262bcd7632523e99ac7d8ddedf6a Readme.txt > dist.sha256
printf '\177ELF 1' > dist/ledra.exe
printf '\177ELF 2' > dist/install.exe
# What the user made: a changed shipped file, a bitmap saved from the graph page, a plan
# without its ending, a plan, a folder made in the save dialog and a link.
printf 'my notes\r\n' > dist/Readme.txt
printf 'BM' > dist/Graph.bmp
printf 'plan\r\n' > dist/MyPlan
printf 'new\r\n' > dist/Mine.plan
mkdir dist/Old && printf 'old\r\n' > dist/Old/Kept.plan
ln -s /nowhere dist/Link
# Kept by an earlier clean.
printf 'older\r\n' > kept/Mine.plan
mkdir kept/Old && printf 'earlier\r\n' > kept/Old/Earlier.plan

said=$(bash "$keep_script" dist source programs.txt kept)
[ "$said" = "Your files from dist were moved to kept/: Graph.bmp Link Mine.plan MyPlan Old Readme.txt" ] ||
  fail "said '$said'"
expect_files dist "Double.plan Help_HTM.htm Lower.plan install.exe ledra.exe "
expect_files kept "Graph.bmp Link Mine.plan Mine.plan.~1~ MyPlan Old.~1~/Earlier.plan Old/Kept.plan Readme.txt "
[ "$(cat kept/Mine.plan)" = $'new\r' ] || fail "the new plan is not under its own name"
[ "$(cat kept/Mine.plan.~1~)" = $'older\r' ] || fail "the earlier plan is lost"
[ "$(cat kept/Readme.txt)" = $'my notes\r' ] || fail "the changed read-me is lost"

# Nothing left to keep, and no program folder at all: nothing is said.
[ -z "$(bash "$keep_script" dist source programs.txt kept)" ] || fail "told of nothing"
[ -z "$(bash "$keep_script" missing source programs.txt kept)" ] || fail "told of no folder"

if [ -n "$build_programs" ]; then
  for program in install.exe ledra.exe uninstall.exe; do
    grep -qxF "$program" "$build_programs" || fail "$build_programs does not name $program"
  done
fi
echo "keep-user-files: all passed"
