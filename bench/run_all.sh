#!/usr/bin/env bash
# Runs every benchmark executable of a build tree: bash bench/run_all.sh build/release
set -euo pipefail
tree="${1:-build/release}"
find "$tree/bench" -type f -name 'bench_*' -perm -u+x | sort | while read -r exe; do
  echo "== $(basename "$exe")"
  "$exe" --benchmark_counters_tabular=true
done
