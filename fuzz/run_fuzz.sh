#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time, from the seeds in the
# repository. Exits 77 (skipped) when clang or libFuzzer is not there.
#   run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS [TARGET…]
# Without targets every one is run, SECONDS each. RUNS=n runs each target n times instead of
# for a time (a campaign: run it with nice, one worker); TIMEOUT=s gives a run longer than the
# 10 s it may take by default, for a campaign that shares its core.
set -euo pipefail
seconds=$3
# Both folders as absolute paths: the runs start from inside the build folder.
mkdir -p "$2"
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
shift 3
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(schedule_fuzzer field_rules_fuzzer round_trip_fuzzer row_independence_fuzzer workbook_fuzzer)

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: the fuzzers are not run"
  exit 77
fi
probe=$build/probe.cpp
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe" -o "$build/probe" 2>"$build/probe.log"; then
  echo "clang++ cannot link libFuzzer (libclang-rt missing?): the fuzzers are not run"
  cat "$build/probe.log"
  exit 77
fi

# The fuzzers are a build of their own: their compiler and flags must not come from the calling
# build.
env -u CXXFLAGS -u CFLAGS -u LDFLAGS cmake -S "$src/fuzz" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" ||
  { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j 2 >"$build/build.log" || { tail -50 "$build/build.log"; exit 1; }

# Each target's seeds, and the longest input it is given: small inputs keep every run short.
seeds_of() {
  case $1 in
    schedule_fuzzer | round_trip_fuzzer)
      echo "$src/fuzz/seeds/schedule $src/tests/cli/data $src/examples" ;;
    row_independence_fuzzer)
      echo "$src/fuzz/seeds/rows $src/fuzz/seeds/schedule $src/tests/cli/data $src/examples" ;;
    field_rules_fuzzer) echo "$src/fuzz/seeds/fields" ;;
    workbook_fuzzer) echo "$src/fuzz/seeds/workbook" ;;
  esac
}
max_len_of() {
  case $1 in
    field_rules_fuzzer) echo 64 ;;
    workbook_fuzzer) echo 8192 ;;
    *) echo 512 ;; # a header and a few rows: the readers' every state within a short run
  esac
}

# New inputs go to a corpus of our own per target; the seeds are only read. A finding exits 1,
# never 77, which would read as "skipped".
cd "$build"
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  limit=(-max_total_time="$seconds")
  [ -z "${RUNS:-}" ] || limit=(-runs="$RUNS")
  echo "=== $target"
  # Recording every allocation's stack, filling each new block and a quarantine of 256 MB cost
  # a run more than the reading itself; a finding is run again with the defaults for its stacks.
  # One worker owns its corpus, so it is not read again every second: with thousands of files
  # that reading took some 40 % of a long run.
  # A feature counts as rare until it has been hit 16 times, not 255: the fuzzer looks each
  # feature of every run up in its list of rare ones, one by one, and with thousands of features
  # none of them reaches 255 hits for a long while, so the list held them all and the look-ups
  # took half of every run.
  # shellcheck disable=SC2046 # the seed folders are words of their own
  ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=1:malloc_context_size=0:max_malloc_fill_size=0:quarantine_size_mb=16 \
    "./$target" "${limit[@]}" -reload=0 -entropic_feature_frequency_threshold=16 \
    -timeout="${TIMEOUT:-10}" -max_len="$(max_len_of "$target")" \
    -rss_limit_mb=2048 -error_exitcode=1 -timeout_exitcode=1 -print_final_stats=1 \
    -artifact_prefix="$build/$target-" "$corpus" $(seeds_of "$target")
done
