# Sourced by the tests of the example print lists: the PDF's text must read the print font's
# symbol bytes as their symbols. The code page 850 characters of the symbol bytes that the
# formulas use (α ρ ψ ε Δ Σ π δ ω φ κ ξ Φ μ ∥ ⊥) must not be left in it.
# Arguments: the PDF, then texts its text must hold. Ends the script with status 1 otherwise.
check_pdf_symbols() {
  local pdf=$1 text left wanted
  shift
  text=$(pdftotext -enc UTF-8 "$pdf" -)
  left=$(grep -oF -e ║ -e ╦ -e Ê -e ¥ -e ú -e ▓ -e ╔ -e ¢ -e ð -e ┌ -e ı -e Ð -e Ñ -e ã -e å -e ç \
    <<<"$text" | sort | uniq -c | tr -s ' \n' ' ' || true)
  if [ -n "$left" ]; then
    echo "$(basename "$pdf"): code page 850 characters stand for the print font's symbols:$left" >&2
    exit 1
  fi
  for wanted in "$@"; do
    grep -qF -- "$wanted" <<<"$text" || { echo "$(basename "$pdf"): no text \"$wanted\"" >&2; exit 1; }
  done
}
