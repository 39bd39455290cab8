#!/usr/bin/env bash
# Checks the formatting of the changed C++ files, then builds and runs every test: the Release
# configuration (the one the play script and the package use), then AddressSanitizer +
# UndefinedBehaviorSanitizer, then ThreadSanitizer for the tests that involve threads.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash tools/install-deps.sh tools/packages.txt tools/packages-test.txt
jobs=$(nproc)
# Cache hits across clones of the project in other folders (CI builds a fresh clone each time).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

configure() { # dir sanitize build-type
  cmake -S . -B "$1" -G Ninja -DRW_SANITIZE="$2" -DCMAKE_BUILD_TYPE="$3" -DRW_WERROR=ON -DRW_BUILD_TESTS=ON >/dev/null
}
run_suite() { # dir [ctest args]
  local dir=$1; shift
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600 "$@")
}

echo "== formatting of the changed files"
bash tools/check-format.sh

# One optimised configuration, not two: a second one added a quarter to a two-core run.
echo "== release build, as the play script and packagers build it"
configure build "" Release
run_suite build

echo "== installed game, desktop files and Debian package"
bash tools/package-test.sh build

echo "== address and undefined-behaviour sanitizers"
configure build-asan "address,undefined" Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  run_suite build-asan

echo "== thread sanitizer (tests labelled threads)"
configure build-tsan "thread" Debug
cmake --build build-tsan -j "$jobs" --target rw_thread_tests
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" --timeout 600 -L threads)
