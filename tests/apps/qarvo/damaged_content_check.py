"""Starts the game headless on the shipped content with one design table cut in half: start-up stops
with one line naming the table and its unfinished row (with the row's Id) and exit code 1, well before
the frames run out.

    python3 damaged_content_check.py <qarvo> <shipped content folder> <scratch folder>
"""

import os
import shutil
import subprocess
import sys

TABLE = "MapDetailInfo"

game, shipped, work = sys.argv[1], sys.argv[2], sys.argv[3]
shutil.rmtree(work, ignore_errors=True)
content = os.path.join(work, "content")
os.makedirs(os.path.join(content, "excel"))
for name in os.listdir(shipped):
    if name != "excel":
        os.symlink(os.path.join(shipped, name), os.path.join(content, name))
for name in os.listdir(os.path.join(shipped, "excel")):
    source = os.path.join(shipped, "excel", name)
    if os.path.splitext(name)[0] != TABLE:
        os.symlink(source, os.path.join(content, "excel", name))
        continue
    with open(source, "rb") as file:
        text = file.read()
    with open(os.path.join(content, "excel", name), "wb") as file:
        file.write(text[: len(text) // 2])

environment = dict(os.environ, QARVO_HOME=os.path.join(work, "home"), QARVO_CONTENT=content, SDL_VIDEODRIVER="dummy",
                   SDL_AUDIODRIVER="dummy")
# Start-up stops the run by itself; the frame count only bounds a run that never stops, and the table is
# read on worker threads while the frames go on, so the bound is the time limit, not a number of frames.
result = subprocess.run([game, "--headless", "--frames", "1000000000"], env=environment, capture_output=True, text=True, timeout=600)
lines = [line for line in result.stderr.splitlines() if line.startswith("qarvo: ")]
if result.returncode != 1 or len(lines) != 1 or f"{TABLE} at row " not in lines[0] or "(Id " not in lines[0]:
    sys.exit(f"exit {result.returncode}, expected 1 and one line naming {TABLE} and its row:\n{result.stderr[-4000:]}")
if "The lobby is entered" in result.stderr:
    sys.exit("start-up went on to the lobby")
