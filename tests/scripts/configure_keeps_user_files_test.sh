#!/usr/bin/env bash
# The project's real configure step on a scratch checkout (the sources linked, dist/ copied), as
# `make run` runs it before it builds, and again from within the build once a sample changed:
# a changed sample, a plan and a bitmap of the user's beside the Planner all stay, the changed
# sample is named, and a sample the user left as it was follows the sources.
# Usage: configure_keeps_user_files_test.sh CMAKE SOURCE_DIR
set -euo pipefail
cmake=$1 source=$(realpath "$2")
source "$(dirname "${BASH_SOURCE[0]}")/scratch.sh"
# What the step said of the copies it kept; the rest of its output goes to a log.
expect_kept() {
  local said
  said=$(grep '^kept ' told.txt || true)
  [ "$said" = "$1" ] || fail "said '$said', not '$1'"
}

checkout=$scratch/checkout
mkdir "$checkout"
for entry in "$source"/*; do
  case $(basename "$entry") in dist | build* | kept-files) continue ;; esac
  ln -s "$entry" "$checkout/"
done
cp -r "$source/dist" "$checkout/dist"
cd "$checkout"
configure() {
  "$cmake" -S . -B build -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo >configure.log \
    2>told.txt || fail "the configure step failed: $(cat told.txt)"
}
samples="Double.plan Help_HTM.htm Higher.plan Lower.plan Married.plan Readme.txt Single1.plan"
samples+=" Single2.plan ledra.hlp "

configure
expect_kept ""
expect_files build/dist "$samples"
for name in $samples; do
  cmp -s "dist/$name" "build/dist/$name" || fail "build/dist/$name is not dist's"
done

# The user saves their household over the sample, a plan and a bitmap of their own.
printf 'our household\r\n' >build/dist/Double.plan
printf 'mine\r\n' >build/dist/Mine.plan
printf 'BM' >build/dist/Graph.bmp
configure
expect_kept "kept build/dist/Double.plan: it differs from the file the build put there"
expect_files build/dist "Double.plan Graph.bmp Help_HTM.htm Higher.plan Lower.plan Married.plan \
Mine.plan Readme.txt Single1.plan Single2.plan ledra.hlp "
[ "$(cat build/dist/Double.plan)" = $'our household\r' ] || fail "the household is lost"

# A newer sample: the build configures itself again before it builds, as in `make run`.
printf 'newer sample\r\n' >dist/Lower.plan
"$cmake" --build build --target cmake_check_build_system >configure.log 2>told.txt ||
  fail "the build's configure step failed: $(cat told.txt)"
expect_kept "kept build/dist/Double.plan: it differs from the file the build put there"
[ "$(cat build/dist/Lower.plan)" = $'newer sample\r' ] || fail "the newer sample was not copied"
[ "$(cat build/dist/Double.plan)" = $'our household\r' ] || fail "the household is lost at last"
[ "$(cat build/dist/Mine.plan)" = $'mine\r' ] || fail "the user's plan is lost"
echo "configure-keeps-user-files: all passed"
