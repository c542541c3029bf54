# Sourced by bench/run: the engine as a library. Lines per second through
# the C interface against the program on the conversions of job 2, and the
# Python module against pint on the same 10,000 conversions (times inside
# one process, medians of five rounds).
build=$(dirname "$bin")
cc -O2 -I "$here/../src" -o "$work/cbench" "$here/cbench.c" "$build/libombrelix.a" -lstdc++ -lm
"$work/cbench" "$work/conv.in" > "$work/conv.cout"
cmp -s "$work/conv.cout" <(sed -e 's/^>//' -e '/^$/d' "$work/conv.out") \
  || fail "job 7: the C interface gives other results than the program"

echo; echo "== 7. 10,000 conversions through the C interface"
bench "$work/j7.json" --warmup 1 --min-runs 15 --max-runs 40 \
  -n "C interface" "$(q "$work/cbench") $(q "$work/conv.in")" \
  -n ombrelix "$ob /Q < $(q "$work/conv.in")"
mapfile -t j7 < <(medians "$work/j7.json")
lps() { awk -v t="$1" 'BEGIN { printf "%.0f lines/s", 10000 / t }'; }
row "7. 10,000 conversions, C interface / the program" "$(lps "${j7[0]}")" "$(lps "${j7[1]}")" "$(ratio "${j7[0]}" "${j7[1]}")" ""

# The same conversions for pint, in GNU units' names (which pint reads, but
# for its spelling of the British thermal unit).
awk '{ amount = $1; split(substr($0, length($1) + 2), hw, " = "); print amount "|" hw[1] "|" hw[2] }' \
  "$work/conv.in" > "$work/py.ours"
awk 'NR % 2 == 1 { split($0, a, " "); amount = a[1]; have = substr($0, length(amount) + 2); next }
     { want = $0; if (have == "btu") have = "Btu"; print amount "|" have "|" want }' \
  "$work/conv.units" > "$work/py.pint"
echo; echo "== 8. 10,000 conversions in Python: the module against pint"
read -r py_ours py_pint < <(PYTHONPATH="$build/python" /usr/bin/python3 "$here/python.py" "$work/py.ours" "$work/py.pint") \
  || fail "job 8: the Python bench did not run"
echo "ombrelix module $(ms "$py_ours"), pint $(ms "$py_pint")"
row "8. 10,000 conversions in Python, ombrelix module / pint" "$(ms "$py_ours")" "$(ms "$py_pint")" "$(ratio "$py_ours" "$py_pint")" ""
