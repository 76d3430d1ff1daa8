#!/usr/bin/env bash
# run.sh PROGRAM RUNS: tries the same RUNS inputs every time. With FUZZ_SECONDS it searches for that long instead, from
# a random seed, and goes on from what earlier searches found. Failing inputs stay beside the program.
set -euo pipefail
seeds="$(dirname "$0")/corpus/$(basename "$1" Fuzzer)"
arguments=(-timeout=25 -artifact_prefix="$1." -verbosity=0 -print_funcs=0 -print_final_stats=1)
[ ! -f "$seeds.dict" ] || arguments+=(-dict="$seeds.dict")
if [ -n "${FUZZ_SECONDS:-}" ]; then
    found=$1.corpus
    arguments+=(-max_total_time="$FUZZ_SECONDS")
else
    found=$1.brief
    rm -rf "$found"
    # Compared values, which can be addresses or times, and the order of a folder's files stay out of the mutations.
    arguments+=(-seed=1 -runs="$2" -reload=0 -use_cmp=0 -use_memmem=0)
    # This schedule is quicker, but favours the newest inputs so much that a long search would never return to a seed.
    arguments+=(-entropic=0)
fi
mkdir -p "$found"
inputs=$(printf '%s\n' "$seeds"/* | LC_ALL=C sort | paste -sd,)
# Recording who allocated takes a fifth of the time. Given a failing input by hand, the program shows whole stacks.
export ASAN_OPTIONS=malloc_context_size=2:quarantine_size_mb=64
exec "$1" "${arguments[@]}" -seed_inputs="$inputs" "$found"
