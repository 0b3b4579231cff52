#!/usr/bin/env bash
# Moves the plans a user saved in the build's program folder out of it before it is deleted:
# every .plan file there that is not one of the distribution's samples as shipped.
# Usage: keep-plans.sh DIST_BUILD_DIR DIST_SOURCE_DIR KEEP_DIR
set -euo pipefail
build_dist=$1 source_dist=$2 keep=$3
[ -d "$build_dist" ] || exit 0
kept=()
while IFS= read -r -d '' plan; do
  name=$(basename "$plan")
  cmp -s "$plan" "$source_dist/$name" && continue
  mkdir -p "$keep"
  # An earlier plan of the same name is kept as NAME.~1~ and so on.
  mv --backup=numbered -- "$plan" "$keep/$name"
  kept+=("$name")
done < <(find "$build_dist" -maxdepth 1 -type f -iname '*.plan' -print0)
[ ${#kept[@]} -eq 0 ] || echo "Your plans from $build_dist were moved to $keep/: ${kept[*]}"
