#!/usr/bin/env bash
# Test of the example positions: every example runs "details ... -refresh" in a fresh folder, its
# print list renders to a PDF, the drawing file of each sketched example is read back by the
# drawings' test reader, and the first page (the system sketch) of each sketched example matches
# its stored reference picture at 50 dpi (small tolerance for font rendering; UPDATE_GOLDEN=1
# writes the references anew).
# The print lists are code page 850: none may hold the UTF-8 bytes of a German letter (a program
# text that escaped the conversion), and the 163 example's input protocol reads its German text.
# The PDFs read the print font's symbol bytes as their Greek letters and signs.
# Arguments: the build folder and the folder of the reference PNGs (<name>_page1.png).
set -euo pipefail
build=$(cd "$1" && pwd)
references=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/examples/*.INP "$build"/examples/*.TXT "$work"/ 2>/dev/null || true
export EXEC="$build/env" DATA="$build/env" DRAM="$build/env" TEMP="$work" DETAILS_PRIVATE_DATAPATH="$work"
count=0
for position in "$work"/*_[0-9][0-9].INP; do
  name=$(basename "$position" .INP)
  identifier=${name%_*}
  file_id=${name##*_}
  application=$(echo "$identifier" | tr -dc '0-9' | cut -c1-3)
  set +e
  DETAILS_APPLICATION="$application" "$build/bin/details" "$work/$identifier" 0 "$file_id" 1 -refresh >/dev/null
  code=$?
  set -e
  [ "$code" -eq 1 ] || { echo "$name: exit code $code, expected 1" >&2; exit 1; }
  [ -s "$work/$name.QLT" ] || { echo "$name: no print list" >&2; exit 1; }
  # Ä Ö Ü ä ö ü ß in UTF-8.
  if LC_ALL=C grep -naP '\xC3[\x84\x96\x9C\xA4\xB6\xBC\x9F]' "$work/$name.QLT" >&2; then
    echo "$name: the print list holds UTF-8 letters (lines above) where code page 850 belongs" >&2
    exit 1
  fi
  "$build/bin/print_list_to_pdf" "$work/$name.QLT" "$work/$name.pdf" >/dev/null
  pages=$(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ {print $2}')
  [ "${pages:-0}" -ge 1 ] || { echo "$name: the PDF has no page" >&2; exit 1; }
  count=$((count + 1))
done
[ "$count" -ge 4 ] || { echo "only $count example positions found" >&2; exit 1; }
for name in B160_01 F162_01 L163_01; do
  [ -s "$work/$name.pdf" ] || { echo "the new position $name did not run" >&2; exit 1; }
done
protocol=$(pdftotext "$work/L163_01.pdf" -)
grep -q "Nachweis im Trägerfeld" <<<"$protocol" ||
  { echo "the input protocol of L163_01 lacks \"Nachweis im Trägerfeld\"" >&2; exit 1; }

# The print font's symbols in the PDFs of every example: no code page 850 character of a symbol
# byte is left, and the formulas read with their letters (ρ, ψ and the cube of B160_01, α of
# S160_03, Δσ of F162_01, ε of L163_01).
source "$(dirname "$0")/pdf_symbols.sh"
for pdf in "$work"/*.pdf; do check_pdf_symbols "$pdf"; done
check_pdf_symbols "$work/B160_01.pdf" "Abminderungsfaktor ρ = " ", ψ = 1.000" "6405.07 cm³"
check_pdf_symbols "$work/S160_03.pdf" "αcr = 5.210" "αult = 2.238"
check_pdf_symbols "$work/F162_01.pdf" "Δσx,Rd"
check_pdf_symbols "$work/L163_01.pdf" "≤ 72.ε/η"

# The girders of the new positions are library profiles from the environment's tables: the
# print list names them and gives their section values (I_y within 0.05 % of the tables).
check_girder() {  # name, profile line, area, z_s, I_y
  local list
  list=$(iconv -f CP850 -t UTF-8 "$work/$1.QLT")
  grep -qF "$2" <<<"$list" || { echo "$1: no line \"$2\"" >&2; exit 1; }
  local line
  line=$(grep -m1 "Querschnittswerte: A = $3 cm" <<<"$list") ||
    { echo "$1: no section values with A = $3 cm²" >&2; exit 1; }
  grep -qF "s╬r = $4 mm" <<<"$line" || { echo "$1: z_s is not $4 mm: $line" >&2; exit 1; }
  local iy
  iy=$(sed -n 's/.*I╬\\y╬r = \([0-9.]*\) cm.*/\1/p' <<<"$line")
  awk -v v="$iy" -v r="$5" 'BEGIN { d = v - r; if (d < 0) d = -d; exit !(d <= 0.0005 * r) }' ||
    { echo "$1: I_y = $iy cm⁴, expected $5 within 0.05 %" >&2; exit 1; }
  if grep -q "Fehler in den Eingabedaten" <<<"$list"; then
    echo "$1: the input check reports an error" >&2
    exit 1
  fi
}
check_girder L163_01 "Träger: Profil  HE300B" 149.08 150.0 25170
grep -qF "Profil  HE280A" <<<"$(iconv -f CP850 -t UTF-8 "$work/L163_01.QLT")" ||
  { echo "L163_01: the load bearer is not the HE280A" >&2; exit 1; }
