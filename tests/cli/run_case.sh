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
# Paths in the arguments may use @OUT@ for a fresh directory of this run.
set -u

exit_expected=0
stdin_file=/dev/null
expect_file=""
has=()
err_has=()
file_has=()
xlsx=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
  case "$1" in
    --exit) exit_expected=$2; shift 2 ;;
    --stdin) stdin_file=$2; shift 2 ;;
    --expect) expect_file=$2; shift 2 ;;
    --has) has+=("$2"); shift 2 ;;
    --err-has) err_has+=("$2"); shift 2 ;;
    --file-has) file_has+=("$2" "$3"); shift 3 ;;
    --xlsx) xlsx+=("$2" "$3" "$4"); shift 4 ;;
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

if [ $failed -ne 0 ]; then
  echo "--- standard output ---"; head -c 4000 "$out_dir/stdout"
  echo "--- standard error ---"; head -c 4000 "$out_dir/stderr"
  exit 1
fi
exit 0
