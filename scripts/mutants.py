#!/usr/bin/env python3
"""Mutation testing: plants one small fault at a time into the sources, builds, runs the tests
that cover the file, and reports each fault that no test catches (a survivor)."""

import argparse
import fnmatch
import os
import queue
import random
import signal
import subprocess
import sys
import threading
import time
from collections import Counter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mutation.operators import ALL_OPERATORS, Mutant, mutants_of  # noqa: E402
from mutation.planted import PlantedFiles  # noqa: E402
from mutation.selection import files_of, test_programs, touched_lines  # noqa: E402
from mutation.workspace import Processes, Stopped, Workspace  # noqa: E402

OUTCOMES = ("killed", "survived", "not compiled", "timed out")


def parse_args(argv):
    ap = argparse.ArgumentParser(
        prog="mutants.py", description=__doc__,
        epilog="Examples: mutants.py planner/engine/home.cpp; mutants.py planner/views --jobs 3; "
               "mutants.py --range main (the lines changed since main, uncommitted ones too)")
    ap.add_argument("paths", nargs="*", help="source files or folders, relative to the repository")
    ap.add_argument("--range", dest="git_range",
                    help="mutate only the lines this git range touches (e.g. main, HEAD~2..HEAD)")
    ap.add_argument("--jobs", type=int, default=1,
                    help="clones working at once, each with its own build folder (default 1)")
    ap.add_argument("--build-jobs", type=int, default=2, help="compile jobs per clone (default 2)")
    ap.add_argument("--first-clone", type=int, default=1,
                    help="number of the first clone (default 1), so that runs side by side each "
                         "use clones of their own")
    ap.add_argument("--workdir", default="build-mutants",
                    help="where the clones live, relative to the repository (default build-mutants)")
    ap.add_argument("--exclude", action="append", default=[], metavar="PATTERN",
                    help="leave out files matching this shell pattern (e.g. '*.hpp': a header "
                         "rebuilds every file that includes it); may be repeated")
    ap.add_argument("--operators", default=",".join(ALL_OPERATORS),
                    help="comma-separated subset of: " + ", ".join(ALL_OPERATORS))
    ap.add_argument("--max-per-file", type=int, help="at most this many mutants of each file, "
                    "drawn at random (see --seed)")
    ap.add_argument("--sample", type=float, help="a fraction (0-1] of the mutants, drawn at random")
    ap.add_argument("--seed", type=int, default=1, help="seed of the random draws (default 1)")
    ap.add_argument("--timeout", type=float,
                    help="seconds each test program may run (default: 5 times its unmutated "
                         "time, at least 60)")
    ap.add_argument("--confirm", choices=("ctest", "programs", "none"), default="ctest",
                    help="what runs on a mutant the mapped tests miss before it counts as a "
                         "survivor: the whole ctest (the default), every test program once, "
                         "which runs the same tests faster, or nothing")
    ap.add_argument("--report", help="also write the survivors and the summary to this file")
    ap.add_argument("--retry", metavar="REPORT",
                    help="only the mutants an earlier --report lists as survivors, to see "
                         "whether new tests kill them")
    ap.add_argument("--list", action="store_true", help="print the mutants and stop")
    args = ap.parse_args(argv)
    if not args.paths and not args.git_range:
        ap.error("name files or folders, or a --range")
    args.operators = tuple(o for o in args.operators.split(",") if o)
    unknown = set(args.operators) - set(ALL_OPERATORS)
    if unknown:
        ap.error("unknown operators: " + ", ".join(sorted(unknown)))
    if args.jobs < 1 or args.build_jobs < 1:
        ap.error("--jobs and --build-jobs are at least 1")
    if args.sample is not None and not 0 < args.sample <= 1:
        ap.error("--sample is a fraction above 0, at most 1")
    return args


def choose_mutants(repo, args) -> list[Mutant]:
    lines_by_file = touched_lines(repo, args.git_range) if args.git_range else None
    if args.paths:
        files = files_of(repo, args.paths)
        if lines_by_file is not None:
            files = [f for f in files if f in lines_by_file]
    else:
        files = sorted(lines_by_file)
    files = [f for f in files if not any(fnmatch.fnmatch(f, p) for p in args.exclude)]
    rng = random.Random(args.seed)
    chosen: list[Mutant] = []
    for f in files:
        with open(os.path.join(repo, f), encoding="utf-8", errors="surrogateescape") as fh:
            source = fh.read()
        lines = lines_by_file.get(f) if lines_by_file is not None else None
        found = mutants_of(f, source, lines, args.operators)
        if args.max_per_file is not None and len(found) > args.max_per_file:
            found = sorted(rng.sample(found, args.max_per_file), key=lambda m: m.start)
        chosen += found
    if args.retry:
        with open(args.retry, encoding="utf-8", errors="surrogateescape") as fh:
            listed = {row.rstrip("\n") for row in fh}
        chosen = [m for m in chosen if m.describe() in listed]
    if args.sample is not None:
        keep = max(1, round(len(chosen) * args.sample)) if chosen else 0
        picked = set(rng.sample(range(len(chosen)), keep))
        chosen = [m for i, m in enumerate(chosen) if i in picked]
    return chosen


