#!/bin/sh
# Runs every fuzz target of a fuzz build (make fuzz) for the given seconds, one after the other,
# starting from its stored corpus and the kept inputs of earlier findings. New corpus entries and findings stay in
# the build folder (<build>/fuzz-work/<target>/); a finding is the file crash-*, leak-*,
# timeout-* or oom-* there. Fails when any target had a finding.
set -u
build=${1:?usage: run_fuzzers.sh <fuzz build folder> [seconds]}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for source in "$here"/targets/*.cpp; do
  name=$(basename "$source" .cpp)
  work="$build/fuzz-work/$name"
  mkdir -p "$work/corpus" "$work/findings"
  seeds="$here/corpus/$name"
  [ -d "$here/regressions/$name" ] && seeds="$seeds $here/regressions/$name"
  echo "fuzzing $name for $seconds s"
  # shellcheck disable=SC2086
  if "$build/bin/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$work/findings/" "$work/corpus" $seeds >"$work/log" 2>&1; then
    result=ok
  else
    result="FINDING (see $work/log and $work/findings/)"
    status=1
    tail -n 40 "$work/log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
  echo "  $name: ${runs:-?} executions, $result"
done
exit $status
