#!/usr/bin/env python3
"""Runs the opening benchmarks and prints opening and info against inflating the same stream.

Usage: bench/open_ratios.py [BUILD_DIR]   (default: build)

bench_io_layout times LoadLayout beside zlib inflating the same stream into a reused buffer, and
beside the same inflating done the loader's way (raw deflate in zlib, libdeflate's Adler-32);
bench_cli_info times veltrano-cli info beside zcat on the same deflate data, beside a program
that only inflates the layout file's stream (bench/tools/inflate_stream.cpp), and beside the
in-process inflating. Each program runs its benchmarks five times, interleaved in random order, so
a change of the machine's load falls on all alike. For each benchmark it prints the median wall
and CPU time over the repetitions with their spread (fastest to slowest) and the minor page
faults; then each ratio of medians with its range over all pairs of repetitions. The CPU time of
a started program is its own (user and system), as the kernel counts it.
"""
import json
import os
import statistics
import subprocess
import sys
import tempfile

build = sys.argv[1] if len(sys.argv) > 1 else "build"


def run(binary, pattern):
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "runs.json")
        subprocess.run([os.path.join(build, "bench", binary), "--benchmark_filter=" + pattern,
                        "--benchmark_repetitions=5",
                        "--benchmark_enable_random_interleaving=true",
                        "--benchmark_out=" + out, "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL)
        runs = json.load(open(out))["benchmarks"]
    results = {}
    for r in runs:
        if r.get("run_type") != "iteration":
            continue
        name = r["run_name"].split("/")[0].removeprefix("BM_")
        cpu = r.get("child_cpu_ms", r["cpu_time"])
        entry = results.setdefault(name, {"wall": [], "cpu": [], "faults": []})
        entry["wall"].append(r["real_time"])
        entry["cpu"].append(cpu)
        entry["faults"].append(r.get("minor_faults", float("nan")))
    return results


def show(results):
    print(f"{'benchmark':20} {'wall ms':>8} {'spread':>15} {'cpu ms':>8} {'spread':>15} "
          f"{'minor faults':>12}")
    for name, e in results.items():
        print(f"{name:20} {statistics.median(e['wall']):8.1f} "
              f"{min(e['wall']):7.1f}-{max(e['wall']):<7.1f} {statistics.median(e['cpu']):8.1f} "
              f"{min(e['cpu']):7.1f}-{max(e['cpu']):<7.1f} {statistics.median(e['faults']):12.0f}")


def ratio(results, top, bottom):
    for kind in ("wall", "cpu"):
        a, b = results[top][kind], results[bottom][kind]
        print(f"{top + ' / ' + bottom:38} {kind:4} {statistics.median(a) / statistics.median(b):5.2f}"
              f"  range {min(a) / max(b):.2f}-{max(a) / min(b):.2f}")


opening = run("bench_io_layout", "LoadLayout|ZlibInflate|RawInflateFastCheck")
show(opening)
ratio(opening, "LoadLayout", "ZlibInflate")
ratio(opening, "LoadLayout", "RawInflateFastCheck")
ratio(opening, "RawInflateFastCheck", "ZlibInflate")
print()
info = run("bench_cli_info", ".")
show(info)
ratio(info, "CliInfo", "Zcat")
ratio(info, "CliInfo", "InflateProgram")
ratio(info, "CliInfo", "ZlibInflate")
ratio(info, "Zcat", "ZlibInflate")
ratio(info, "InflateProgram", "ZlibInflate")
