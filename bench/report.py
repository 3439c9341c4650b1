#!/usr/bin/python3
"""Runs the benchmark programs of a Release build and prints one table.

  report.py BUILD_DIR [--quick]

  start-up  qinglan to its first painted main window, against a bare Qt program with
            one Chinese label; medians of alternating runs (QINGLAN_QUIT_AFTER_PAINT=1).
  memory    peak RSS of qinglan with every built calculator open (QINGLAN_OPEN_ALL=1)
            against the bare program.
  compute   every built calculator's compute with its defaults, sheet included
            (Google Benchmark medians).
  batch     qinglan-cli batch on footing cases with varied inputs, on one core.

--quick runs each part briefly, so that CI keeps the programs building and running; its
figures are rough. No figure is asserted: the table is for reading.
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET_STARTUP_RATIO = 1.3
TARGET_MEMORY_EXTRA_MIB = 20.0
TARGET_COMPUTE_US = 100.0
TARGET_BATCH_PER_S = 10000.0
MAIN_WINDOW_SIZE = "777x636"  # the size qinglan's main window opens with


def run_measured(argv, env, stdout=subprocess.DEVNULL, stdin=None):
    """Wall time (s) and peak resident set (MiB) of one run."""
    with tempfile.TemporaryFile() as errfile:
        start = time.perf_counter()
        proc = subprocess.Popen(argv, env=env, stdout=stdout, stdin=stdin, stderr=errfile)
        _, status, usage = os.wait4(proc.pid, 0)
        elapsed = time.perf_counter() - start
        code = os.waitstatus_to_exitcode(status)
        proc.returncode = code
        errfile.seek(0)
        err = errfile.read().decode(errors="replace")
    if code != 0:
        raise SystemExit(f"bench: {' '.join(argv)} exited with {code}\n{err}")
    return elapsed, usage.ru_maxrss / 1024.0


def one_core_prefix():
    taskset = shutil.which("taskset")
    if not taskset:
        return [], "any core"
    cores = sorted(os.sched_getaffinity(0))
    return [taskset, "-c", str(cores[0])], f"core {cores[0]}"


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = sys.argv[1]
    quick = "--quick" in sys.argv[2:]

    qinglan = os.path.join(build, "src", "shell", "qinglan")
    bare = os.path.join(build, "bench", "qinglan_bare_window")
    cli = os.path.join(build, "qinglan-cli")
    compute = os.path.join(build, "bench", "qinglan_bench_compute")
    cases_tool = os.path.join(build, "bench", "qinglan_footing_cases")

    env = dict(os.environ)
    env["QT_QPA_PLATFORM"] = "offscreen"
    runtime = tempfile.mkdtemp(prefix="qinglan-bench-")
    os.chmod(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    env["QINGLAN_QUIT_AFTER_PAINT"] = "1"
    env.pop("QINGLAN_OPEN_ALL", None)
    env.pop("QINGLAN_OPEN", None)

    rows = []  # (measure, value, target, verdict)

    def verdict(ok):
        return "met" if ok else "NOT met"

    # --- start-up and memory --------------------------------------------------------
    has_gui = os.path.exists(qinglan) and os.path.exists(bare)
    if has_gui:
        runs = 3 if quick else 21
        for _ in range(1 if quick else 3):  # warm the caches of both
            run_measured([bare], env)
            run_measured([qinglan], env)
        # The bare program once more at the size the main window opens with: the part
        # of the difference that is only the larger window to paint.
        env_sized = dict(env)
        env_sized["QINGLAN_BARE_SIZE"] = MAIN_WINDOW_SIZE
        t_bare, t_sized, t_app, m_bare = [], [], [], []
        for _ in range(runs):
            t, m = run_measured([bare], env)
            t_bare.append(t)
            m_bare.append(m)
            t, _ = run_measured([qinglan], env)
            t_app.append(t)
            t_sized.append(run_measured([bare], env_sized)[0])
        mb, ma, ms = statistics.median(t_bare), statistics.median(t_app), statistics.median(t_sized)
        ratio = ma / mb
        rows.append((f"start-up to first paint, qinglan (median of {runs})", f"{ma * 1000:.1f} ms", "", ""))
        rows.append(("start-up to first paint, bare Qt + 中文 label", f"{mb * 1000:.1f} ms", "", ""))
        rows.append(("start-up ratio qinglan / bare", f"{ratio:.2f}×", f"≤ {TARGET_STARTUP_RATIO:.1f}×",
                     verdict(ratio <= TARGET_STARTUP_RATIO)))
        rows.append((f"  for reading: bare at {MAIN_WINDOW_SIZE.replace('x', '×')}, ratio qinglan / it",
                     f"{ms * 1000:.1f} ms, {ma / ms:.2f}×", "", ""))

        env_all = dict(env)
        env_all["QINGLAN_OPEN_ALL"] = "1"
        m_all = [run_measured([qinglan], env_all)[1] for _ in range(1 if quick else 5)]
        rss_all, rss_bare = statistics.median(m_all), statistics.median(m_bare)
        rows.append(("peak RSS, qinglan with every built calculator open", f"{rss_all:.1f} MiB", "", ""))
        rows.append(("peak RSS, bare Qt + 中文 label", f"{rss_bare:.1f} MiB", "", ""))
        rows.append(("peak RSS difference", f"{rss_all - rss_bare:+.1f} MiB", f"≤ +{TARGET_MEMORY_EXTRA_MIB:.0f} MiB",
                     verdict(rss_all - rss_bare <= TARGET_MEMORY_EXTRA_MIB)))
    else:
        rows.append(("start-up and memory", "not built (no GUI)", "", ""))

    # --- compute of every built calculator ---------------------------------------------
    reps = 3 if quick else 9
    args = [compute, "--benchmark_format=json", f"--benchmark_repetitions={reps}",
            "--benchmark_report_aggregates_only=true"]
    if quick:
        args.append("--benchmark_min_time=0.01")
    out = subprocess.run(args, env=env, check=True, capture_output=True, text=True).stdout
    medians = [(b["run_name"], b["real_time"], b["time_unit"], b.get("sheet_bytes", 0))
               for b in json.loads(out)["benchmarks"] if b.get("aggregate_name") == "median"]
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    for name, t, unit, sheet in medians:
        us = t * scale[unit]
        window = name.split("/", 1)[1]
        what = f"defaults + sheet ({sheet / 1024:.1f} KiB)" if sheet else "defaults (no sheet)"
        rows.append((f"compute {window}, {what}", f"{us:.1f} µs",
                     f"< {TARGET_COMPUTE_US:.0f} µs", verdict(us < TARGET_COMPUTE_US)))

    # --- qinglan-cli batch throughput ---------------------------------------------------
    n = 1000 if quick else 10000
    cases = os.path.join(build, "bench", f"footing-cases-{n}.jsonl")
    with open(cases, "w") as f:
        subprocess.run([cases_tool, str(n)], check=True, stdout=f)
    # Every case must give a result, not an error: checked once, untimed.
    with open(cases) as f:
        res = subprocess.run([cli, "batch", "-"], stdin=f, check=True, capture_output=True, text=True).stdout
    lines = res.splitlines()
    errors = sum(1 for l in lines if l.startswith('{"error"'))
    if len(lines) != n or errors:
        raise SystemExit(f"bench: batch gave {len(lines)} lines for {n} cases, {errors} errors")
    prefix, where = one_core_prefix()
    times = []
    for _ in range(1 if quick else 5):
        with open(cases) as f:
            times.append(run_measured(prefix + [cli, "batch", "-"], env, stdin=f)[0])
    rate = n / statistics.median(times)
    rows.append((f"qinglan-cli batch, {n:,} Form8 cases ({where})", f"{rate:,.0f} cases/s",
                 f"≥ {TARGET_BATCH_PER_S:,.0f} /s", verdict(rate >= TARGET_BATCH_PER_S)))

    shutil.rmtree(runtime, ignore_errors=True)

    # --- the table --------------------------------------------------------------------
    def wide(c):  # CJK and full-width characters take two columns
        o = ord(c)
        return (0x1100 <= o <= 0x115F or 0x2E80 <= o <= 0xA4CF or 0xAC00 <= o <= 0xD7A3 or
                0xF900 <= o <= 0xFAFF or 0xFE30 <= o <= 0xFE4F or 0xFF00 <= o <= 0xFF60 or 0xFFE0 <= o <= 0xFFE6)

    def width(s):
        return sum(2 if wide(c) else 1 for c in s)

    def pad(s, w):
        return s + " " * (w - width(s))

    head = ("measure", "value", "target", "")
    widths = [max(width(r[i]) for r in rows + [head]) for i in range(4)]
    title = "青岚工具箱 benchmark" + (" (quick: rough figures)" if quick else "") + \
        f" — Release, QT_QPA_PLATFORM=offscreen, {os.cpu_count()} cores"
    print(title)
    line = "  ".join(pad(h, w) for h, w in zip(head, widths)).rstrip()
    print(line)
    print("-" * width(line))
    for r in rows:
        print("  ".join(pad(c, w) for c, w in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main()
