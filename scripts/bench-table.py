#!/usr/bin/env python3
"""Turns build-bench/bench.csv into the Markdown table the README shows:
one row a screen (the higher of its idle and mouse-moving figures), then
start-up, memory and the Wizards' slowest moves."""
import csv
import sys

path = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench.csv"
screens, order, extra = {}, [], []
with open(path, newline="") as f:
    for r in csv.DictReader(f):
        if not r["input"]:
            extra.append((r["screen"], float(r["median_ms"])))
            continue
        s = r["screen"]
        if s not in screens:
            screens[s] = [0.0, 0.0, 0.0, 0.0]
            order.append(s)
        v = screens[s]
        v[0] = max(v[0], float(r["median_ms"]))
        v[1] = max(v[1], float(r["worst_ms"]))
        v[2] = max(v[2], float(r["first_pass_ms"]))
        v[3] = max(v[3], float(r["ratio_to_floor"]))
print("| screen | median ms | worst ms | first pass ms | median / floor |")
print("|---|---:|---:|---:|---:|")
for s in order:
    m, w, fp, q = screens[s]
    print(f"| {s} | {m:.2f} | {w:.2f} | {fp:.1f} | {q:.2f} |")
print()
names = {"start_to_first_present_ms": "start to first present, ms", "peak_memory_mib": "peak memory, MiB",
         "alpha_word_lookup_us": "letters game word lookup, microseconds"}
print("| figure | value |")
print("|---|---:|")
for k, v in extra:
    if k.startswith("wizard_"):
        label = "slowest Wizard move, " + k[len("wizard_"):-len("_slowest_ms")].replace("_", " ") + ", ms"
    else:
        label = names.get(k, k)
    print(f"| {label} | {v:.3f} |")
