#!/usr/bin/env bash
# CI inside a fresh Debian 12 root (see .ci/run), from the repository root: what a new user
# does after cloning, each README command as typed. Every step runs even when an earlier one
# failed, so one run shows every fault; the exit status is 1 if any step failed.
set -euo pipefail

logs=/root/ci-logs
mkdir -p "$logs"
failed=()

step() { # NAME FUNCTION
  echo
  echo "=== $1 ($((SECONDS / 60)) min into the root) ==="
  if ! "$2"; then
    echo "=== FAILED: $1 ===" >&2
    failed+=("$1")
  fi
}

# The commands shown in README.md and examples/README.md: the lines of their indented blocks.
readme_commands() {
  sed -n 's/^    \([^ ].*\)$/\1/p' README.md examples/README.md
}

# What is in /tmp now and was not in the listing `before`. /tmp/.X11-unix is the X servers'
# common socket folder, which stays on any system with X.
new_in_tmp() { # BEFORE
  comm -13 <(echo "$1") <(ls -A /tmp) | grep -vx '.X11-unix' || true
}

test_command() {
  local before status=0 left
  before=$(ls -A /tmp)
  ./scripts/test.sh 2>&1 | tee "$logs/test.log" || status=1
  left=$(new_in_tmp "$before")
  if [ -n "$left" ]; then
    echo "left in /tmp by the test command: $left"
    status=1
  fi
  return $status
}

# The README's run command with no display, as on a headless machine: it builds the release
# preset and starts the calculator under xvfb-run. The window must get mapped; then a Ctrl-C
# must end everything it started and leave no temporary folder.
run_command() {
  # CI's own probe for a mapped window, installed after the project's script ran so that it
  # cannot hide a package the project forgot.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends xdotool \
    >"$logs/ci-tools.log" || { cat "$logs/ci-tools.log"; return 1; }
  local tmp_before
  tmp_before=$(ls -A /tmp)

  # Its own session, so that the Ctrl-C below reaches exactly what run.sh started. A command
  # put in the background ignores Ctrl-C; on a terminal it would not, so that is undone.
  setsid env --default-signal=INT ./scripts/run.sh >"$logs/run.log" 2>&1 &
  local session=$!
  local build_minutes=40 calc=
  local deadline=$((SECONDS + build_minutes * 60))
  while [ -z "$calc" ] && kill -0 "$session" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    sleep 2
    calc=$(pgrep -s "$session" -x glasscalc || true)
  done
  if [ -z "$calc" ]; then
    echo "the calculator did not start; run.sh said:"
    tail -n 40 "$logs/run.log"
    kill -TERM -- "-$session" 2>/dev/null || true
    return 1
  fi
  tail -n 3 "$logs/run.log"

  # The calculator's display and X authority, as xvfb-run gave them to it.
  local display xauthority
  display=$(tr '\0' '\n' <"/proc/$calc/environ" | sed -n 's/^DISPLAY=//p')
  xauthority=$(tr '\0' '\n' <"/proc/$calc/environ" | sed -n 's/^XAUTHORITY=//p')
  local mapped=0
  DISPLAY=$display XAUTHORITY=$xauthority \
    timeout 60 xdotool search --sync --onlyvisible --classname glasscalc >/dev/null || mapped=$?
  if [ "$mapped" -eq 0 ]; then
    echo "the calculator's window is mapped on display $display"
  else
    echo "the calculator's window was not mapped within 60 s"
  fi

  kill -INT -- "-$session"
  local waited=0
  while pgrep -s "$session" >/dev/null && [ $waited -lt 20 ]; do
    sleep 1
    waited=$((waited + 1))
  done
  local ok=$mapped
  if pgrep -s "$session" >/dev/null; then
    echo "still running 20 s after Ctrl-C:"
    pgrep -a -s "$session"
    kill -KILL -- "-$session"
    ok=1
  fi
  local left
  left=$(new_in_tmp "$tmp_before")
  if [ -n "$left" ]; then
    echo "left in /tmp after Ctrl-C: $left"
    ok=1
  fi
  return $ok
}

# The README's installing commands as typed, then a look at what they installed. The files
# that `cmake --install` put under /usr/local are removed again before the package goes in,
# so that the examples below run the packaged programs.
install_commands() {
  local line
  while IFS= read -r line; do
    echo "\$ $line"
    bash -c "$line" || return 1
    case $line in
    "cmake --install"*)
      xargs -d '\n' ls -l <build/release/install_manifest.txt || return 1
      xargs -d '\n' rm -f <build/release/install_manifest.txt
      ;;
    esac
  done < <(readme_commands | grep -v -e '^\./scripts/' -e '^glasscheck ')

  dpkg -L glasscalc | grep -E '/bin/|\.desktop$'
  local depends
  depends=$(dpkg-query -W -f='${Depends}' glasscalc)
  echo "Depends: $depends"
  local repeated
  repeated=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' | sort | uniq -d)
  if [ -n "$repeated" ]; then
    echo "named twice in Depends: $repeated"
    return 1
  fi
  /usr/bin/glasscalc --version && /usr/bin/glasscheck --version
}

# The installed glasscheck on the example schedule: every pane read and checked (status 0 or 1;
# the schedule holds a pane that fails on purpose), then every README example as typed.
example_commands() {
  local status=0 line
  /usr/bin/glasscheck examples/facade_schedule.csv >/dev/null || status=$?
  [ $status -le 1 ] || { echo "glasscheck on the example schedule: exit status $status"; return 1; }
  while IFS= read -r line; do
    echo "\$ $line"
    status=0
    bash -c "$line" >"$logs/example.out" || status=$?
    head -n 5 "$logs/example.out"
    if [ $status -gt 1 ]; then
      echo "exit status $status: an input error or an unreadable schedule"
      return 1
    fi
  done < <(readme_commands | grep '^glasscheck ')
}

# ctest's closing lines of each build in the test command's log.
test_summary() {
  echo
  echo "=== ctest summary ==="
  grep -E '^=== .* build ===$|tests passed|tests failed|^Total Test time|^The following tests|^[[:space:]]+[0-9]+ - ' \
    "$logs/test.log" || echo "(no ctest summary: the tests did not run)"
}

step "README test command: ./scripts/test.sh" test_command
step "README run command: ./scripts/run.sh, window mapped, then Ctrl-C" run_command
step "README installing commands" install_commands
step "README examples with the installed glasscheck" example_commands
test_summary

if [ ${#failed[@]} -gt 0 ]; then
  printf 'FAILED: %s\n' "${failed[@]}"
  exit 1
fi
echo "All steps passed."
