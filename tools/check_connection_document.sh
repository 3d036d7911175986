#!/usr/bin/env bash
# Test of the connection document's print list through its harness, with the environment folder of
# the build: the stored sample with loads (tests/data/sample_with_loads.txt) is printed and
# compared with the golden list (tests/golden/sample_with_loads.QLT; UPDATE_GOLDEN=1 writes it
# anew), printed a second time to the same text and rendered to a PDF; its results are checked;
# the sample the harness writes prints as well; a document that cannot be read ends with status 1
# and leaves no print list.
# Arguments: the build folder and the tests folder of the connection document.
set -euo pipefail
build=$(cd "$1" && pwd)
tests=$(cd "$2" && pwd)
fixture="$tests/data/sample_with_loads.txt"
golden="$tests/golden/sample_with_loads.QLT"
harness="$build/tests/connection_document_print"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export EXEC="$build/env" DATA="$build/env" DRAM="$build/env" TEMP="$work" DETAILS_PRIVATE_DATAPATH="$work"
fail() { echo "$*" >&2; exit 1; }

"$harness" "$fixture" "$work/first.QLT" >"$work/first.out" || fail "the fixture does not print"
"$harness" "$fixture" "$work/second.QLT" >"$work/second.out" || fail "the fixture does not print again"
cmp -s "$work/first.QLT" "$work/second.QLT" || fail "printed twice, the fixture gives two print lists"
if [ "${UPDATE_GOLDEN:-}" = 1 ]; then
  mkdir -p "$(dirname "$golden")"
  cp "$work/first.QLT" "$golden"
fi
if ! cmp -s "$work/first.QLT" "$golden"; then
  diff <(iconv -f CP850 -t UTF-8 "$golden") <(iconv -f CP850 -t UTF-8 "$work/first.QLT") | head -20 >&2 || true
  fail "the print list differs from $golden (UPDATE_GOLDEN=1 writes it anew)"
fi
if LC_ALL=C grep -naP '\xC3[\x84\x96\x9C\xA4\xB6\xBC\x9F]' "$work/first.QLT" >&2; then
  fail "the print list holds UTF-8 letters (lines above) where code page 850 belongs"
fi

list=$(iconv -f CP850 -t UTF-8 "$work/first.QLT")
expect() {
  local text
  for text in "$@"; do
    grep -qF -- "$text" <<<"$list" || fail "the print list lacks \"$text\""
  done
}
# The T-stub in tension fails in mode 2, the T-stub in compression with α_cc 1.0.
expect 'F╬\T,2,Rd╬r = (2╬/.╬rM╬\pl,2,Rd╬r + n╬/.╬r▓F╬\t,Rd╬r) / (m+n) = 301.31 kN' \
  'min(F╬\T,1,Rd╬r, F╬\T,2,Rd╬r, F╬\T,3,Rd╬r) = 301.31 kN' \
  'F╬\T,Rd╬r = 301.31 kN  ê  Ausnutzung U = 0.996  <  1' \
  '║╬\c╬r = 1.00,  └╬\c╬r = 1.5' \
  'F╬\c,Rd╬r = f╬\jd╬r╬/.╬rb╬\eff╬r╬/.╬rl╬\eff╬r = 243.05 kN' \
  'F╬\c,Rd╬r = 243.05 kN  ê  Ausnutzung U = 0.823  <  1'
# The bolted and the welded connection stay below the T-stub in tension.
for check in 'Maximale Ausnutzung U╬\max╬r = ' 'maximale Ausnutzung U╬\max╬r╬H = '; do
  u=$(grep -F -m1 -- "$check" <<<"$list" | sed 's/.* = \([0-9.]*\)  .*/\1/')
  [ -n "$u" ] || fail "the print list lacks \"$check\""
  awk -v u="$u" 'BEGIN { exit !(u > 0.001 && u < 0.996) }' || fail "\"$check$u\" is not below 0.996"
done
result=$(sed -n '/^ ╬@5. Ergebnis$/,/^ ╬@6\./p' <<<"$list")
grep -qF 'Maximale Ausnutzung:  U╬\max╬r╬H = 0.996  <  1  ╬{C 1 40 140 255}╬Hok' <<<"$result" ||
  fail "the result chapter lacks the largest utilisation 0.996 with \"ok\""
grep -qF '╬B╬{C 1 40 140 255}Nachweis erbracht' <<<"$result" || fail "the result chapter lacks \"Nachweis erbracht\""
regulations=$(sed -n '/^ ╬@7. Vorschriften$/,$p' <<<"$list")
for norm in 'EN 1990, Eurocode 0' 'EN 1993-1-1, Eurocode 3' 'EN 1993-1-8, Eurocode 3' 'EN 1992-1-1, Eurocode 2'; do
  grep -qF " $norm" <<<"$regulations" || fail "\"Vorschriften\" lacks $norm"
done

"$build/bin/print_list_to_pdf" "$work/first.QLT" "$work/first.pdf" >/dev/null
pages=$(pdfinfo "$work/first.pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -ge 2 ] || fail "the PDF has ${pages:-no} pages, expected at least 2"
text=$(pdftotext "$work/first.pdf" -)
for title in "Schraubenverbindung" "Schweißverbindung" "T-Stummel mit Zugbeanspruchung" \
  "T-Stummel mit Druckbeanspruchung"; do
  grep -qF "$title" <<<"$text" || fail "the PDF lacks the chapter \"$title\""
done
# The print font's symbols in the PDF: α, Σ and π of the T-stubs, no code page 850 character of
# a symbol byte.
source "$(dirname "$0")/pdf_symbols.sh"
check_pdf_symbols "$work/first.pdf" "min(2.π.m, π.m+2.e1)" "ΣFt,Rd = 352.80 kN" "αc.fck/γc"

# The sample the harness writes is the stored form of version 1 and prints.
"$harness" --write-sample "$work/sample.txt" || fail "the sample is not written"
[ "$(head -n1 "$work/sample.txt")" = " 1" ] || fail "the sample is not of record version 1"
"$harness" "$work/sample.txt" "$work/sample.QLT" >/dev/null || fail "the written sample does not print"
[ -s "$work/sample.QLT" ] || fail "the written sample gives no print list"

# Documents that cannot be read: missing, cut short, of a newer version.
head -c 200 "$fixture" >"$work/short.txt"
sed '1s/.*/ 2/' "$fixture" >"$work/newer.txt"
for stored in "$work/missing.txt" "$work/short.txt" "$work/newer.txt"; do
  set +e
  "$harness" "$stored" "$work/none.QLT" >/dev/null 2>"$work/error.txt"
  code=$?
  set -e
  [ "$code" -eq 1 ] || fail "$(basename "$stored"): exit status $code, expected 1"
  [ -s "$work/error.txt" ] || fail "$(basename "$stored"): no line on standard error"
  [ ! -e "$work/none.QLT" ] || fail "$(basename "$stored"): a print list was written"
done
echo "connection document: the sample with loads prints as its golden list, $pages PDF pages"
