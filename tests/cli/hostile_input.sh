#!/usr/bin/env bash
# glasscheck on inputs made at run time, too large or endless to keep as files: it stops with
# a message, and what it writes stays in proportion.
#   hostile_input.sh CASE GLASSCHECK
set -u
case_name=$1
glasscheck=$2

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

failed=0
fail() { echo "FAILED ($case_name): $*"; failed=1; }
expect() { # expect STATUS TEXT: the last run's exit status and a text on its standard error
  [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
  grep -qF -- "$2" err || fail "standard error lacks: $2 ($(head -c 300 err))"
}

case $case_name in
  endless_input_stops)
    for format in csv jsonl; do
      timeout 60 "$glasscheck" -q --input-format $format /dev/zero >out 2>err; status=$?
      expect 3 "runs on for more than 16 MB"
    done
    timeout 60 "$glasscheck" -q --input-format json /dev/zero >out 2>err; status=$?
    expect 3 "not a JSON schedule"
    yes | tr -d '\n' | timeout 60 "$glasscheck" -q - >out 2>err; status=${PIPESTATUS[2]}
    expect 3 "runs on for more than 16 MB"
    { printf '[{"id": "'; yes | tr -d '\n'; } |
      timeout 60 "$glasscheck" -q --input-format json - >out 2>err; status=${PIPESTATUS[1]}
    expect 3 "the element on line 1 runs on for more than 16 MB" ;;
  huge_header_is_told)
    { head -c 20000000 /dev/zero | tr '\0' 'x'; echo; } >huge.csv
    timeout 60 "$glasscheck" -q huge.csv >out 2>err; status=$?
    expect 3 "line 1 runs on for more than 16 MB" ;;
  unknown_columns_told_once)
    awk 'BEGIN {
      for (i = 1; i <= 5000; i++) printf "unknown_%d,", i; print "a"
      for (r = 1; r <= 50; r++) { for (i = 1; i <= 5000; i++) printf ","; print "1500" }
    }' >wide.csv
    "$glasscheck" wide.csv >out 2>err; status=$?
    expect 2 "the header row has 5000 faults, so every row is an input error"
    [ "$(grep -c 'unknown column' err)" -le 25 ] || fail "unknown columns told on many lines"
    [ "$(stat -c %s out)" -lt 200000 ] || fail "results of $(stat -c %s out) bytes for 50 rows"
    [ "$(stat -c %s err)" -lt 50000 ] || fail "messages of $(stat -c %s err) bytes" ;;
  stdin_reads_as_the_named_file)
    # On standard input the format is guessed from the first bytes; what the guess looked at
    # must reach the reader whole, so that a second byte-order mark is still a fault.
    for marks in '' '\xEF\xBB\xBF' '\xEF\xBB\xBF\xEF\xBB\xBF' '\xEF\xBB\xBF \n'; do
      printf "${marks}id,a,b\nP1,1500,1000\n" >s.csv
      "$glasscheck" -q s.csv 2>err | sed 's/s\.csv/SOURCE/' >named; named_status=${PIPESTATUS[0]}
      "$glasscheck" -q - <s.csv 2>err | sed 's/<stdin>/SOURCE/' >piped; status=${PIPESTATUS[0]}
      [ "$status" -eq "$named_status" ] && cmp -s named piped ||
        fail "the schedule opening with '$marks' reads differently on standard input"
    done ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
exit $failed
