#!/usr/bin/env bash
# Runs every fuzz target for a bounded time on a copy of its seed corpus.
# Usage: run-fuzzers.sh FUZZ_BIN_DIR CORPUS_DIR SECONDS
set -euo pipefail
bin_dir=$1 corpus_dir=$2 seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ran=0
for target in "$bin_dir"/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  mkdir -p "$work/$name"
  [ -d "$corpus_dir/$name" ] && cp -r "$corpus_dir/$name/." "$work/$name/"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=0 -artifact_prefix="$work/" "$work/$name" 2> "$work/$name.log" \
    || { tail -n 60 "$work/$name.log"; echo "$name: FAILED"; exit 1; }
  tail -n 1 "$work/$name.log"
  ran=$((ran + 1))
done
echo "$ran fuzz targets ran without a fault"