class Run:
    """The shared state of the workers: the queue, the outcomes and the report."""

    def __init__(self, mutants, args, out):
        self.queue: queue.Queue = queue.Queue()
        # In random order, so that a run cut short has tried every file alike.
        for m in random.Random(args.seed).sample(mutants, len(mutants)):
            self.queue.put(m)
        self.total = len(mutants)
        self.done = 0
        self.counts = Counter()
        self.survivors: list[Mutant] = []
        self.lock = threading.Lock()
        self.planted = PlantedFiles()
        self.args = args
        self.out = out
        self.started = time.monotonic()

    def log(self, text):
        with self.lock:
            print(text, file=sys.stderr, flush=True)

    def record(self, m: Mutant, outcome: str):
        with self.lock:
            self.done += 1
            self.counts[outcome] += 1
            if outcome == "survived":
                self.survivors.append(m)
                print(m.describe(), flush=True)
                if self.out:
                    self.out.write(m.describe() + "\n")
                    self.out.flush()
            minutes = (time.monotonic() - self.started) / 60
            print(f"[{self.done}/{self.total} {minutes:.0f} min] {outcome}: {m.path}:{m.line} "
                  f"{m.operator}", file=sys.stderr, flush=True)

    def summary(self) -> str:
        parts = [f"{self.counts[o]} {o}" for o in OUTCOMES]
        left = self.total - self.done
        tail = f", {left} not run" if left else ""
        return f"mutants: {self.done} of {self.total} run: " + ", ".join(parts) + tail


def outcome_of(code: int | None) -> str:
    return "timed out" if code is None else "survived" if code == 0 else "killed"


def time_limit(ws: Workspace, program: str, args) -> float:
    return args.timeout or max(60.0, 5 * ws.baseline_seconds[program])


def test_mutant(ws: Workspace, m: Mutant, run: Run) -> str:
    args = run.args
    path = os.path.join(ws.folder, m.path)
    try:
        run.planted.plant(path, lambda original: m.apply(original.decode(
            "utf-8", errors="surrogateescape")).encode("utf-8", errors="surrogateescape"))
        written = os.stat(path).st_mtime
        programs = test_programs(m.path, ws.programs)
        built, _ = ws.build_targets(programs, timeout=1800)
        if built and m.path.endswith(".cpp") and not ws.compiled_since(m.path, written):
            # Not part of what the tests link (a program's main): does it compile at all?
            built, _ = ws.build_all(timeout=3600)
        if not built:
            return "not compiled"
        for program in programs:
            code, _ = ws.run_program(program, time_limit(ws, program, args))
            if code != 0:
                return outcome_of(code)
        if args.confirm == "none":
            return "survived"
        # ctest also runs the programs some tests start, so it needs the whole tree.
        built, _ = (ws.build_all(timeout=3600) if args.confirm == "ctest"
                    else ws.build_targets(ws.programs, timeout=1800))
        if not built:
            return "not compiled"
        if args.confirm == "ctest":
            each = args.timeout or max(60.0, 5 * max(ws.baseline_seconds.values()))
            return outcome_of(ws.run_ctest(each, timeout=3600))
        for program in ws.programs:
            if program not in programs:
                code, _ = ws.run_program(program, time_limit(ws, program, args))
                if code != 0:
                    return outcome_of(code)
        return "survived"
    finally:
        # A worker's own restore; after an interrupt the main thread's has come first.
        run.planted.restore(path)


def worker(ws: Workspace, run: Run, errors: list):
    try:
        ws.baseline(timeout=3600)
        while True:
            try:
                m = run.queue.get_nowait()
            except queue.Empty:
                return
            run.record(m, test_mutant(ws, m, run))
    except Stopped:
        return
    except BaseException as e:  # reported by the main thread
        errors.append(e)


STOPPING_SIGNALS = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


def wait_for(threads, received: list) -> bool:
    """Waits until the workers are done or a signal comes; True for a signal. The handler only
    notes the signal: an exception raised in the main thread while it joins a thread can leave
    the thread counted as ended while it runs."""
    def note(signum, frame):
        received.append(signum)
    for s in STOPPING_SIGNALS:  # also where a shell started it ignoring SIGINT
        signal.signal(s, note)
    for t in threads:
        t.start()
    while not received and any(t.is_alive() for t in threads):
        time.sleep(0.2)
    return bool(received)


def main(argv=None) -> int:
    args = parse_args(argv if argv is not None else sys.argv[1:])
    repo = subprocess.run(["git", "rev-parse", "--show-toplevel"], check=True,
                          capture_output=True, text=True).stdout.strip()
    mutants = choose_mutants(repo, args)
    if args.list:
        for m in mutants:
            print(f"{m.operator}: {m.describe()}")
        print(f"mutants: {len(mutants)}", file=sys.stderr)
        return 0
    if not mutants:
        print("mutants: nothing to mutate", file=sys.stderr)
        return 0
    out = open(args.report, "w", encoding="utf-8") if args.report else None
    run = Run(mutants, args, out)
    processes = Processes()
    workdir = os.path.join(repo, args.workdir)
    clones = min(args.jobs, len(mutants))
    run.log(f"mutants: {len(mutants)} mutants of {len({m.path for m in mutants})} files, "
            f"{clones} clone(s) under {workdir}")
    errors: list = []
    # Daemons: once the files are restored, nothing a worker still does must hold the exit.
    threads = [threading.Thread(target=worker, args=(
        Workspace(repo, os.path.join(workdir, f"clone-{args.first_clone + i}"), args.build_jobs, processes,
                  run.log), run, errors), daemon=True) for i in range(clones)]
    interrupted = wait_for(threads, [])
    if interrupted:
        run.log("mutants: interrupted; restoring the files, ending the builds and tests")
        run.planted.restore_all()
        processes.stop_all()
        for t in threads:
            t.join(timeout=30)
    summary = run.summary()
    print(summary, flush=True)
    if out:
        out.write(summary + "\n")
        out.close()
    for e in errors:
        print(e if isinstance(e, SystemExit) else repr(e), file=sys.stderr)
    if interrupted:
        return 130
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
