#!/usr/bin/env bash
# make demo: runs "details ... -refresh" on every bundled example position with the shipped
# environment folder and leaves each print list (.QLT) beside its position file; with the
# print-list converter built, a PDF of each print list beside it too.
set -euo pipefail
build=${1:-build}
env_dir=$(cd "$build/env" && pwd)
examples=$(cd "$build/examples" && pwd)
export EXEC="$env_dir" DATA="$env_dir" DRAM="$env_dir"
export DETAILS_PRIVATE_DATAPATH="${DETAILS_PRIVATE_DATAPATH:-$examples}"
export TEMP="${TEMP:-/tmp}"
converter="$build/bin/print_list_to_pdf"

status=0
for position in "$examples"/*_[0-9][0-9].INP; do
  name=$(basename "$position" .INP)   # e.g. B160_01
  identifier=${name%_*}               # B160
  file_id=${name##*_}                 # 01
  application=$(echo "$identifier" | tr -dc '0-9' | cut -c1-3)
  rm -f "$examples/$name.QLT"
  set +e
  DETAILS_APPLICATION="$application" "$build/bin/details" "$examples/$identifier" 0 "$file_id" 1 -refresh
  code=$?
  set -e
  if [ "$code" -ne 1 ] || [ ! -f "$examples/$name.QLT" ]; then
    echo "demo: $name: no print list written (exit code $code)" >&2
    status=1
    continue
  fi
  echo "demo: $examples/$name.QLT (application $application)"
  if [ -x "$converter" ]; then
    "$converter" "$examples/$name.QLT" "$examples/$name.pdf" >/dev/null
    echo "demo: $examples/$name.pdf"
  fi
done
if [ ! -x "$converter" ]; then
  echo "demo: $converter is not built yet; the print lists stay as .QLT text"
fi
exit $status
