#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each for a number of inputs.
# Usage: tests/fuzz/run-fuzz.sh [inputs per target, default 100000] [target...]
#   targets: server_reply config_file json_document module_parameters size_period_texts
#            changer_status test_list result_data (default: all). Not part of ctest; the ordinary build replays
#   each target's seeds (corpus/<target>/) as the ctest fuzz_<target>_seeds.
# KSM_FUZZ_BUILD_DIR picks the build folder (default /tmp/ksm-fuzz-build); KSM_JOBS the compile jobs.
set -euo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
src=${KSM_FUZZ_SOURCE_DIR:-$src}
build=${KSM_FUZZ_BUILD_DIR:-/tmp/ksm-fuzz-build}
runs=${1:-100000}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(server_reply config_file json_document module_parameters size_period_texts changer_status test_list
           result_data)
fi
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKSM_FUZZ=ON -DKSM_BUILD_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
build_targets=()
for t in "${targets[@]}"; do build_targets+=("fuzz_$t"); done
[[ " ${targets[*]} " == *" server_reply "* ]] && build_targets+=(fuzz_server_reply_seeds)
cmake --build "$build" -j "${KSM_JOBS:-$(nproc)}" --target "${build_targets[@]}"

# Full stacks on allocation: Qt is built without frame pointers, and a suppression names the Qt
# function a leak comes from. The leaks of code outside the project are the suite's list.
export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0:fast_unwind_on_malloc=0
export LSAN_OPTIONS="suppressions=$src/cmake/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
for t in "${targets[@]}"; do
  # Inputs the fuzzer finds go to a working copy, so the seeds in the repository stay small.
  corpus="$build/fuzz-corpus/$t"
  mkdir -p "$corpus" "$build/fuzz-artifacts/$t"
  extra=()
  if [ -f "$src/tests/fuzz/$t.dict" ]; then
    extra=(-dict="$src/tests/fuzz/$t.dict")
  fi
  if [ "$t" = server_reply ]; then
    "$build/tests/fuzz/fuzz_server_reply_seeds" "$corpus"
  else
    cp -n "$src/tests/fuzz/corpus/$t/"* "$corpus/"
  fi
  echo "== fuzz_$t: $runs inputs"
  # Room for the nested seeds (a reply tree of 20,000 levels, a listing of 100,000): a shorter
  # cap would cut them short of their depth.
  "$build/tests/fuzz/fuzz_$t" -runs="$runs" -max_len=262144 -rss_limit_mb=2048 -malloc_limit_mb=512 \
    -timeout=10 "${extra[@]}" -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t/" "$corpus"
done
