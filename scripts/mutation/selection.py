"""Which files and lines to mutate, and which test programs cover a file."""

import os
import re
import subprocess

SOURCE_ROOTS = ("common", "planner", "platform", "setup")
SUFFIXES = (".cpp", ".hpp")
# Developer's tools that no test runs.
SKIPPED_FOLDERS = ("planner/screenshots", "setup/screenshots")


def mutable(path: str) -> bool:
    return (path.endswith(SUFFIXES) and path.split("/")[0] in SOURCE_ROOTS
            and not any(path.startswith(f + "/") for f in SKIPPED_FOLDERS))


def files_of(repo: str, targets: list[str]) -> list[str]:
    """The repository-relative source files named by files or folders."""
    found: list[str] = []
    for target in targets:
        full = os.path.abspath(target)
        rel = os.path.relpath(full, repo)
        if os.path.isdir(full):
            for root, dirs, names in os.walk(full):
                dirs.sort()
                for name in sorted(names):
                    found.append(os.path.relpath(os.path.join(root, name), repo))
        elif os.path.isfile(full):
            found.append(rel)
        else:
            raise SystemExit(f"mutants: no such file or folder: {target}")
    return sorted({f for f in found if mutable(f)})


def untracked_files(repo: str) -> list[str]:
    """The new files of the working tree that git does not track yet, nor ignores."""
    listed = subprocess.run(["git", "-C", repo, "ls-files", "--others", "--exclude-standard", "-z"],
                            check=True, capture_output=True).stdout.decode()
    return [rel for rel in listed.split("\0") if rel]


def touched_lines(repo: str, git_range: str) -> dict[str, set[int]]:
    """The lines of each source file that a git range adds or changes; a single revision is
    compared with the working tree, so uncommitted changes and new files count."""
    diff = subprocess.run(["git", "-C", repo, "diff", "--unified=0", "--no-color", git_range],
                          check=True, capture_output=True, text=True).stdout
    lines: dict[str, set[int]] = {}
    if ".." not in git_range:
        for rel in filter(mutable, untracked_files(repo)):
            with open(os.path.join(repo, rel), encoding="utf-8", errors="surrogateescape") as fh:
                lines[rel] = set(range(1, len(fh.read().splitlines()) + 1))
    current = None
    for row in diff.splitlines():
        if row.startswith("+++ "):
            name = row[4:]
            current = name[2:] if name.startswith("b/") else None
            if current and not mutable(current):
                current = None
        elif current and row.startswith("@@"):
            m = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", row)
            first, count = int(m.group(1)), int(m.group(2) or 1)
            lines.setdefault(current, set()).update(range(first, first + count))
    return {f: n for f, n in lines.items() if n}


def test_programs(path: str, available: list[str]) -> list[str]:
    """The test programs of the folder that mirrors the file's folder (tests/<layer>/), and
    those of the Qt tests for the setup windows; every program where no folder mirrors it."""
    parts = path.split("/")
    if parts[0] in ("platform", "planner"):
        parts = parts[1:]
    if parts[:2] == ["qt", "gfx"]:
        wanted = ["test_qtgfx"]
    elif parts[0] == "pages":
        wanted = ["test_pages"]
    elif parts[0] == "setup":
        wanted = ["test_setup", "test_qt"]
    else:
        wanted = [f"test_{parts[0]}"]
    chosen = [w for w in wanted if w in available]
    return chosen if chosen else list(available)
