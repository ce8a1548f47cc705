#!/usr/bin/env bash
# Builds the schedule fuzzer with clang and runs it for a bounded time, starting from the test
# schedules and the examples. Exits 77 (skipped) when clang or libFuzzer is not there.
#   run_fuzz.sh SOURCE_DIR BUILD_DIR SECONDS
set -euo pipefail
src=$1
build=$2
seconds=$3
mkdir -p "$build"

if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing: the fuzzer is not run"
  exit 77
fi
probe=$build/probe.cpp
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe" -o "$build/probe" 2>"$build/probe.log"; then
  echo "clang++ cannot link libFuzzer (libclang-rt missing?): the fuzzer is not run"
  cat "$build/probe.log"
  exit 77
fi

# The fuzzer is its own build: its compiler and flags must not come from the calling build.
env -u CXXFLAGS -u CFLAGS -u LDFLAGS cmake -S "$src/fuzz" -B "$build" -G Ninja \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" ||
  { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j 2 >"$build/build.log" || { tail -50 "$build/build.log"; exit 1; }

# New inputs go to a corpus of our own; the test schedules are read only as seeds. A finding
# exits 1, never 77, which would read as "skipped".
corpus=$build/corpus
mkdir -p "$corpus"
cd "$build"
ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=1 \
  ./schedule_fuzzer -max_total_time="$seconds" -timeout=10 -max_len=8192 -rss_limit_mb=2048 \
  -error_exitcode=1 -timeout_exitcode=1 \
  -print_final_stats=1 -artifact_prefix="$build/" "$corpus" "$src/tests/cli/data" "$src/examples"
