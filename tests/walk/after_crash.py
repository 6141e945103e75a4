#!/usr/bin/python3
"""The start after a workstation died in the middle of a save, at the real screen: from the watch of the dead
workstation's slot to the end of the repair of what it left, one wait window stands, and the screen is never blank.

START is start_after_crash, which makes the installation and the crash, and holds the repair's first call on a table
file until this script has taken its picture. The picture must show the window where it stands, at the centre of the
screen, where the empty screen showed nothing. Usage: after_crash.py START [FOLDER]; with FOLDER, the picture is
left there.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walk import Screen  # noqa: E402


def wait_for(path, program, seconds):
    end = time.monotonic() + seconds
    while not os.path.exists(path):
        if program.poll() is not None:
            raise AssertionError(f"the program ended ({program.returncode}) before {os.path.basename(path)}")
        if time.monotonic() > end:
            raise AssertionError(f"no {os.path.basename(path)} after {seconds} s")
        time.sleep(0.05)


def grab(screen):
    from PIL import ImageGrab
    return ImageGrab.grab(xdisplay=screen.display).convert("RGB")


def changed_share(before, after, box):
    """Of the pixels in the box, the share that the two pictures show differently."""
    left, top, right, bottom = box
    changed = sum(before.getpixel((x, y)) != after.getpixel((x, y))
                  for x in range(left, right) for y in range(top, bottom))
    return changed / ((right - left) * (bottom - top))


def main():
    program_path = os.path.abspath(sys.argv[1])
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    folder = tempfile.mkdtemp(prefix="after-crash-")
    screen = Screen()
    log = open(os.path.join(folder, "start.log"), "w+")
    program = None
    try:
        empty = grab(screen)
        program = subprocess.Popen([program_path, os.path.join(folder, "office")], cwd=folder, env=screen.env,
                                   stdout=log, stderr=subprocess.STDOUT)
        office = os.path.join(folder, "office")
        wait_for(os.path.join(office, "stalled"), program, 120)
        during = grab(screen)
        if pictures:
            during.save(os.path.join(pictures, "after-crash-repair.png"))
        open(os.path.join(office, "go"), "w").close()
        wait_for(os.path.join(office, "started"), program, 60)
        if program.wait(30) != 0:
            raise AssertionError(f"the start ended with {program.returncode}")
        with open(os.path.join(office, "started")) as file:
            started = file.read()
        if started != "finished, shown at once":
            raise AssertionError(f"the repair's start and end: {started}")
        # The window stands at the centre of the screen; its text runs across the middle.
        width, height = empty.size
        box = (width // 2 - 120, height // 2 - 30, width // 2 + 120, height // 2 + 30)
        share = changed_share(empty, during, box)
        if share < 0.5:
            raise AssertionError(f"while the repair ran, the screen's centre was as empty as before "
                                 f"({share:.0%} changed)")
    except BaseException:
        log.seek(0)
        print(log.read()[-3000:])
        raise
    finally:
        if program and program.poll() is None:
            program.kill()
            program.wait(10)
        screen.close()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
