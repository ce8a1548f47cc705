#!/usr/bin/env bash
# Runs glasscheck once and checks what it did:
#   run_case.sh [checks…] -- glasscheck [arguments…]
# Checks:
#   --exit N            the exit status must be N
#   --stdin FILE        feed FILE on standard input
#   --expect FILE       standard output must equal FILE byte for byte
#   --has TEXT          standard output must contain TEXT (may be repeated)
#   --err-has TEXT      standard error must contain TEXT (may be repeated)
#   --file-has F TEXT   file F (written by the run) must contain TEXT
#   --xlsx F SHEET TEXT F must be a workbook with a sheet named SHEET whose first sheet's XML
#                       contains TEXT
#   --sheet-figures S R calculation sheet S (.html, or .pdf read by pdftotext) against results R,
#                       a CSV of id and figures written by the same run: each row with figures
#                       has a part of S, from its id to the next such row's id, holding every
#                       one of them as a number of its own, as written or to the four
#                       significant figures of the sheet; the id of a row without figures is
#                       nowhere in S
#   --absent F          file F must not exist after the run
# Paths in the arguments may use @OUT@ for a fresh directory of this run.
set -u

exit_expected=0
stdin_file=/dev/null
expect_file=""
has=()
err_has=()
file_has=()
xlsx=()
sheet_figures=()
absent=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    --exit) exit_expected=$2; shift 2 ;;
    --stdin) stdin_file=$2; shift 2 ;;
    --expect) expect_file=$2; shift 2 ;;
    --has) has+=("$2"); shift 2 ;;
    --err-has) err_has+=("$2"); shift 2 ;;
    --file-has) file_has+=("$2" "$3"); shift 3 ;;
    --xlsx) xlsx+=("$2" "$3" "$4"); shift 4 ;;
    --sheet-figures) sheet_figures+=("$2" "$3"); shift 3 ;;
    --absent) absent+=("$2"); shift 2 ;;
    *) echo "run_case.sh: unknown check $1" >&2; exit 2 ;;
  esac
done
shift # the --

out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT
args=()
for a in "$@"; do args+=("${a//@OUT@/$out_dir}"); done

"${args[@]}" <"$stdin_file" >"$out_dir/stdout" 2>"$out_dir/stderr"
status=$?

failed=0
fail() { echo "FAILED: $*"; failed=1; }

[ "$status" -eq "$exit_expected" ] || fail "exit status $status, expected $exit_expected"
if [ -n "$expect_file" ] && ! cmp -s "$expect_file" "$out_dir/stdout"; then
  fail "standard output differs from $expect_file:"
  diff "$expect_file" "$out_dir/stdout" | head -40
fi
for text in ${has[@]+"${has[@]}"}; do
  grep -qF -- "$text" "$out_dir/stdout" || fail "standard output lacks: $text"
done
for text in ${err_has[@]+"${err_has[@]}"}; do
  grep -qF -- "$text" "$out_dir/stderr" || fail "standard error lacks: $text"
