#!/usr/bin/env bash
# Test of the README's window command: the lines of its example run as written, from a folder in
# which "build" is the build folder (the README's commands start in the source folder), with the
# example's folder moved into a temporary one and the window driven by a headless script that
# saves at once ("Ende", "speichern und beenden"). The saved position is the example's girder
# (web 1000 mm high), not the empty position of a missing file.
# Arguments: the build folder and the README.
set -euo pipefail
build=$(cd "$1" && pwd)
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
# The window of 1280 x 900: "Ende" in the button bar, then the question's OK.
printf 'wait 10\nclick 1252 27\nwait 10\nclick 724 503\nwait 10\n' > "$work/script"
commands=$(sed -n '/^    mkdir -p \/tmp\/details-window/,/^      build\/bin\/details/p' "$readme" | sed 's/^    //')
if [ -z "$commands" ]; then
  echo "readme: no window command found" >&2
  exit 1
fi
commands=${commands//\/tmp\/details-window/$work/window}
set +e
(cd "$work" && export DETAILS_SCREEN_SCRIPT="$work/script" DETAILS_SCREEN_SIZE=1280x900 \
   TEMP="$work" DETAILS_PRIVATE_DATAPATH="$work" && eval "$commands")
code=$?
set -e
if [ "$code" -ne 1 ]; then
  echo "readme: the window command ended with $code, not saved (1)" >&2
  exit 1
fi
if ! grep -q ' 1000\.000000' "$work/window/B160_01.INP"; then
  echo "readme: the saved position is not the example's girder" >&2
  exit 1
fi
echo "readme: the window command ran on the example and saved it"
