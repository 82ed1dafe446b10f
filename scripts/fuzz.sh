#!/usr/bin/env bash
# Installs, builds the fuzz targets of tests/fuzz/ in the instrumented build
# of scripts/instrumented.sh (build-asan/) and runs each for a fixed time, from its corpus in
# tests/fuzz/corpus/<target>/ (every input there runs first), side by side,
# as many at a time as the machine has cores.
#
#   bash scripts/fuzz.sh [seconds per target] [target...]
#
# The default gives every target 25 s on a machine of eight cores and less
# on fewer (5 s at least), so that the whole run takes about the same time.
#
# A target's own libFuzzer options (an input length that reaches its caps,
# a dictionary) are in tests/fuzz/options/<target>.options, one a line; a
# dictionary named there lies beside it.
#
# New inputs go to build-asan/fuzz-work/<target>/new/, never into the
# repository. An input that crashes is left there as crash-*; it goes into
# the target's corpus with the fix, as a regression case.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
default_seconds=$(($(nproc) * 25 / 8))
[ "$default_seconds" -le 25 ] || default_seconds=25
[ "$default_seconds" -ge 5 ] || default_seconds=5
seconds=${1:-$default_seconds}
shift $(($# > 0 ? 1 : 0))
source "$top/scripts/instrumented.sh"
source "$top/scripts/compiler_cache.sh"
build=$top/$instrumented_folder
bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$build" -G Ninja "${instrumented_options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target hanaso_fuzzers

export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp"
# An input that ends holding more than it started with is checked for leaks,
# and the check walks every chunk the allocator holds, freed ones waiting in
# quarantine included: the default 256 MB quarantine made those checks cost
# 120-320 ms each. A small one keeps them short; a use after free within an
# input is still caught. Every allocation and free records its caller's
# stack: ten frames name the callers past the library's own, a third of the
# default's unwinding. A crash's own stack is whole, and its input replays
# with the defaults.
export ASAN_OPTIONS="quarantine_size_mb=10:malloc_context_size=10"
export UBSAN_OPTIONS=print_stacktrace=1
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for program in "$build"/tests/fuzz/fuzz_*; do targets+=("${program##*/fuzz_}"); done
fi

# The options of a target's file, without comments and blank lines.
target_options() {
  local file=$top/tests/fuzz/options/$1.options
  [ -f "$file" ] || return 0
  sed -e '/^#/d' -e '/^[[:space:]]*$/d' -e "s|^-dict=|-dict=$top/tests/fuzz/options/|" "$file"
}

# Runs one target; its verdict is its exit status, its log stays in its work folder.
run_target() {
  local target=$1 work=$build/fuzz-work/$1
  rm -rf "$work"
  mkdir -p "$work/new"
  local corpus=() options=()
  [ -d "$top/tests/fuzz/corpus/$target" ] && corpus=("$top/tests/fuzz/corpus/$target")
  mapfile -t options < <(target_options "$target")
  if "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 "${options[@]}" \
    -artifact_prefix="$work/" "$work/new" "${corpus[@]}" >"$work/log" 2>&1; then
    echo "fuzz_$target: $(grep -m1 -E '^Done [0-9]+ runs' "$work/log")"
  else
    echo "fuzz_$target: FAILED, input and log in $work/" >&2
    tail -n 60 "$work/log" >&2
    return 1
  fi
}

# The targets run side by side, one per core, each for the same seconds.
running=0
failed=()
declare -A pids=()
for target in "${targets[@]}"; do
  if [ "$running" -ge "$(nproc)" ]; then
    wait -n -p done_pid || failed+=("${pids[$done_pid]}")
    running=$((running - 1))
  fi
  run_target "$target" &
  pids[$!]=$target
  running=$((running + 1))
done
while [ "$running" -gt 0 ]; do
  wait -n -p done_pid || failed+=("${pids[$done_pid]}")
  running=$((running - 1))
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets that failed: ${failed[*]}" >&2; exit 1; }