done
i=0
while [ $i -lt ${#file_has[@]} ]; do
  f=${file_has[$i]//@OUT@/$out_dir}
  grep -qF -- "${file_has[$((i + 1))]}" "$f" 2>/dev/null || fail "$f lacks: ${file_has[$((i + 1))]}"
  i=$((i + 2))
done
i=0
while [ $i -lt ${#xlsx[@]} ]; do
  f=${xlsx[$i]//@OUT@/$out_dir}
  if ! command -v unzip >/dev/null; then echo "unzip is missing: workbook not inspected"; exit 77; fi
  unzip -tq "$f" >/dev/null || fail "$f is not a valid zip file"
  unzip -p "$f" xl/workbook.xml | grep -qF "name=\"${xlsx[$((i + 1))]}\"" ||
    fail "$f has no sheet named ${xlsx[$((i + 1))]}"
  unzip -p "$f" xl/worksheets/sheet1.xml | grep -qF -- "${xlsx[$((i + 2))]}" ||
    fail "the first sheet of $f lacks: ${xlsx[$((i + 2))]}"
  i=$((i + 3))
done

i=0
while [ $i -lt ${#sheet_figures[@]} ]; do
  sheet=${sheet_figures[$i]//@OUT@/$out_dir}
  results=${sheet_figures[$((i + 1))]//@OUT@/$out_dir}
  text=$out_dir/sheet_text
  case "$sheet" in
    *.pdf)
      if ! command -v pdftotext >/dev/null; then echo "pdftotext is missing: sheet not read"; exit 77; fi
      pdftotext -layout "$sheet" "$text" || fail "$sheet is not a readable PDF" ;;
    *) perl -0777 -pe 's{<(style|svg)\b.*?</\1>}{ }gs; s{<[^>]*>}{ }g' "$sheet" >"$text" ||
         fail "$sheet cannot be read" ;;
  esac
  problems=$(awk -F, '
    # Whether `figure` stands in `s` as a number of its own, not as a part of a longer one.
    function holds(s, figure,    at, from, before, after) {
      from = 0
      while ((at = index(substr(s, from + 1), figure)) > 0) {
        at += from
        before = at > 1 ? substr(s, at - 1, 1) : " "
        after = substr(s, at + length(figure), 2)
        if (before !~ /[0-9.]/ && after !~ /^[0-9eE]/ && after !~ /^\.[0-9]/) return 1
        from = at
      }
      return 0
    }
    # The figure as the sheet writes a computed value: four significant figures, from 10^4 up
    # and below 10^-3 as a power of ten (1.571×10⁴).
    function four(figure,    v, s, part, e, digits, power, i, ch) {
      v = figure + 0
      if (v < 0) v = -v
      if (v == 0) return figure
      s = sprintf("%.3e", v)
      split(s, part, "e")
      e = part[2] + 0
      if (e >= 4 || e < -3) {
        split("⁰ ¹ ² ³ ⁴ ⁵ ⁶ ⁷ ⁸ ⁹", digits, " ")
        power = e < 0 ? "⁻" : ""
        if (e < 0) e = -e
        s = e ""
        for (i = 1; i <= length(s); i++) { ch = substr(s, i, 1); power = power digits[ch + 1] }
        return part[1] "×10" power
      }
      s = sprintf("%#.4g", v)
      sub(/\.$/, "", s)
      return s
    }
    NR == FNR { text = text " " $0; next }
    FNR == 1 { for (c = 2; c <= NF; c++) column[c] = $c; next }
    {
      rows++; id[rows] = $1; line[rows] = $0; checked[rows] = 0
      for (c = 2; c <= NF; c++) if ($c != "") checked[rows] = 1
    }
    END {
      for (r = 1; r <= rows; r++) {
        start = index(text, id[r])
        if (!checked[r]) { if (start) print "the sheet has a part for " id[r]; continue }
        if (!start) { print "the sheet has no part for " id[r]; continue }
        end = length(text) + 1
        for (n = r + 1; n <= rows; n++) if (checked[n]) { end = index(text, id[n]); break }
        part = substr(text, start, end - start)
        split(line[r], figure, ",")
        for (c = 2; c in figure; c++)
          if (figure[c] != "" && !holds(part, figure[c]) && !holds(part, four(figure[c])))
            print id[r] ": " column[c] " " figure[c] " is not on its sheet"
      }
    }' "$text" "$results")
  [ -z "$problems" ] || fail "$sheet differs from $results:"$'\n'"$problems"
  i=$((i + 2))
done
for f in ${absent[@]+"${absent[@]}"}; do
  f=${f//@OUT@/$out_dir}
  [ ! -e "$f" ] || fail "$f exists"
done

if [ $failed -ne 0 ]; then
  echo "--- standard output ---"; head -c 4000 "$out_dir/stdout"
  echo "--- standard error ---"; head -c 4000 "$out_dir/stderr"
  exit 1
fi
exit 0
