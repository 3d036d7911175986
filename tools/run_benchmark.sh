#!/usr/bin/env bash
# Runs one benchmark program of make bench with its arguments and fails where the program fails
# or where a benchmark of it reports an error (Google Benchmark prints "ERROR OCCURRED" for a
# benchmark that gave up, and still ends with status 0).
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [ "$status" -ne 0 ]; then
  echo "$1 ended with status $status" >&2
  exit "$status"
fi
if grep -q "ERROR OCCURRED" "$output"; then
  echo "$1: a benchmark reported an error:" >&2
  grep "ERROR OCCURRED" "$output" >&2
  exit 1
fi
