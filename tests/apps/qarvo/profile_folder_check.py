"""Runs game processes on one profile folder (QARVO_HOME):
- while one game runs, a second one, headless or in a window, says so in one line and exits 1;
- once the first is killed, a new game starts there (the lock died with it);
- a folder whose device-id is damaged, or whose store file was cut to 0 bytes, is refused in one
  line that names the files, and nothing in it is changed.

    python3 profile_folder_check.py <qarvo> <scratch folder>
"""

import hashlib
import os
import shutil
import signal
import subprocess
import sys
import time

WAIT_CAP_SECONDS = 60

game, work = sys.argv[1], sys.argv[2]
shutil.rmtree(work, ignore_errors=True)
os.makedirs(work)
home = os.path.join(work, "home")
failures = []


def run(*arguments, folder=home, headless=True):
    environment = dict(os.environ, QARVO_HOME=folder, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    command = [game, "--headless", "--frames", "1"] if headless else [game, "--frames", "1"]
    return subprocess.run(command + list(arguments), env=environment, capture_output=True, text=True, timeout=600)


def expect_refused(what, result, *named):
    lines = [line for line in result.stderr.splitlines() if line.startswith("qarvo: ")]
    if result.returncode != 1 or len(lines) != 1 or not all(text in lines[0] for text in named):
        failures.append(f"{what}: exit {result.returncode}, expected 1 and one line naming {named}:\n{result.stderr}")


def contents(folder):
    kept = {}
    for name in sorted(os.listdir(folder)):
        if name != "game.lock":
            with open(os.path.join(folder, name), "rb") as file:
                kept[name] = hashlib.sha256(file.read()).hexdigest()
    return kept


# One game holds the folder; any output of it comes after it took the lock.
first_log = open(os.path.join(work, "first.log"), "w")
first = subprocess.Popen([game, "--headless", "--frames", "1000000000"], stdout=first_log, stderr=subprocess.STDOUT,
                         env=dict(os.environ, QARVO_HOME=home, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
try:
    started = time.monotonic()
    while os.path.getsize(first_log.name) == 0 and first.poll() is None and time.monotonic() - started < WAIT_CAP_SECONDS:
        time.sleep(0.01)
    if os.path.getsize(first_log.name) == 0:
        sys.exit(f"gave up waiting for the first game to start (exit {first.poll()})")
    expect_refused("a second game, headless", run(), "another game", home)
    expect_refused("a second game in a window", run(headless=False), "another game", home)
finally:
    first.send_signal(signal.SIGKILL)
    first.wait()

after_crash = run()
if after_crash.returncode != 0:
    failures.append(f"a game after the first was killed: exit {after_crash.returncode}:\n{after_crash.stderr}")

# The folder as the last game left it, with a damaged device-id or a store cut to 0 bytes.
with open(os.path.join(home, "prefs.json")) as file:
    preferences = file.read()
for case, device_id, cut_store, named in [
    ("a damaged device-id", "not an identity\n", False, ["device-id", "prefs.json"]),
    ("a store cut to 0 bytes", "0123456789abcdef0123456789abcdef\n", True, ["qarvo.db", "device-id"]),
]:
    folder = os.path.join(work, case.replace(" ", "-"))
    shutil.copytree(home, folder)
    with open(os.path.join(folder, "prefs.json"), "w") as file:
        file.write(preferences.rstrip().rstrip("}").rstrip().rstrip(",") + ',\n  "User:OidAccount": "AAEAAAD/////"\n}')
    with open(os.path.join(folder, "device-id"), "w") as file:
        file.write(device_id)
    if cut_store:
        os.truncate(os.path.join(folder, "qarvo.db"), 0)
    before = contents(folder)
    expect_refused(case, run(folder=folder), "disagree", folder, *named)
    if contents(folder) != before:
        failures.append(f"{case}: the folder was changed")

if failures:
    sys.exit("\n".join(failures))
