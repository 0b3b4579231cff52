"""The files that stand mutated, with their original bytes, so that the main thread restores
them all when the run is interrupted, whatever phase each worker is in."""

import os
import threading
from collections.abc import Callable

from .workspace import Stopped


class PlantedFiles:
    def __init__(self):
        self.lock = threading.Lock()
        self.originals: dict[str, bytes] = {}
        self.stopped = False

    def plant(self, path: str, mutate: Callable[[bytes], bytes]):
        """Writes the mutant of a file; never once the files are restored for good."""
        with self.lock:
            if self.stopped:
                raise Stopped()
            with open(path, "rb") as fh:
                original = fh.read()
            self.originals[path] = original
            _replace(path, mutate(original))

    def restore(self, path: str):
        with self.lock:
            original = self.originals.pop(path, None)
            if original is not None:
                _replace(path, original)

    def restore_all(self):
        """Restores every file and refuses any further mutant."""
        with self.lock:
            self.stopped = True
            for path, original in self.originals.items():
                _replace(path, original)
            self.originals.clear()


def _replace(path: str, content: bytes):
    # Through a new file, so that the file is whole whenever the process ends.
    temporary = path + ".mutant-tmp"
    with open(temporary, "wb") as fh:
        fh.write(content)
    os.replace(temporary, path)
