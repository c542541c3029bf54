#!/usr/bin/env bash
# Benchmarks that compare: start-up with the default database against an
# empty start-up file, and a few workloads against each other.
# Usage: bench/run.sh path/to/ombrelix
set -euo pipefail
bin=$(realpath "${1:-build/ombrelix}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/full" "$work/empty"
cp "$bin" "$work/full/ombrelix"
cp "$(dirname "$bin")/ombrelix.omx" "$work/full/ombrelix.omx"
cp "$bin" "$work/empty/ombrelix"
: > "$work/empty/ombrelix.omx"

# Workloads, each a file of lines fed to standard input.
printf 'QUIT\n' > "$work/quit.in"
for i in $(seq 1 2000); do echo "($i + 1\\3) * 2^0.5 - SQRT($i)"; done > "$work/arith.in"
for i in $(seq 1 500); do echo "$i MILES PER HOUR = KILOMETERS PER HOUR"; done > "$work/units.in"
{ echo 'DEFINE SQ(X) = X^2'; echo 'INTEGRATE(SQ, 0, 1, 32768)'; } > "$work/integrate.in"

cases=(
  "start-up, default database|$work/full/ombrelix /Q < $work/quit.in"
  "start-up, empty start-up file|$work/empty/ombrelix /Q < $work/quit.in"
  "2000 arithmetic lines|$work/full/ombrelix /Q < $work/arith.in"
  "500 unit conversions|$work/full/ombrelix /Q < $work/units.in"
  "INTEGRATE with 32768 partitions|$work/full/ombrelix /Q < $work/integrate.in"
)

if command -v hyperfine >/dev/null 2>&1; then
  args=()
  for c in "${cases[@]}"; do args+=(-n "${c%%|*}" "${c#*|} > /dev/null"); done
  hyperfine -N --warmup 3 "${args[@]}" 2>/dev/null || hyperfine --warmup 3 "${args[@]}"
else
  echo "(hyperfine not installed: timing 20 runs of each with bash)"
  for c in "${cases[@]}"; do
    start=$(date +%s%N)
    for _ in $(seq 1 20); do bash -c "${c#*|} > /dev/null"; done
    end=$(date +%s%N)
    printf '%-36s %8.2f ms per run\n' "${c%%|*}" "$(echo "($end - $start) / 20000000" | bc -l)"
  done
fi
