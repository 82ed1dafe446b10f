#!/usr/bin/env bash
# Installs, builds the fuzz targets of tests/fuzz/ with clang and libFuzzer
# into build-fuzz/ and runs each for a fixed time, from its corpus in
# tests/fuzz/corpus/<target>/ (every input there runs first).
#
#   bash scripts/fuzz.sh [seconds per target, default 25] [target...]
#
# New inputs go to build-fuzz/fuzz-work/<target>/new/, never into the
# repository. An input that crashes is left there as crash-*; it goes into
# the target's corpus with the fix, as a regression case.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-25}
shift $(($# > 0 ? 1 : 0))
build=$top/build-fuzz
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DHANASO_FUZZ=ON -DHANASO_BENCH=OFF -DHANASO_QT=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target hanaso_fuzzers

export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/tests/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi

failed=()
for target in "${targets[@]}"; do
  work=$build/fuzz-work/$target
  rm -rf "$work"
  mkdir -p "$work/new"
  corpus=()
  [ -d "$top/tests/fuzz/corpus/$target" ] && corpus=("$top/tests/fuzz/corpus/$target")
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/new" "${corpus[@]}" >"$work/log" 2>&1; then
    echo "fuzz_$target: $(grep -m1 -E '^Done [0-9]+ runs' "$work/log")"
  else
    echo "fuzz_$target: FAILED, input and log in $work/" >&2
    tail -n 60 "$work/log" >&2
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets that failed: ${failed[*]}" >&2; exit 1; }
