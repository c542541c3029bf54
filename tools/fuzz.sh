#!/usr/bin/env bash
# Runs the two libFuzzer targets of a fuzz build, each for FUZZTIME seconds
# (FUZZJOBS processes side by side), on corpora seeded from the transcript
# tests and the definitions files of the tree, with a dictionary of the
# command words and unit names. Usage: tools/fuzz.sh BUILDDIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
time=${FUZZTIME:-60}
jobs=${FUZZJOBS:-1}
build=$(cd "$1" && pwd)
work=$build/fuzz
mkdir -p "$work/seed-doline" "$work/seed-load" "$work/corpus-doline" "$work/corpus-load" "$work/artifacts"

# Seeds: the stdin block of every transcript case, with the runner's
# escapes for blanks, tabs and backslashes undone; the load fuzzer also gets
# every definitions file.
for t in tests/transcripts/*.t; do
  awk -v dir="$work/seed-doline" -v base="$(basename "$t" .t)" '
    function flush() { if (n) { f = dir "/" base "-" k; printf "%s", text > f; close(f) } n = 0; text = "" }
    /^=== / { flush(); k++; inblock = 0; next }
    /^(stdout:|stderr:|status:|after:)/ { flush(); inblock = 0; next }
    /^stdin:$/ { inblock = 1; next }
    inblock { line = $0; gsub(/\\s/, " ", line); gsub(/\\t/, "\t", line); gsub(/\\\\/, "\\", line); text = text line "\n"; n++ }
    END { flush() }' "$t"
done
cp "$work"/seed-doline/* "$work/seed-load/"
for f in tests/transcripts/fixtures/*.omx data/ombrelix.omx; do cp "$f" "$work/seed-load/$(basename "$f")"; done

# The dictionary: commands, operators, literal forms, prefixes, and the
# names the start-up file declares.
{
  for w in DIMENSION UNIT LET DEFINE FRACTION LIST FACTOR DELETE SAVE LOAD INFO HELP "?" SYSTEM QUIT BASE TRACE \
           "SAVE ALL " IMPROPER MIXED VARIABLES FUNCTIONS ON OFF PREVIOUS "<NULL>" " = " " := " PER "^" \
           AND OR NOT MOD "&&" "||" "!" "~" "\\" 0D 0x 0b 1E999 E-308 -0.0 2.0 "1/3" "(" ")" "," ";" \
           EXP LN LOG SQRT FACT SIN COS TAN ARCSIN ARCCOS ARCTAN INTEGRATE DERIVATIVE \
           ABS ROUND FLOOR CEIL MIN MAX SEARCH "?? " SCALE CELSIUS FAHRENHEIT DEGC DEGF "~/" \
           KILO MEGA MILLI MICRO NANO CENTI SYMBOL PREFIXED km mW MW kWh "km/h" "m/s^2" mHz ohm; do
    printf '"%s"\n' "${w//\\/\\\\}"
  done
  awk 'toupper($1) == "UNIT" || toupper($1) == "DIMENSION" { print "\"" toupper($2) "\"" }' data/ombrelix.omx | sort -u
} > "$work/words.dict"

# Allocation stacks a few frames deep are enough and much faster.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=4}
status=0
for target in doline load; do
  echo "== ${target}_fuzz for ${time}s, $jobs job(s)"
  args=(-max_total_time="$time" -dict="$work/words.dict" -timeout=20 -rss_limit_mb=2560 -max_len=4096
        -artifact_prefix="$work/artifacts/$target-" -print_final_stats=1)
  # With several processes, a finding is kept and the run goes on.
  if [ "$jobs" -gt 1 ]; then args+=(-fork="$jobs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1); fi
  "$build/tests/fuzz/${target}_fuzz" "${args[@]}" "$work/corpus-$target" "$work/seed-$target" || status=1
done
exit $status
