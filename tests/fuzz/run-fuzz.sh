#!/usr/bin/env bash
# Builds the reply/payload fuzz harness with clang (libFuzzer, ASan, UBSan) and runs it.
# Usage: tests/fuzz/run-fuzz.sh [seconds, default 300]   Not part of ctest.
# KSM_FUZZ_BUILD_DIR picks the build folder (default /tmp/ksm-fuzz-build).
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
src=${KSM_FUZZ_SOURCE_DIR:-$src}
build=${KSM_FUZZ_BUILD_DIR:-/tmp/ksm-fuzz-build}
seconds=${1:-300}
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKSM_FUZZ=ON -DKSM_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$build" --target fuzz_server_reply fuzz_server_reply_seeds

corpus="$build/fuzz-corpus"
mkdir -p "$corpus" "$build/fuzz-artifacts"
"$build/tests/fuzz/fuzz_server_reply_seeds" "$corpus"
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/fuzz/fuzz_server_reply" -max_total_time="$seconds" -max_len=16384 -rss_limit_mb=2048 \
  -malloc_limit_mb=512 -timeout=10 -dict="$src/tests/fuzz/server_reply.dict" -print_final_stats=1 \
  -artifact_prefix="$build/fuzz-artifacts/" "$corpus"
