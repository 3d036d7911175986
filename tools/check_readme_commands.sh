#!/usr/bin/env bash
# Test of the README's example commands: the lines of the example run as written, from a folder in
# which "build" is the build folder (the README's commands start in the checkout's root), with a
# home folder of the test's own. "refresh": the -refresh example writes the print list of the
# example position, says nothing and ends with code 1. "window": the window example, driven by a
# headless script that saves at once ("Ende", "speichern und beenden"), saves the example's girder
# (web 1000 mm high), not the empty position of a missing file. "pdf": after the -refresh example,
# the README's PDF command writes the PDF of its print list, whose pages, rendered, are the pages of
# the PDF that make demo lays out of the same list with the environment folder set. "new_position":
# the window on an identifier without a position file, saved at once, writes the new position and
# its print list with the input error of the girder without dimensions, and no drawing file; the
# same command on the position saved, saved again at once, writes the same bytes.
# "application": after the -refresh example, the fatigue example run as application 160 ends with
# "Nachweis erbracht" in the print list's end result, and code 1.
# Arguments: the build folder, the README and the example (refresh, window, pdf, new_position or
# application).
set -euo pipefail
build=$(cd "$1" && pwd)
readme=$2
example=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$build" "$work/build"
mkdir "$work/home"
# The README's indented blocks that run the program on the copied example; the -refresh one ends
# in -refresh.
commands=$(awk -v want="$example" '
  function flush() {
    if (want != "new_position" && block ~ /build\/bin\/details "\$HOME\/details-work\/B160"/ &&
        ((want != "window") == (block ~ /-refresh\n$/)))
      printf "%s", block
    if (want == "pdf" && block ~ /build\/bin\/print_list_to_pdf "\$HOME\/details-work\/B160_01.QLT"/)
      printf "%s", block
    if (want == "new_position" && block ~ /build\/bin\/details "\$HOME\/details-work\/Mein" 0 1 1\n$/)
      printf "%s", block
    if (want == "application" && block ~ /build\/bin\/details "\$HOME\/details-work\/F162" 0 1 1 -refresh\n$/)
      printf "%s", block
    block = ""
  }
  /^    / { block = block substr($0, 5) "\n"; next }
  { flush() }
  END { flush() }' "$readme")
if [ -z "$commands" ]; then
  echo "readme: no $example command found" >&2
  exit 1
fi
set +e
if [ "$example" = window ] || [ "$example" = new_position ]; then
  # The window of 1280 x 900: "Ende" in the button bar, then the question's OK.
  printf 'wait 10\nclick 1252 27\nwait 10\nclick 724 503\nwait 10\n' > "$work/script"
  (cd "$work" && export HOME="$work/home" DETAILS_SCREEN_SCRIPT="$work/script" \
     DETAILS_SCREEN_SIZE=1280x900 TEMP="$work" && eval "$commands")
elif [ "$example" = pdf ]; then
  (cd "$work" && export HOME="$work/home" TEMP="$work" && unset EXEC DATA DRAM &&
     eval "$commands") > "$work/said" 2>&1
else
  (cd "$work" && export HOME="$work/home" TEMP="$work" && eval "$commands") > "$work/said" 2>&1
fi
code=$?
set -e
position=$work/home/details-work/B160_01
# Ends the test with the reason; "said" adds what the commands wrote.
fail() {
  echo "readme: $1" >&2
  if [ "${2:-}" = said ]; then cat "$work/said" >&2; fi
  exit 1
}
case "$example" in
  new_position)
    new=$work/home/details-work/Mein
    { [ "$code" -eq 1 ] && [ -s "${new}_01.INP" ] && [ ! -e "${new}0001.SPF" ]; } ||
      fail "the new position ended with $code, or was not saved, or got a drawing file"
    grep -aq 'Fehler in den Eingabedaten' "${new}_01.QLT" ||
      fail "the new position's print list names no input error"
    cp "${new}_01.INP" "$work/first.INP"
    set +e
    (cd "$work" && export HOME="$work/home" DETAILS_SCREEN_SCRIPT="$work/script" \
       DETAILS_SCREEN_SIZE=1280x900 TEMP="$work" && eval "$commands")
    code=$?
    set -e
    { [ "$code" -eq 1 ] && cmp -s "$work/first.INP" "${new}_01.INP"; } ||
      fail "the new position saved again without a change ended with $code or wrote other bytes"
    ;;
  application)
    { [ "$code" -eq 1 ] && [ ! -s "$work/said" ]; } ||
      fail "the fatigue example as 160 ended with $code (not 1) or said:" said
    # The end result: the section "3. Endergebnis" up to "4. Vorschriften".
    result=$(sed -n '/Endergebnis/,/Vorschriften/p' "$work/home/details-work/F162_01.QLT")
    grep -aq 'Nachweis erbracht' <<< "$result" ||
      fail "the fatigue example as 160 does not end with Nachweis erbracht"
    ;;
  window)
    [ "$code" -eq 1 ] || fail "the window command ended with $code, not saved (1)"
    grep -q ' 1000\.000000' "$position.INP" || fail "the saved position is not the example's girder"
    ;;
  pdf)
    { [ "$code" -eq 0 ] && [ -s "$position.pdf" ]; } ||
      fail "the PDF command ended with $code or wrote no PDF:" said
    env_dir="$build/env"
    EXEC="$env_dir" DATA="$env_dir" DRAM="$env_dir" "$build/bin/print_list_to_pdf" \
      "$position.QLT" "$work/demo.pdf" > /dev/null
    mkdir "$work/pages"
    pdftoppm -r 60 -png "$position.pdf" "$work/pages/readme"
    pdftoppm -r 60 -png "$work/demo.pdf" "$work/pages/demo"
    readme_pages=$(ls "$work/pages" | grep -c '^readme')
    demo_pages=$(ls "$work/pages" | grep -c '^demo')
    { [ "$readme_pages" -eq "$demo_pages" ] && [ "$demo_pages" -gt 0 ]; } ||
      fail "the PDF has $readme_pages pages, the demo's $demo_pages"
    for page in "$work/pages"/demo*.png; do
      cmp -s "$page" "$work/pages/readme${page##*/demo}" ||
        fail "page ${page##*/demo} of the PDF differs from the demo's"
    done
    ;;
  *)
    { [ "$code" -eq 1 ] && [ ! -s "$work/said" ]; } ||
      fail "the -refresh command ended with $code (not 1) or said:" said
    grep -q '^#CONTENTS' "$position.QLT" || fail "the -refresh command wrote no print list"
    ;;
esac
[ -d "$work/home/details-annexes/NADS" ] || fail "the annex folder of the user's was not taken as DRAM"
echo "readme: the $example command ran on the example"
