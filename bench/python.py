# Times 10,000 conversions in one process, through the Ombrelix module or
# through pint, and checks that both give the same values.
# Usage: python.py OMBRELIX_LINES PINT_LINES   (each "amount|have|want")
import statistics
import sys
import time

import ombrelix
import pint


def read(path):
    with open(path) as f:
        return [line.rstrip("\n").split("|") for line in f]


def timed(run, rounds=5):
    times, values = [], None
    for _ in range(rounds):
        start = time.perf_counter()
        values = run()
        times.append(time.perf_counter() - start)
    return statistics.median(times), values


ours, theirs = read(sys.argv[1]), read(sys.argv[2])
engine = ombrelix.Engine()
lines = [f"{a} {have} = {want}" for a, have, want in ours]
registry = pint.UnitRegistry()
quantity = registry.Quantity
t_ours, v_ours = timed(lambda: [engine.line(line).value for line in lines])
t_pint, v_pint = timed(lambda: [quantity(float(a), have).to(want).magnitude for a, have, want in theirs])
bad = sum(1 for x, y in zip(v_ours, v_pint) if abs(x - y) > 2e-5 * abs(y) + 1e-9)
if bad or len(v_ours) != len(v_pint):
    sys.exit(f"python bench: {bad} of {len(v_pint)} conversions differ from pint")
print(f"{t_ours:.6f} {t_pint:.6f}")
