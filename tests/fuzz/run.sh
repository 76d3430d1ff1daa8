#!/usr/bin/env bash
# Runs one fuzzer for FUZZ_SECONDS. What it finds, failing inputs too, stays beside the program.
set -euo pipefail
seeds="$(dirname "$0")/corpus/$(basename "$1" Fuzzer)"
mkdir -p "$1.corpus"
arguments=(-max_total_time="${FUZZ_SECONDS:-20}" -timeout=25 -artifact_prefix="$1." -verbosity=0 "$1.corpus")
[ ! -d "$seeds" ] || arguments+=("$seeds")
[ ! -f "$seeds.dict" ] || arguments+=(-dict="$seeds.dict")
exec setarch --addr-no-randomize "$1" "${arguments[@]}"
