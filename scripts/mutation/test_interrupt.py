"""An interrupted run leaves no mutant behind, whatever its worker was doing: the script runs on
a scratch repository whose build step and test programs stall on a mutant, and gets a signal
in each phase. Run: python3 -m unittest discover -s scripts -p 'test_*.py'"""

import os
import signal
import subprocess
import sys
import tempfile
import textwrap
import time
import unittest

SCRIPTS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ORIGINAL = "int Value() { return 1; }\n"

CMAKE = """\
cmake_minimum_required(VERSION 3.16)
project(scratch CXX)
enable_testing()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/built.stamp
                   COMMAND sh ${CMAKE_SOURCE_DIR}/build_step.sh ${CMAKE_SOURCE_DIR}/common/value.cpp
                           ${CMAKE_BINARY_DIR}/built.stamp
                   DEPENDS common/value.cpp)
add_custom_target(build_step DEPENDS ${CMAKE_BINARY_DIR}/built.stamp)
add_library(value common/value.cpp)
add_dependencies(value build_step)
foreach(name common other)
  add_executable(test_${name} tests/phase_test.cpp)
  target_link_libraries(test_${name} value)
  set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND test_${name})
endforeach()
# test_common is the program of common/; test_other runs only to confirm a survivor.
target_compile_definitions(test_common PRIVATE PHASE="test")
target_compile_definitions(test_other PRIVATE PHASE="confirm")
"""

# Each stalls on the mutant in its own phase, after leaving the marker, and passes otherwise.
BUILD_STEP = """\
if ! grep -q "return 1;" "$1" && [ "$MUTANTS_TEST_PHASE" = build ]; then
    touch "$MUTANTS_TEST_MARKER"
    sleep 60
fi
touch "$2"
"""

PHASE_TEST = """\
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int Value();

int main() {
    const char* phase = std::getenv("MUTANTS_TEST_PHASE");
    if (Value() != 1 && phase && std::string(phase) == PHASE) {
        std::ofstream(std::getenv("MUTANTS_TEST_MARKER")) << "stalled";
        std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    return 0;
}
"""

# The writing is too short to hit: the run's own mutation step stalls there, under the lock the
# restore takes, after leaving the marker.
STALLED_WRITE = textwrap.dedent(f"""\
    import os, sys, time
    sys.path.insert(0, {SCRIPTS!r})
    import mutants
    from mutation.planted import PlantedFiles

    class StalledWrite(PlantedFiles):
        def plant(self, path, mutate):
            def stalled(original):
                open(os.environ["MUTANTS_TEST_MARKER"], "w").close()
                time.sleep(5)
                return mutate(original)
            super().plant(path, stalled)

    mutants.PlantedFiles = StalledWrite
    sys.exit(mutants.main(sys.argv[1:]))
""")


def ctrl_c(p):
    os.killpg(p.pid, signal.SIGINT)  # as a terminal sends it, to the whole group


class InterruptedRun(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        repo = cls.repo = cls.scratch.name
        files = {"CMakeLists.txt": CMAKE, "build_step.sh": BUILD_STEP, "common/value.cpp": ORIGINAL,
                 "tests/phase_test.cpp": PHASE_TEST, ".gitignore": "/build-mutants/\n"}
        for rel, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(repo, rel)), exist_ok=True)
            with open(os.path.join(repo, rel), "w") as fh:
                fh.write(text)
        for args in (["init", "--quiet"], ["add", "."],
                     ["-c", "user.name=t", "-c", "user.email=t@t", "commit", "--quiet", "-m", "s"]):
            subprocess.run(["git", "-C", repo, *args], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def interrupt(self, phase, send):
        marker = os.path.join(self.repo, "stalled-" + phase)
        env = dict(os.environ, MUTANTS_TEST_PHASE=phase, MUTANTS_TEST_MARKER=marker)
        options = ["common/value.cpp", "--operators", "constant", "--max-per-file", "1",
                   "--confirm", "programs"]
        command = ([sys.executable, "-c", STALLED_WRITE] if phase == "write"
                   else [sys.executable, os.path.join(SCRIPTS, "mutants.py")])
        p = subprocess.Popen(command + options, cwd=self.repo, env=env, text=True,
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             start_new_session=True)
        try:
            deadline = time.monotonic() + 300  # the first run builds the clone
            while not os.path.exists(marker):
                if p.poll() is not None or time.monotonic() > deadline:
                    self.fail(f"never reached the phase: {p.communicate()}")
                time.sleep(0.1)
            send(p)
            out, err = p.communicate(timeout=20)  # the stalled step, 60 s, is ended
        finally:
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()
        return p.returncode, out, err

    def test_every_phase_and_signal(self):
        rows = [
            ("write", ctrl_c),
            ("build", lambda p: p.send_signal(signal.SIGTERM)),
            ("test", lambda p: p.send_signal(signal.SIGHUP)),
            ("confirm", ctrl_c),
        ]
        clone_file = os.path.join(self.repo, "build-mutants", "clone-1", "common", "value.cpp")
        for phase, send in rows:
            with self.subTest(phase):
                code, out, err = self.interrupt(phase, send)
                self.assertEqual(code, 130, err)
                with open(clone_file) as fh:
                    self.assertEqual(fh.read(), ORIGINAL)
                self.assertEqual(out, "mutants: 0 of 1 run: 0 killed, 0 survived, 0 not compiled, "
                                      "0 timed out, 1 not run\n")


if __name__ == "__main__":
    unittest.main()
