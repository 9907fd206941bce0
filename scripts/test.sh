#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: a normal build,
# a build under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz
# targets for a bounded time. The last line is the summary.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
zainstaluj_brakujace "${DORVASK_PACKAGES[@]}" || exit 1
uruchom_drukarke_pdf

export QT_QPA_PLATFORM=offscreen
jobs=${DORVASK_JOBS:-$(nproc)}  # parallel jobs of the builds and of ctest
passed=0
failed=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

stage() {  # stage NAME COMMAND...
  echo "=== $1"
  shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "*** FAILED: $*"; return 1; fi
}

ctest_stage() {  # ctest_stage BUILD_DIR: counts its tests into the summary
  ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$log"
  local rc=${PIPESTATUS[0]} line total fail
  line=$(grep -E "tests passed, [0-9]+ tests failed out of" "$log" | tail -n 1)
  if [ -n "$line" ]; then
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    fail=$(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")
    tests_passed=$((tests_passed + total - fail))
    tests_failed=$((tests_failed + fail))
  elif [ "$rc" -ne 0 ]; then
    tests_failed=$((tests_failed + 1))
  fi
  return 0
}
tests_passed=0
tests_failed=0

whole_stage() {  # whole_stage BUILD_DIR: each test binary run whole, in one process
  local exe ok=0
  for exe in "$1/dorvask_tests" "$1/dorvask_qt_tests"; do
    [ -x "$exe" ] || continue
    echo "--- $exe"
    "$exe" --gtest_brief=1 || ok=1
  done
  return $ok
}

# build DIR CMAKE_ARGS...: a first configure picks Ninja; a folder configured
# by hand before keeps its own generator.
build() {
  local dir=$1 gen=()
  shift
  [ -f "$dir/CMakeCache.txt" ] || gen=(-G Ninja)
  cmake -S . -B "$dir" "${gen[@]}" "$@" && cmake --build "$dir" -j"$jobs"
}

# 1. Normal build (program, tests, benchmarks) and its tests: one process per
# test under ctest, then each binary whole, so that state one test leaves
# behind for the next fails here too.
stage "build" build build -DCMAKE_BUILD_TYPE=Debug && stage "tests" ctest_stage build &&
  stage "tests in one process" whole_stage build

# 2. The same tests under the sanitizers.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan.supp
stage "sanitizer build" build build-asan -DCMAKE_BUILD_TYPE=Debug -DDORVASK_SANITIZE=ON -DDORVASK_BENCH=OFF &&
  stage "sanitizer tests" ctest_stage build-asan &&
  stage "sanitizer tests in one process" whole_stage build-asan

# 3. Fuzz targets, each for a bounded time over its corpus.
if compgen -G "fuzz/*.cpp" >/dev/null; then
  stage "fuzz build" build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DDORVASK_FUZZ=ON -DDORVASK_QT=OFF -DDORVASK_TESTS=OFF -DDORVASK_BENCH=OFF
  for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    exe=build-fuzz/$name
    [ -x "$exe" ] || { echo "*** no fuzz target $exe"; failed=$((failed + 1)); continue; }
    corpus=()
    [ -d "fuzz/corpus/$name" ] && corpus=("fuzz/corpus/$name")
    # The target's own options (its -max_len covers the largest file it reads).
    opts=()
    [ -f "fuzz/$name.options" ] && read -ra opts < "fuzz/$name.options"
    # New inputs go to a scratch folder, crashes to build-fuzz/artifacts/.
    work=$(mktemp -d)
    mkdir -p build-fuzz/artifacts
    stage "fuzz $name" "$exe" "${opts[@]}" -max_total_time=${DORVASK_FUZZ_SECONDS:-55} -artifact_prefix="build-fuzz/artifacts/$name-" "$work" "${corpus[@]}"
    rm -rf "$work"
  done
fi

unset ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS
echo
echo "Stages: $passed passed, $failed failed; tests: $tests_passed passed, $tests_failed failed"
echo "$tests_passed passed, $((tests_failed + failed)) failed"
[ $((tests_failed + failed)) -eq 0 ]
