#!/usr/bin/env bash
# Regenerates the committed balance runs under docs/balance after a table change:
#   bash tools/balance/update_docs.sh build/release
# Each run writes summary.json and income.svg (series.csv is left out of the tree);
# the regression test in tests/balance compares its reruns with these summaries.
set -euo pipefail
tree="${1:-build/release}"
root="$(cd "$(dirname "$0")/../.." && pwd)"
exe="$tree/tools/balance/beltworks-balance"
run() {
  local name="$1"
  shift
  "$exe" "$@" --out "$root/docs/balance/$name"
  rm -f "$root/docs/balance/$name/series.csv"
}
run active --profile active --hours 48
run active-ads --profile active --hours 24 --ads
run idle --profile idle --hours 72
run idle-ads --profile idle --hours 48 --ads
