#!/usr/bin/env bash
# A results file is a schedule: glasscheck reads back what it wrote and checks it again to the
# same results, with no word about unknown columns.
#   round_trip.sh GLASSCHECK FORMAT SCHEDULE…
# For each schedule: its results in FORMAT (csv, json, jsonl or xlsx) are checked again, and
# every output column of the two runs must agree at full precision (as JSON Lines), except the
# line, which counts the lines of the file read, and the place at the head of a message. The
# exit status must agree too.
set -u
glasscheck=$1
format=$2
shift 2

out_dir=$(mktemp -d)
trap 'rm -rf "$out_dir"' EXIT

failed=0
fail() { echo "FAILED: $*"; failed=1; }

# Every output column but the line and the defaults, in the order glasscheck writes them: read
# back, a row gives every column it uses, so it takes no defaults.
columns=$("$glasscheck" --support four-edges -f csv | head -n 1 |
  sed -e 's/^id,line,/id,/' -e 's/,defaults$//')

# The two runs row by row (as JSON Lines, the message last): equal, but for the place at the
# head of a message (each run names its own file, lines and elements), and for the message of a row whose
# text could not be written as it was (binary bytes, text in a code page), which is written
# cleaned and read back as refused for what it then is.
compare() { # FIRST AGAIN
  awk '
    function without_place(row) {
      sub(/"message":"[^"]*:[0-9]+: (element [0-9]+: )?/, "\"message\":\"", row); return row
    }
    function without_message(row) { sub(/"message":.*/, "", row); return row }
    {
      first = without_place($0)
      if ((getline again < AGAIN) <= 0) again = "(no row)"
      again = without_place(again)
      if (first == again) next
      if (first ~ /"message":"column [a-z0-9_]+: (holds binary data|is not UTF-8 text)/ &&
          without_message(first) == without_message(again)) next
      print "row " NR ":\n< " first "\n> " again
      differ = 1
    }
    END { if ((getline again < AGAIN) > 0) { print "more rows read back"; differ = 1 } exit differ }
  ' AGAIN="$2" "$1"
}

for schedule in "$@"; do
  results="$out_dir/results.$format"
  "$glasscheck" -q "$schedule" -o "$results"
  first_status=$?
  "$glasscheck" -q "$schedule" -f jsonl --columns "$columns" >"$out_dir/first.jsonl"
  "$glasscheck" "$results" -f jsonl --columns "$columns" >"$out_dir/again.jsonl" \
    2>"$out_dir/again.err"
  again_status=$?

  [ "$first_status" -eq "$again_status" ] ||
    fail "$schedule: exit status $first_status, read back $again_status"
  if ! compare "$out_dir/first.jsonl" "$out_dir/again.jsonl"; then
    fail "$schedule: its results read back from $format check differently (< first, > again)"
  fi
  if grep -E "unknown|the dialog's defaults" "$out_dir/again.err"; then
    fail "$schedule: the results in $format are not read as the schedule they hold"
  fi
done
exit $failed
