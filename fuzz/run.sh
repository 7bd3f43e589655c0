#!/usr/bin/env bash
# Runs every fuzz target of a build tree for SECONDS each, three at a time, on
# its committed seed corpus fuzz/corpus/NAME (regression inputs included: they
# run first). New inputs go to BUILD/fuzz/corpus/NAME, crashing ones to
# BUILD/fuzz/crashes/. Fails, naming each target that crashed and its log.
# Usage: fuzz/run.sh BUILD_DIR [SECONDS]
set -uo pipefail
cd "$(dirname "$0")/.."
build=$1
seconds=${2:-20}
out=$build/fuzz
mkdir -p "$out/crashes"
# The game's own crash note handler would hide the sanitizers' reports.
export ASAN_OPTIONS=allow_user_segv_handler=0:detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1

run() {
  local name=$1
  mkdir -p "$out/corpus/$name"
  if "$out/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$out/crashes/$name-" "$out/corpus/$name" "fuzz/corpus/$name" >"$out/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name.log" | grep -o '[0-9]*$') runs, no crash"
  else
    echo "fuzz_$name: CRASHED, see $out/$name.log and $out/crashes/"
    return 1
  fi
}

failed=0
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  run "$name" &
  while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n || failed=1; done
done
while [ "$(jobs -rp | wc -l)" -gt 0 ]; do wait -n || failed=1; done
exit $failed
