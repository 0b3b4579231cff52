"""A clone of the developer's tree with a build folder of its own, where mutants are built and
tested: the developer's own files are never written."""

import json
import os
import shutil
import signal
import subprocess
import threading
import time

from .selection import untracked_files

# Mutants are built without optimisation or debug information: the build is what takes time.
# Ninja's check of what is up to date and lld's link take a fraction of make's and ld's, and
# each mutant pays both; `install-deps.sh tools` installs them.
CONFIGURE = ["-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_CXX_FLAGS_DEBUG=-O0"]
if shutil.which("ninja"):
    CONFIGURE += ["-G", "Ninja"]
if shutil.which("ld.lld"):
    CONFIGURE += ["-DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld", "-DCMAKE_SHARED_LINKER_FLAGS=-fuse-ld=lld"]


class Stopped(Exception):
    """The run was interrupted: the mutant's outcome is unknown."""


class Processes:
    """Every child process group under way, so that an interrupt can end them all."""

    def __init__(self):
        self.lock = threading.Lock()
        self.running: set[subprocess.Popen] = set()
        self.stopping = threading.Event()

    def run(self, args, cwd=None, timeout=None, env=None) -> tuple[int | None, str]:
        """The exit code (None when the time ran out) and the output of a command."""
        with self.lock:  # so that stop_all ends every process started before it
            if self.stopping.is_set():
                raise Stopped()
            p = subprocess.Popen(args, cwd=cwd, env=env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, text=True,
                                 errors="replace", start_new_session=True)
            self.running.add(p)
        try:
            out, _ = p.communicate(timeout=timeout)
            code = p.returncode
        except subprocess.TimeoutExpired:
            self._end(p)
            out, _ = p.communicate()
            code = None
        finally:
            with self.lock:
                self.running.discard(p)
        if self.stopping.is_set():
            raise Stopped()
        return code, out

    def stop_all(self):
        with self.lock:
            self.stopping.set()
            running = list(self.running)
        for p in running:
            self._end(p)

    @staticmethod
    def _end(p: subprocess.Popen):
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(p.pid, sig)
            except ProcessLookupError:
                return
            try:
                p.wait(timeout=5)
                return
            except subprocess.TimeoutExpired:
                continue


class Workspace:
    def __init__(self, repo: str, folder: str, build_jobs: int, processes: Processes, log):
        self.repo = repo
        self.folder = folder
        self.build = os.path.join(folder, "build")
        self.build_jobs = build_jobs
        self.processes = processes
        self.log = log
        self.programs: list[str] = []
        self.baseline_seconds: dict[str, float] = {}

    def git(self, *args, cwd=None, **kw):
        return subprocess.run(["git", "-C", cwd or self.folder, *args], check=True,
                              capture_output=True, **kw)

    def prepare(self):
        """A clone of the developer's HEAD with their uncommitted changes and new files."""
        if not os.path.isdir(os.path.join(self.folder, ".git")):
            os.makedirs(os.path.dirname(self.folder), exist_ok=True)
            subprocess.run(["git", "clone", "--quiet", self.repo, self.folder], check=True)
        self.git("fetch", "--quiet", self.repo, "HEAD")
        self.git("reset", "--quiet", "--hard", "FETCH_HEAD")
        self.git("clean", "--quiet", "-fd")  # the build folder is ignored, so it stays
        diff = self.git("diff", "HEAD", "--binary", cwd=self.repo).stdout
        if diff:
            subprocess.run(["git", "-C", self.folder, "apply", "--whitespace=nowarn"],
                           input=diff, check=True, capture_output=True)
        for rel in untracked_files(self.repo):
            target = os.path.join(self.folder, rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            shutil.copy2(os.path.join(self.repo, rel), target)

    def configure(self):
        if os.path.exists(os.path.join(self.build, "CMakeCache.txt")):
            return
        code, out = self.processes.run(["cmake", "-S", self.folder, "-B", self.build,
                                        *CONFIGURE])
        if code != 0:
            raise SystemExit(f"mutants: configuring {self.build} failed:\n{out}")

    def test_targets(self) -> list[str]:
        """The test programs ctest runs, read from its list once they are built."""
        code, out = self.processes.run(["ctest", "--test-dir", self.build,
                                        "--show-only=json-v1"])
        if code != 0:
            raise SystemExit(f"mutants: ctest cannot list the tests of {self.build}:\n{out}")
        tests = json.loads(out[out.index("{"):])["tests"]
        names = {os.path.basename(t["command"][0]) for t in tests if t.get("command")}
        return sorted(n for n in names if n.startswith("test_"))

    def build_targets(self, targets: list[str], timeout: float) -> tuple[bool, str]:
        code, out = self.processes.run(["cmake", "--build", self.build, f"-j{self.build_jobs}",
                                        "--target", *targets], timeout=timeout)
        return code == 0, out

    def baseline(self, timeout: float):
        """Builds the unmutated tree and times each test program: each must pass."""
        self.prepare()
        self.configure()
        ok, out = self.build_all(timeout)
        self.programs = self.test_targets() if ok else []
        if not ok:
            raise SystemExit(f"mutants: the unmutated tree does not build in {self.build}:\n"
                             f"{out[-4000:]}")
        for program in self.programs:
            started = time.monotonic()
            code, out = self.run_program(program, timeout)
            if code != 0:
                raise SystemExit(f"mutants: {program} fails on the unmutated tree in "
                                 f"{self.build}:\n{out[-4000:]}")
            self.baseline_seconds[program] = time.monotonic() - started
        times = ", ".join(f"{p} {s:.0f} s" for p, s in self.baseline_seconds.items())
        self.log(f"{self.folder}: baseline built, every test program passes ({times})")

    def compiled_since(self, rel: str, since: float) -> bool:
        """Whether an object of the source file was written after a time: CMake names it
        <folder>/CMakeFiles/<target>.dir/<rest of the path>.o, for the file <folder>/<rest>."""
        name = os.path.basename(rel) + ".o"
        for root, dirs, files in os.walk(self.build):
            if name in files and ".dir" in root:
                folder, _, rest = os.path.relpath(root, self.build).partition("/CMakeFiles/")
                rest = rest.partition("/")[2]
                source = os.path.normpath(os.path.join(folder, rest, os.path.basename(rel)))
                obj = os.path.join(root, name)
                if source == os.path.normpath(rel) and os.stat(obj).st_mtime >= since:
                    return True
        return False

    def build_all(self, timeout: float) -> tuple[bool, str]:
        code, out = self.processes.run(["cmake", "--build", self.build, f"-j{self.build_jobs}"],
                                       timeout=timeout)
        return code == 0, out

    def run_program(self, program: str, timeout: float) -> tuple[int | None, str]:
        # Each program runs in the folder ctest runs it in: its own under tests/.
        layer = program.removeprefix("test_")
        cwd = os.path.join(self.build, "tests", layer)
        if not os.path.isdir(cwd):
            cwd = os.path.join(self.build, "tests")
        return self.processes.run([os.path.join(self.build, "tests", program), "--gtest_brief=1",
                                   "--gtest_fail_fast"], cwd=cwd, timeout=timeout)

    def run_ctest(self, timeout_each: float, timeout: float) -> int | None:
        code, _ = self.processes.run(["ctest", "--test-dir", self.build, "-j", str(self.build_jobs),
                                      "--timeout", str(int(timeout_each)), "--stop-on-failure"],
                                     timeout=timeout)
        return code
