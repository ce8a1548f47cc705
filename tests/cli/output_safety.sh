#!/usr/bin/env bash
# glasscheck never loses a file: each case runs it against files in a fresh folder and checks
# what is left there afterwards.
#   output_safety.sh CASE GLASSCHECK
set -u -m # job control: a background glasscheck gets Ctrl-C as from a terminal
case_name=$1
glasscheck=$2

dir=$(mktemp -d)
trap 'kill %1 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir"
export TMPDIR=$dir/tmp
mkdir "$TMPDIR"

failed=0
fail() { echo "FAILED ($case_name): $*"; failed=1; }
expect_status() { [ "$1" -eq "$2" ] || fail "exit status $1, expected $2"; }
expect_unchanged() { cmp -s "$1" "$2" || fail "$1 was changed"; }
expect_no_temporaries() {
  local left
  left=$(find . -name '.*.*' -o -path './tmp/*' | head -5)
  [ -z "$left" ] || fail "temporary files left: $left"
}

# A schedule of `n` valid rows.
schedule() {
  echo "id,support,a,b"
  awk -v n="$1" 'BEGIN { for (i = 1; i <= n; i++) printf "W%d,four-edges,%d,1500\n", i, 1000 + i % 500 }'
}

# Starts glasscheck on a schedule that keeps coming, waits until the output is half written,
# sends `signal` and checks that the old output is intact and nothing else is left.
stop_half_way() {
  local signal=$1; shift
  echo "old results" >old
  cp old "$output"
  mkfifo rows
  "$glasscheck" -q - "$@" <rows >/dev/null 2>err &
  exec 3>rows
  schedule 2000 >&3
  for _ in $(seq 100); do
    [ -n "$(find . -name ".$(basename "$output").*")" ] && break
    sleep 0.1
  done
  [ -n "$(find . -name ".$(basename "$output").*")" ] || fail "no temporary file beside $output"
  kill -s "$signal" %1
  wait %1
  local status=$?
  exec 3>&-
  [ "$status" -gt 128 ] || fail "glasscheck was not stopped by SIG$signal (status $status)"
  expect_unchanged "$output" old
  rm -f rows old err
  expect_no_temporaries
}

case $case_name in
  stopped_csv_keeps_old_results)
    for signal in TERM INT HUP; do output=r.csv stop_half_way $signal -o r.csv; done ;;
  stopped_xlsx_keeps_old_results)
    output=r.xlsx stop_half_way TERM -o r.xlsx ;;
  stopped_sheet_keeps_old_sheet)
    output=s.html stop_half_way INT -o r.csv --sheet s.html ;;
  closed_pipe_leaves_no_workbook)
    schedule 20000 >big.csv
    "$glasscheck" -q big.csv -f xlsx | head -c 1 >/dev/null
    rm big.csv
    expect_no_temporaries ;;
  stdin_schedule_never_overwritten)
    schedule 3 >s.csv
    cp s.csv before.csv
    "$glasscheck" -q - -o s.csv <s.csv 2>err; expect_status $? 3
    grep -q "would overwrite the schedule on standard input" err || fail "no message: $(cat err)"
    "$glasscheck" -q - <s.csv >>s.csv 2>err; expect_status $? 3
    "$glasscheck" -q s.csv >>s.csv 2>err; expect_status $? 3
    ln s.csv linked.csv
    "$glasscheck" -q s.csv -o linked.csv 2>err; expect_status $? 3
    expect_unchanged s.csv before.csv
    rm linked.csv ;;
  results_and_sheet_apart)
    schedule 2 >s.csv
    mkdir sub
    for pair in "r.html ./r.html" "r.html sub/../r.html" "$dir/r.html r.html"; do
      set -- $pair
      "$glasscheck" -q s.csv -o "$1" --sheet "$2" 2>err; expect_status $? 3
      grep -q "cannot both go to" err || fail "$pair: no message: $(cat err)"
      [ ! -e r.html ] || fail "$pair: r.html written"
    done
    "$glasscheck" -q s.csv --sheet r.html >r.html 2>err; expect_status $? 3 ;;
  write_errors_exit_3)
    schedule 2 >s.csv
    for format in csv json jsonl xlsx summary; do
      "$glasscheck" -q s.csv -f $format >/dev/full 2>err; expect_status $? 3
      grep -q "No space left on device" err || fail "$format: no message: $(cat err)"
      "$glasscheck" -q s.csv -f $format -o /dev/full 2>err; expect_status $? 3
      grep -q "No space left on device" err || fail "$format -o /dev/full: no message: $(cat err)"
    done
    expect_no_temporaries ;;
  results_keep_permissions_and_links)
    schedule 2 >s.csv
    echo old >target.csv
    chmod 640 target.csv
    ln -s target.csv link.csv
    "$glasscheck" -q s.csv -o link.csv; expect_status $? 0
    [ -L link.csv ] || fail "the link was replaced"
    grep -q "^W1," target.csv || fail "the linked file was not written"
    [ "$(stat -c %a target.csv)" = 640 ] || fail "permissions changed to $(stat -c %a target.csv)"
    "$glasscheck" -q s.csv -o /dev/null; expect_status $? 0
    [ -c /dev/null ] || fail "/dev/null replaced"
    expect_no_temporaries ;;
  *) echo "unknown case $case_name"; exit 2 ;;
esac
exit $failed
