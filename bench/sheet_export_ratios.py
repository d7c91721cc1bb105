#!/usr/bin/env python3
"""Runs bench_cli_sheet_export and prints how long writing PNG and PDF takes against BMP.

Usage: bench/sheet_export_ratios.py [build/bench/bench_cli_sheet_export]

The repetitions of all formats run interleaved in random order, so a change of the machine's
load during the run falls on every format alike. For each resolution and format it prints the
median wall time over the repetitions, their spread (fastest to slowest), the file size, and the
ratio of the median to BMP's with the range of the ratio over all pairs of repetitions.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

binary = sys.argv[1] if len(sys.argv) > 1 else "build/bench/bench_cli_sheet_export"
with tempfile.TemporaryDirectory() as folder:
    out = os.path.join(folder, "runs.json")
    subprocess.run([binary, "--benchmark_enable_random_interleaving=true",
                    "--benchmark_out=" + out, "--benchmark_out_format=json"],
                   check=True, stdout=subprocess.DEVNULL)
    runs = json.load(open(out))["benchmarks"]

times, sizes = {}, {}
for run in runs:
    if run.get("run_type") != "iteration":
        continue
    dpi, fmt = run["label"].split(" dpi ")
    times.setdefault((int(dpi), fmt), []).append(run["real_time"])
    sizes[(int(dpi), fmt)] = run["bytes"]

print(f"{'dpi':>5} {'format':6} {'median ms':>10} {'spread ms':>15} {'bytes':>10} "
      f"{'x BMP':>6} {'range':>13}")
for (dpi, fmt), values in sorted(times.items(), key=lambda item: (item[0][0], item[0][1] != "bmp")):
    bmp = times[(dpi, "bmp")]
    ratio = statistics.median(values) / statistics.median(bmp)
    low, high = min(values) / max(bmp), max(values) / min(bmp)
    spread = "" if fmt == "bmp" else f"{low:>6.2f}-{high:<6.2f}"
    print(f"{dpi:>5} {fmt:6} {statistics.median(values):>10.1f} "
          f"{min(values):>7.1f}-{max(values):<7.1f} {sizes[(dpi, fmt)]:>10.0f} "
          f"{ratio:>6.2f} {spread}")
