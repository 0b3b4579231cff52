"""The lines a git range touches, on a scratch repository.
Run: python3 -m unittest discover -s scripts -p 'test_*.py'"""

import os
import subprocess
import tempfile
import unittest

from mutation.selection import touched_lines


class TouchedLines(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.repo = scratch.name
        self.write("planner/old.cpp", "a = 1;\nb = 2;\n")
        self.write(".gitignore", "/build/\n")
        self.git("init", "--quiet")
        self.git("add", ".")
        self.git("-c", "user.name=t", "-c", "user.email=t@t", "commit", "--quiet", "-m", "s")
        self.write("planner/old.cpp", "a = 1;\nb = 3;\n")  # changed, not committed
        self.write("planner/new.cpp", "c = 1;\nd = 2;\ne = 3;\n")  # new, not added
        self.write("build/made.cpp", "f = 1;\n")  # ignored
        self.write("planner/notes.txt", "g\n")  # no source

    def write(self, rel, text):
        os.makedirs(os.path.dirname(os.path.join(self.repo, rel)), exist_ok=True)
        with open(os.path.join(self.repo, rel), "w") as fh:
            fh.write(text)

    def git(self, *args):
        subprocess.run(["git", "-C", self.repo, *args], check=True)

    def test_a_revision_against_the_working_tree_counts_new_files_whole(self):
        self.assertEqual(touched_lines(self.repo, "HEAD"),
                         {"planner/old.cpp": {2}, "planner/new.cpp": {1, 2, 3}})

    def test_a_range_of_commits_leaves_the_working_tree_out(self):
        self.assertEqual(touched_lines(self.repo, "HEAD..HEAD"), {})


if __name__ == "__main__":
    unittest.main()
