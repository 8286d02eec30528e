#!/usr/bin/env python3
"""Measures the picker against bare Win32 programs under one Wine and one Xvfb, and says
which of the team's speed and memory targets the figures meet. Run by bench/run.sh."""

import argparse
import os
import sys

from clicks import ClickBench
from layout import Layout
from soak import Soak
from startup import settled_client, time_start
from stats import median_difference_interval, mib, ms, summary
from wine_session import Program, Session
from xdisplay import Display

STARTUP_RATIO = 1.05
WORKING_SET_ALLOWANCE = 1.5 * 1048576
PRIVATE_GROWTH_ALLOWANCE = 64 * 1024


def verdict(met):
    return "met" if met else "MISSED"


def bench_startup(display, session, programs, starts):
    picker, bare = programs
    settled = {program.name: settled_client(display, session, program) for program in programs}
    times = {program.name: [] for program in programs}
    for run in range(starts):
        # Alternate which goes first, so that drift in the machine's load falls on both.
        for program in programs if run % 2 == 0 else reversed(programs):
            rect, pixels, _ = settled[program.name]
            times[program.name].append(time_start(display, session, program, rect, pixels))
    a, b = summary(times[picker.name]), summary(times[bare.name])
    print(f"\nStart to first complete paint, {starts} cold starts each (screenshots at {display.name}):")
    print(f"{'':8}{picker.name:>14}{bare.name:>14}{'ratio':>9}")
    for key in ("median", "min", "max"):
        print(f"{key:8}{ms(a[key]):>14}{ms(b[key]):>14}{a[key] / b[key]:9.3f}")
    ratio = a["median"] / b["median"]
    print(f"target: median ratio <= {STARTUP_RATIO}: {ratio:.3f}, {verdict(ratio <= STARTUP_RATIO)}")
    working = {name: settled[name][2]["peakWorkingSet"] for name in settled}
    print(f"peak working set once shown: {picker.name} {mib(working[picker.name])}, "
          f"{bare.name} {mib(working[bare.name])}, difference {mib(working[picker.name] - working[bare.name])}")
    met = working[picker.name] <= working[bare.name] + WORKING_SET_ALLOWANCE
    print(f"target: within {bare.name}'s + {mib(WORKING_SET_ALLOWANCE).strip()}: {verdict(met)}")
    return working[bare.name]


def bench_clicks(display, session, programs, layout, clicks, bare_window_set):
    results = {}
    for program in programs:
        bench = ClickBench(display, session, program, layout, layout.symbols)
        times = bench.run(clicks)
        results[program.name] = (times, bench.close())
    (picker, (a, a_info)), (bare, (b, b_info)) = results.items()
    sa, sb = summary(a), summary(b)
    print(f"\nClick to the field showing the new text, {clicks} real clicks each:")
    print(f"{'':8}{picker:>14}{bare:>14}")
    for key in ("median", "min", "max"):
        print(f"{key:8}{ms(sa[key]):>14}{ms(sb[key]):>14}")
    low, high = median_difference_interval(a, b)
    # Met unless the picker is measurably slower; measurably faster meets it too.
    no_slower = low <= 0
    print(f"median difference {ms(sa['median'] - sb['median']).strip()}, 95% interval "
          f"[{ms(low).strip()}, {ms(high).strip()}]")
    print(f"target: not slower than {bare} beyond the noise: {verdict(no_slower)}")
    print(f"peak working set after the clicks: {picker} {mib(a_info['peakWorkingSet'])}, "
          f"{bare} {mib(b_info['peakWorkingSet'])}")
    if bare_window_set:
        met = a_info["peakWorkingSet"] <= bare_window_set + WORKING_SET_ALLOWANCE
        print(f"target: {picker} within the bare window's + {mib(WORKING_SET_ALLOWANCE).strip()} "
              f"after clicks too: {verdict(met)}")


def bench_soak(display, session, picker, layout, clicks):
    first, last, checks = Soak(display, session, picker, layout).run(clicks)
    print(f"\nSoak: {clicks} real clicks in a mixed order (symbols, copy, spaces, editor):")
    print(f"{'':16}{'after 100':>14}{f'after {clicks}':>14}")
    for key, label in (("user", "USER objects"), ("gdi", "GDI objects")):
        print(f"{label:16}{first[key]:>14}{last[key]:>14}")
    print(f"{'private bytes':16}{mib(first['privateBytes']):>14}{mib(last['privateBytes']):>14}")
    print(f"{'working set':16}{mib(first['workingSet']):>14}{mib(last['workingSet']):>14}")
    flat = (first["user"] == last["user"] and first["gdi"] == last["gdi"] and
            last["privateBytes"] - first["privateBytes"] <= PRIVATE_GROWTH_ALLOWANCE)
    print(f"(USER and GDI counts: {'GetGuiResources' if first['guiCounts'] == 'system' else 'counted by the probe'})")
    print(f"target: flat (equal counts, private bytes within +{PRIVATE_GROWTH_ALLOWANCE // 1024} KiB): {verdict(flat)}")
    print("checks: " + ", ".join(f"{name} {'right' if ok else 'WRONG'}" for name, ok in checks.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--prefix", default=os.environ.get("BENCH_WINEPREFIX"),
                        required=not os.environ.get("BENCH_WINEPREFIX"),
                        help="the Wine prefix to run in, never the tests' own (default $BENCH_WINEPREFIX)")
    parser.add_argument("--picker", required=True)
    parser.add_argument("--bare-window", required=True)
    parser.add_argument("--bare-edit", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--resources", required=True, help="the folder holding Form1.form")
    parser.add_argument("--starts", type=int, default=20, help="cold starts of each program")
    parser.add_argument("--clicks", type=int, default=1000, help="timed clicks on each program")
    parser.add_argument("--soak", type=int, default=10000, help="clicks of the soak")
    parser.add_argument("--only", choices=("startup", "clicks", "soak"), action="append",
                        help="run only these parts (repeatable)")
    args = parser.parse_args()
    parts = args.only or ["startup", "clicks", "soak"]

    picker = Program("picker", args.picker, "FormsRuntimeWindow")
    bare_window = Program("bare window", args.bare_window, "BareWindow")
    bare_edit = Program("bare EDIT", args.bare_edit, "BareEdit")
    layout = Layout(args.resources)
    display = Display()
    session = Session(display, args.prefix, args.probe)
    try:
        bare_window_set = None
        if "startup" in parts:
            bare_window_set = bench_startup(display, session, (picker, bare_window), args.starts)
        if "clicks" in parts:
            bench_clicks(display, session, (picker, bare_edit), layout, args.clicks, bare_window_set)
        if "soak" in parts:
            bench_soak(display, session, picker, layout, args.soak)
    finally:
        session.close()
        display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
