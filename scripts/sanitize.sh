#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer in ./build-asan
# and runs the whole suite there. Mesa's software GL driver leaks 128 bytes per context
# and unloads itself before the leak check, so the tests that make a GL context (pixel
# probes, screenshots, frame targets, made pictures) run with leak detection off; everything else runs
# with it on. Then the threaded TCP client and its queue under ThreadSanitizer, built with
# clang in ./build-tsan (g++ 12 warns on Asio's fences there and clang does not).
set -euo pipefail
cd "$(dirname "$0")/.."
# -O1 and line tables only: the sanitizers' compile takes less than half as long as
# at -O2 with full debug information, and stack traces still name file and line.
if [ ! -f build-asan/build.ninja ]; then
  cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRB_SANITIZE=ON \
    -DRB_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
fi
cmake --build build-asan -j "$(nproc)" --target rb_tests game_content
drawing='Pixels|Screenshot|FrameTarget|MadePictures'
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900 -E "$drawing"
ASAN_OPTIONS=detect_leaks=0 ctest --test-dir build-asan --output-on-failure -j "$(nproc)" --timeout 900 -R "$drawing"
if [ ! -f build-tsan/build.ninja ]; then
  cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRB_TSAN=ON -DRB_BUILD_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
fi
cmake --build build-tsan -j "$(nproc)" --target rb_net_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 build-tsan/bin/rb_net_tests
echo "sanitized tests passed"
