#!/usr/bin/env bash
# Runs one fuzz target for SECONDS over its seeds and corpus, and prints one line:
# the target's executions per second and libFuzzer's coverage figures.
#   run_target.sh BINARY NAME SECONDS WORKDIR SEEDS [CORPUS]
# New inputs go to CORPUS when given (./run fuzz keeps them in fuzz/corpus/NAME),
# else to WORKDIR/corpus, emptied first (a replay adds nothing anywhere). A replay
# mutates from a fixed seed, so that two runs over the same build try the same
# inputs (a slower machine the first of them): the tests fail for a fault of the
# code, never for the luck of the draw; ./run fuzz draws afresh each time. Crash,
# leak and timeout inputs are kept in WORKDIR; the whole log is WORKDIR/fuzz.log.
set -euo pipefail
binary=$1 name=$2 seconds=$3 workdir=$4 seeds=$5 corpus=${6:-}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$workdir"
replay_seed=()
if [ -z "$corpus" ]; then
  corpus="$workdir/corpus"
  rm -rf "$corpus"
  replay_seed=(-seed=1)
fi
mkdir -p "$corpus"
dirs=("$corpus")
for d in "$here/corpus/$name" "$here/seeds/$name" "$seeds/$name"; do
  [ -d "$d" ] && [ "$(cd "$d" && pwd)" != "$(cd "$corpus" && pwd)" ] && dirs+=("$d")
done
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$workdir/" "${replay_seed[@]}")
[ -f "$here/$name.dict" ] && options+=(-dict="$here/$name.dict")
# The options of the asan preset (CMakePresets.json), for ./run fuzz, which runs
# the targets outside ctest.
export ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$here/../deps/sanitizers/lsan.supp:print_suppressions=0
log="$workdir/fuzz.log"
status=0
"$binary" "${options[@]}" "${dirs[@]}" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
  tail -n 60 "$log"
  echo "$name: FAILED (exit status $status); log $log, inputs in $workdir" >&2
  exit 1
fi
done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)
execs=$(sed -n 's/^stat::average_exec_per_sec:[[:space:]]*//p' "$log" | tail -n 1)
cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$done_line")
ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$done_line")
units=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$done_line")
echo "$name: ${seconds}s, ${execs:-?} exec/s, cov: ${cov:-?}, ft: ${ft:-?}, corpus ${units:-?} inputs"