check_girder F162_01 "Träger: Profil  HE400A" 158.98 195.0 45070
if iconv -f CP850 -t UTF-8 "$work/F162_01.QLT" | grep -q "Schienenbreite größer"; then
  echo "F162_01: the rail is reported wider than the girder's flange" >&2
  exit 1
fi

# The checks of the new positions run to their end results: the fatigue check of F162_01 with its
# factors, category table and derivation, the load introduction of L163_01 with web pressure and
# patch buckling, the buckling chapter of B160_01. No chapter says it was not calculated.
expect_texts() {  # name, then every text the print list must hold
  local name=$1 list
  shift
  list=$(iconv -f CP850 -t UTF-8 "$work/$name.QLT")
  for text in "$@"; do
    grep -qF -- "$text" <<<"$list" || { echo "$name: no text \"$text\"" >&2; exit 1; }
  done
  if grep -q "Berechnung nicht durchgeführt" <<<"$list"; then
    echo "$name: a check was not calculated" >&2
    exit 1
  fi
}
expect_texts F162_01 "Kranklasse S2: ┼╬\╠╬r" "Kranklasse S3: ┼╬\╠+╬r" "└╬\Mf╬r = 1.15" \
  "°: Nachweis der Schweißnaht,  *: Kerbspannung" "= 69.1 mm" "= 161.1 mm" \
  "╠╬\oz,r╬r = -104.7 N/mm²" "╠╬\oz,rw╬r = -115.2 N/mm²" "╠╬\oz╬r = -44.9 N/mm²" \
  "Ermüdungsnachweis [Pkt. 21]:╬r ╬tmax U = 1.314  >  1"
# The category table lists the ten points in use and switched on.
rows=$(iconv -f CP850 -t UTF-8 "$work/F162_01.QLT" |
  awk '/Kerbpunkt +EC 3-1-9/ {n++; next} n == 1 && /^#END_OF_TEXT/ {n++}
       n == 1 && /^ (°| ) +[0-9]+ +-?[0-9]+\.[0-9]/ {r++} END {print r + 0}')
[ "$rows" -eq 10 ] || { echo "F162_01: the category table has $rows rows, expected 10" >&2; exit 1; }
expect_texts L163_01 "Stegpressung (GZT)" "= 154.1 mm" "╠╬\oz,Ed╬r = -59.0 N/mm²" "U = 0.251" \
  "Querlastbeulen (GZT)" "Interaktion" "Endergebnis" "Maximale Ausnutzung:"
expect_texts B160_01 "╬@2. Beulnachweise" "╬@2.1. Lk 1:" "╬@3. Endergebnis" "Maximale Ausnutzung:"

# Every picture a print list names is drawn: no page shows a stand-in box with a picture's file
# name in its text layer.
for pdf in "$work"/*.pdf; do
  if pdftotext "$pdf" - | grep -nE '\.bmp|\.ocm|schnittgroessen' >&2; then
    echo "$(basename "$pdf" .pdf): a picture is shown as its file name (lines above)" >&2
    exit 1
  fi
done

# The examples whose girder the sketch can draw: the system sketch on the first page and the
# drawing file "<identifier>0001.SPF" beside the print list.
sketched="B160_01 F162_01 L163_01"
drawing_files=""
for name in $sketched; do
  file="$work/${name%_*}0001.SPF"
  [ -s "$file" ] || { echo "$name: no drawing file $file" >&2; exit 1; }
  drawing_files="$drawing_files $file"
done
DETAILS_DRAWING_FILES="$drawing_files" "$build/tests/drawings_tests" \
  --gtest_filter='ExampleDrawingFiles.*' >"$work/drawing_files.log" 2>&1 ||
  { cat "$work/drawing_files.log" >&2; echo "a drawing file of the examples does not read back" >&2; exit 1; }
text=$(pdftotext -f 1 -l 1 "$work/B160_01.pdf" -)
for word in 1000 970 500 400 15 zs ys; do
  grep -qx "$word" <<<"$text" || { echo "the sketch of B160_01 lacks \"$word\"" >&2; exit 1; }
done

for name in $sketched; do
  reference="$references/${name}_page1.png"
  pdftoppm -r 50 -png -f 1 -l 1 -singlefile "$work/$name.pdf" "$work/${name}_page1"
  if [ "${UPDATE_GOLDEN:-}" = 1 ]; then
    cp "$work/${name}_page1.png" "$reference"
  fi
  share=$("$build/bin/png_difference" "$work/${name}_page1.png" "$reference")
  echo "examples: $count print lists rendered; the sketch page of $name differs in $share of its pixels"
  awk -v s="$share" 'BEGIN { exit !(s <= 0.01) }' || { echo "the first page of $name differs from $reference" >&2; exit 1; }
done

# No page of an example ends with a heading alone: a heading and the drawing that follows it
# start a page together (the page head "POS. ..." and "Seite n" not counted).
for pdf in "$work"/*.pdf; do
  pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
  for ((page = 1; page <= pages; page++)); do
    body=$(pdftotext -layout -f "$page" -l "$page" "$pdf" - | grep -v 'Seite [0-9]' | grep -v '^[[:space:]]*$' || true)
    last=$(tail -n 1 <<<"$body")
    if grep -qE '^[[:space:]]*[0-9]+(\.[0-9]+)*\. [^ ]' <<<"$last" && ! grep -q '[=:]' <<<"$last"; then
      echo "$(basename "$pdf") page $page ends with the heading \"$last\" alone" >&2
      exit 1
    fi
  done
done
