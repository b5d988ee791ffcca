#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build for the given seconds, all at once:
# every one, or those named after the seconds. Each is seeded from
# tests/fuzz/corpus/<name>/, which stays as committed: libFuzzer writes new
# inputs into the first folder it is given, <build>/fuzz-corpus/<name>/.
# Fails on any finding, printing its log; a crashing input is kept as
# <build>/fuzz-artifacts/<name>-crash-*.
#
#   tools/run-fuzz.sh build-fuzz 30
#   tools/run-fuzz.sh build-fuzz 60 script save
set -uo pipefail
build=${1:?usage: run-fuzz.sh BUILD SECONDS [TARGET...]}
seconds=${2:-30}
shift 2 2>/dev/null || shift $#
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$build/fuzz-artifacts" "$build/fuzz-logs"
built=()
for exe in "$build"/tests/fuzz_*; do
  [[ -f "$exe" && -x "$exe" ]] && built+=("$exe")
done
if [[ ${#built[@]} -eq 0 ]]; then
  echo "no fuzz targets in $build/tests (run make fuzz)" >&2
  exit 2
fi
exes=("${built[@]}")
if [[ $# -gt 0 ]]; then
  exes=()
  for name in "$@"; do
    if [[ ! -f "$build/tests/fuzz_$name" || ! -x "$build/tests/fuzz_$name" ]]; then
      echo "no fuzz target '$name' in $build/tests (the targets:$(printf ' %s' "${built[@]##*/fuzz_}"))" >&2
      exit 2
    fi
    exes+=("$build/tests/fuzz_$name")
  done
fi
pids=()
names=()
for exe in "${exes[@]}"; do
  name=${exe##*/fuzz_}
  mkdir -p "$build/fuzz-corpus/$name"
  "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$name-" \
    "$build/fuzz-corpus/$name" "$root/tests/fuzz/corpus/$name" > "$build/fuzz-logs/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
passed=0
found=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/fuzz-logs/${names[$i]}.log" | grep -o '[0-9]*$')
    echo "fuzz ${names[$i]}: no finding in ${seconds} s (${runs:-?} inputs)"
    passed=$((passed + 1))
  else
    echo "fuzz ${names[$i]}: FINDING" >&2
    tail -60 "$build/fuzz-logs/${names[$i]}.log" >&2
    failed=1
    found=$((found + 1))
  fi
done
echo "fuzz: ${passed} passed, ${found} failed"
exit $failed
