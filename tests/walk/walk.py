#!/usr/bin/python3
"""A clerk's first morning, on the real program in a screen of its own, by keyboard.

It starts the program in an empty folder, sets the company title, loads the sample company, adds a user, turns logins
on and logs in again, enters a customer, saves another while a second process holds the data lock (giving up the
wait once, and letting the next save go on when the lock is free), enters a cheque from the first customer, cashes
the cheque, converts the aging report to a PDF file, saves a deposit, takes a telephone message and answers it from
the day's list, mails four customers at once through a mail program whose second mail fails and which takes its time
when told to, mails one customer, texts three customers at once through a stand-in SMS gateway that holds its
answers, and sends one SMS from the desktop. During those sends it closes the window by the window manager (which
changes nothing), minimises the form or the main window (which come back at once), closes the wait window (which
stops the run after the message under way), clicks a tick (held) and stops runs by Esc and by a click on the wait
window's button, once during a request the gateway never answers. It ends the program from the menu. After each step it reads the tables with an independent reader, the PDF file with
pdftotext, the mails with Python's own mail reader, and the numbers the gateway was asked to text. Usage: walk.py
PROGRAM [FOLDER]; with FOLDER, pictures of the failing step are left there.
"""

import ctypes
import email
import email.policy
import fcntl
import http.server
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

from dbfread import DBF

TITLE = "走查測試股份有限公司"
MAIN = "璞洹管理系統"


class Screen:
    """Xvfb with a window manager, on a display number of its own."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as answer:
            self.display = ":" + answer.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.kept = {}  # character: the spare key it is on
        self.spare = None
        self.manager = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        # The window manager is up once it answers for the current desktop; windows opened before would not be
        # activated.
        end = time.monotonic() + 60
        while subprocess.run(["xdotool", "get_desktop"], env=self.env, capture_output=True).returncode != 0:
            if time.monotonic() > end or self.manager.poll() is not None:
                raise AssertionError("the window manager did not come up on " + self.display)
            time.sleep(0.05)

    def close(self):
        for process in (self.manager, self.server):
            process.terminate()
            process.wait(10)

    def xdotool(self, *words):
        return subprocess.run(["xdotool", *words], env=self.env, capture_output=True, text=True).stdout.strip()

    def key(self, *keys, pause=0.15):
        for key in keys:
            self.xdotool("key", key)
            time.sleep(pause)

    def type(self, text):
        self.keep_keys_for(text)
        self.xdotool("type", "--delay", "80", text)
        time.sleep(0.2)

    def keep_keys_for(self, text):
        """xdotool lends a character that the keyboard lacks a key only for the moment of its press, and a program that
        reads the keyboard's changed map later than that, as a busy one does, loses the character. So each such
        character gets a spare key of its own, for good, before it is typed."""
        missing = [c for c in dict.fromkeys(text) if ord(c) > 0x7e and c not in self.kept]
        if not missing:
            return
        keymap = subprocess.run(["xkbcomp", "-xkb", self.display, "-"], env=self.env, capture_output=True, text=True,
                                check=True).stdout
        if self.spare is None:
            named = re.findall(r"<(\w+)>\s*=\s*\d+;", re.search(r"xkb_keycodes[^{]*{(.*?)\n};", keymap, re.S)[1])
            used = set(re.findall(r"key\s+<(\w+)>", re.search(r"xkb_symbols[^{]*{(.*?)\n};", keymap, re.S)[1]))
            self.spare = [name for name in named if name not in used]
        keys = []
        for c in missing:
            if not self.spare:
                raise AssertionError(f"no spare key left for '{c}'")
            self.kept[c] = self.spare.pop(0)
            keys.append(f"    key <{self.kept[c]}> {{ [ U{ord(c):04X} ] }};")
        keymap = re.sub(r"xkb_symbols[^{]*{", lambda start: start[0] + "\n" + "\n".join(keys), keymap, count=1)
        subprocess.run(["xkbcomp", "-w", "0", "-", self.display], input=keymap, env=self.env, capture_output=True,
                       text=True, check=True)

    def active(self):
        return self.xdotool("getactivewindow", "getwindowname")

    def window(self, title):
        """The last shown window whose title has this text, or None."""
        found = self.xdotool("search", "--onlyvisible", "--name", title).split()
        return int(found[-1]) if found else None

    def ask_to_close(self, window):
        """Asks that window to close, as the window manager does for its close button and alt+F4 and as another
        program may: with the window manager's protocol message, sent to the window straight."""
        x = Xlib()
        display = x.XOpenDisplay(self.display.encode())
        try:
            message = ClientMessage(type=33, window=window, format=32,
                                    message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
            message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            x.XSendEvent(display, window, 0, 0, ctypes.byref(message))
            x.XFlush(display)
        finally:
            x.XCloseDisplay(display)
        time.sleep(0.5)

    def transient_for(self, window):
        """The window that this one stands over, as it tells the window manager; 0 for none."""
        x = Xlib()
        display = x.XOpenDisplay(self.display.encode())
        try:
            owner = ctypes.c_ulong(0)
            x.XGetTransientForHint(display, window, ctypes.byref(owner))
            return owner.value
        finally:
            x.XCloseDisplay(display)

    def picture(self, path):
        try:
            from PIL import ImageGrab
            ImageGrab.grab(xdisplay=self.display).save(path)
        except Exception as error:  # a missing picture must not hide the failure itself
            print("no picture:", error)


class ClientMessage(ctypes.Structure):
    """X's client message event, as big as any event."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("rest", ctypes.c_long * 12)]


def Xlib():
    """The X client library, which xdotool brings, for the two requests that xdotool has no command for."""
    x = ctypes.cdll.LoadLibrary("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XGetTransientForHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)]
    return x


class StandInGateway:
    """An SMS gateway on a loopback address of its own, at the gateway's port, that keeps the number of each message
    it is asked to send and answers at once, or, while `holding`, only once `release` is called (or never, for a
    request that the program has given up)."""

    PORT = 9600

    def __init__(self):
        self.numbers = []
        self.holding = False
        self.released = threading.Event()
        gateway = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                query = urllib.parse.parse_qs(urllib.parse.urlsplit(self.path).query, encoding="cp950")
                gateway.numbers.append(query.get("dstaddr", [""])[0])
                if gateway.holding:
                    gateway.released.wait(120)
                try:
                    self.send_response(200)
                    self.send_header("Content-Length", "2")
                    self.end_headers()
                    self.wfile.write(b"ok")
                except OSError:  # the program gave up waiting
                    pass

            def log_message(self, *args):
                pass

        for _ in range(100):  # the port is fixed, so each gateway takes an address of the 127/8 net that is free
            self.host = "127.%d.%d.%d" % (random.randint(1, 254), random.randint(1, 254), random.randint(1, 254))
            try:
                self.server = http.server.ThreadingHTTPServer((self.host, self.PORT), Handler)
                break
            except OSError:
                continue
        else:
            raise AssertionError("no loopback address is free for the SMS gateway")
        self.server.daemon_threads = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def hold(self):
        self.released.clear()
        self.holding = True

    def release(self):
        self.holding = False
        self.released.set()

    def close(self):
        self.release()
        self.server.shutdown()
        self.server.server_close()


class Walk:
    def __init__(self, program, pictures):
        self.pictures = pictures
        self.folder = tempfile.mkdtemp(prefix="walk-")
        self.screen = Screen()
        self.log = open(os.path.join(self.folder, "walk.log"), "w+")
        self.path = program
        self.step = "start"
        self.mailbox = self.stand_in_mailer()
        self.gateway = StandInGateway()
        self.start(MAIN)

    def start(self, first):
        self.program = subprocess.Popen([self.path], cwd=self.folder, env=self.screen.env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.wait_for(first, 30)
        # Out of the way of the menus, whose first highlighted item would follow the pointer.
        self.screen.xdotool("mousemove", "1365", "130")

    def end(self):
        self.menu(8, 13)
        if self.program.wait(15) != 0:
            self.fail("the program did not end cleanly")

    def close(self):
        if self.program.poll() is None:
            self.program.kill()
        self.program.wait(10)
        self.gateway.close()
        self.screen.close()
        shutil.rmtree(self.folder, ignore_errors=True)

    def fail(self, text):
        if self.pictures:
            self.screen.picture(os.path.join(self.pictures, "walk-failed.png"))
            self.log.seek(0)
            print(self.log.read()[-3000:])
        raise AssertionError(f"{self.step}: {text}")

    def wait_for(self, title, seconds=10):
        """Until the active window's title contains this."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if title in self.screen.active():
                time.sleep(0.3)
                return
            if self.program.poll() is not None:
                self.log.seek(0)
                self.fail("the program ended: " + self.log.read()[-2000:])
            time.sleep(0.1)
        self.fail(f"no window '{title}', but '{self.screen.active()}'")

    def wait_for_either(self, *titles, seconds=10):
        """Until the active window's title contains one of these; returns that title."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            title = self.screen.active()
            if any(wanted in title for wanted in titles):
                time.sleep(0.3)
                return title
            time.sleep(0.1)
        self.fail(f"none of the windows {titles}, but '{self.screen.active()}'")

    def menu(self, pad, bar):
        """The bar-th usable bar of the pad-th menu, from the desktop."""
        time.sleep(0.5)
        # Right on a bar with a submenu opens it, so the last pads are reached the other way round.
        self.screen.key("F10", *(["Right"] * (pad - 1) if pad < 7 else ["Left"] * (9 - pad)))
        self.screen.key(*(["Down"] * (bar - 1)))
        self.screen.key("Return")
        time.sleep(1)

    def add_record(self, *fields):
        """A new record, each field followed by Enter, saved."""
        self.screen.key("alt+a")
        for field in fields:
            self.screen.type(field)
            self.screen.key("Return")
        self.save_and_leave()

    def save_and_leave(self):
        """F3, No to "continue?", and out of the form."""
        self.screen.key("F3")
        self.answer("選擇視窗", "alt+n")
        self.screen.key("alt+c")
        self.wait_for(MAIN)

    def answer(self, box, key, seconds=10):
        self.wait_for(box, seconds)
        self.screen.key(key)
        time.sleep(0.5)

    def hold_data_lock(self):
        """The data lock taken from this process, as a workstation inside its save holds it: the gate and the data
        bytes, which a record lock here meets as the program's own locks would. Closing the file lets it go."""
        lock = os.open(os.path.join(self.folder, "data", "DATA.LCK"), os.O_RDWR)
        fcntl.lockf(lock, fcntl.LOCK_EX | fcntl.LOCK_NB, 2, 1024, os.SEEK_SET)
        return lock

    def held_save(self):
        """A save while another workstation holds the data lock: the wait window comes, ending it keeps the form as
        typed and stores nothing, and the next save goes on by itself as soon as the lock is free."""
        s = self.screen
        self.step = "save held up by another workstation"
        self.menu(6, 1)
        self.wait_for("客戶基本資料管理系統")
        s.key("alt+a")
        for field in ("Z002", "走查等候有限公司"):
            s.type(field)
            s.key("Return")
        lock = self.hold_data_lock()
        try:
            s.key("F3")
            self.wait_for("目前檔案被鎖定,請重試")
            if self.pictures:
                s.picture(os.path.join(self.pictures, "lock-wait.png"))
            s.key("Escape")
            self.wait_for("客戶基本資料管理系統")
            if [row for row in self.table("ctm") if row["CTMNO"] == "Z002"]:
                self.fail("a save whose wait was ended stored the customer")
            s.key("F3")
            self.wait_for("目前檔案被鎖定,請重試")
        finally:
            os.close(lock)
        self.answer("選擇視窗", "alt+n")  # saved by itself; no further one
        s.key("alt+c")
        self.wait_for(MAIN)
        if not [row for row in self.table("ctm") if row["CTMNO"] == "Z002" and row["CTMNAME"] == "走查等候有限公司"]:
            self.fail(f"the customer typed before the wait was ended is not stored: {self.table('ctm')[-2:]}")

    def stand_in_mailer(self):
        """A `sendmail` first on the program's path that keeps each message in its folder, fails its second run and,
        while the walk holds it (`hold_mailer`), takes its time over each message until the walk lets it go
        (`release_mailer`), for a minute at the most."""
        folder = os.path.join(self.folder, "mailbox")
        os.makedirs(folder)
        program = os.path.join(folder, "sendmail")
        with open(program, "w") as file:
            file.write('#!/bin/sh\ncd "$(dirname "$0")"\necho >> runs\nn=$(wc -l < runs)\n'
                       '[ "$n" -eq 2 ] && exit 75\n'
                       'i=0; while [ -e hold ] && [ $i -lt 600 ]; do sleep 0.1; i=$((i+1)); done\n'
                       'cat > mail-$n.eml\n')
        os.chmod(program, 0o755)
        self.screen.env["PATH"] = folder + ":" + self.screen.env["PATH"]
        return folder

    def mailed(self):
        """The recipient of each message the mail program took, in order."""
        names = sorted((name for name in os.listdir(self.mailbox) if name.endswith(".eml")),
                       key=lambda name: int(name[5:-4]))
        recipients = []
        for name in names:
            with open(os.path.join(self.mailbox, name), "rb") as file:
                recipients.append(email.message_from_binary_file(file, policy=email.policy.default)["to"])
        return recipients

    def mailer_started(self):
        """How many times the stand-in mail program has been started."""
        runs = os.path.join(self.mailbox, "runs")
        return open(runs).read().count("\n") if os.path.exists(runs) else 0

    def mailer_runs(self, count, seconds=60):
        """Until the stand-in mail program has been started this many times."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.mailer_started() >= count:
                return
            time.sleep(0.1)
        self.fail(f"the mail program was not started {count} times")

    def hold_mailer(self):
        open(os.path.join(self.mailbox, "hold"), "w").close()

    def release_mailer(self):
        os.remove(os.path.join(self.mailbox, "hold"))

    def click_in_window(self, right, bottom):
        """A click this far left of the active window's right edge and above its bottom edge."""
        geometry = dict(line.split("=") for line in
                        self.screen.xdotool("getactivewindow", "getwindowgeometry", "--shell").splitlines())
        x = int(geometry["X"]) + int(geometry["WIDTH"]) - right
        y = int(geometry["Y"]) + int(geometry["HEIGHT"]) - bottom
        self.screen.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.5)
        self.screen.xdotool("mousemove", "1365", "130")

    def bulk_list(self, module, title, last, count):
        """The customers' bulk window of the module at this bar of the wizard menu, with C001 to `last` loaded and
        the first `count` of them ticked."""
        s = self.screen
        self.menu(7, module)
        s.key("Down", "Return")  # past the module's settings: the customers' bulk window
        self.wait_for(title)
        s.key("ctrl+a")
        s.type("C001")
        s.key("Tab", "ctrl+a")
        s.type(last)
        s.key("Tab", "Tab", "Tab", "Tab", "space")  # past the staff, postal code and address boxes to 查詢資料
        time.sleep(0.5)
        s.key("Tab", "Tab", "Tab")  # into the list, past the code and the address to the tick
        s.key(*(["space", "Down"] * count)[:-1])

    def spot(self, x, title):
        """A click on the desktop's spot at this place of its foot, and its window."""
        self.screen.xdotool("mousemove", str(x), "735", "click", "1")
        self.screen.xdotool("mousemove", "1365", "130")
        self.wait_for(title)

    def closed_by_window_manager(self, title, wait):
        """alt+F4 at the active window, whose title has this text, while its run goes on: it stays, in front, and
        the run's wait window, whose title has the second text, with it. Answers the window."""
        s = self.screen
        window = s.window(title)
        waiting = s.window(wait)
        s.key("alt+F4")
        time.sleep(0.5)
        if s.window(title) != window or title not in s.active():
            self.fail(f"the window went on alt+F4 during its run; the active one is '{s.active()}'")
        if not waiting or s.window(wait) != waiting:
            self.fail("the wait window went on alt+F4 at the window beneath it")
        return window

    def minimised(self, window, title):
        """The window manager minimises that window while a run goes on: it, and the run's form whose title has this
        text, are back in sight at once, the form in front."""
        s = self.screen
        form = s.window(title)
        s.xdotool("windowminimize", str(window))
        time.sleep(1)
        shown = s.xdotool("search", "--onlyvisible", "--name", ".").split()
        if str(window) not in shown or str(form) not in shown or title not in s.active():
            self.fail(f"a window minimised during the run stays out of sight; the active one is '{s.active()}'")

    def told_over(self, window, box, seconds=10):
        """Until a box with this title comes, standing over that window rather than over the desktop."""
        self.wait_for(box, seconds)
        owner = self.screen.transient_for(int(self.screen.xdotool("getactivewindow")))
        if owner != window:
            self.fail(f"the box '{box}' stands over window {owner}, not over the one that started the run ({window})")

    def bulk_mail(self):
        """Four customers mailed at once. The second mail fails; the next press goes on from there while the mail
        program takes its time, and the window manager's close meanwhile leaves the form as it is: the run goes on to
        its end, told over the form. The next press is stopped while its first mail goes, by a close of the wait
        window, and the one after by Esc; a last press mails the last. Each run mails each customer once."""
        s = self.screen
        self.step = "bulk e-mail"
        self.bulk_list(3, "客戶整批郵件發送", "C004", 4)  # the e-mail module's menu
        form = s.window("客戶整批郵件發送")
        send = (134, 20)  # the E-Mail button, at the window's foot
        self.click_in_window(*send)
        self.answer("警示視窗", "Return")  # the mail program failed on the second
        if self.mailed() != ["c001@example.com"]:
            self.fail(f"the first run mailed {self.mailed()}")
        everyone = ["c001@example.com", "c002@example.com", "c003@example.com", "c004@example.com"]

        self.hold_mailer()
        self.click_in_window(*send)
        self.mailer_runs(3)  # the second customer's mail is with the mail program
        self.closed_by_window_manager("客戶整批郵件發送", "傳送郵件中")
        self.minimised(form, "客戶整批郵件發送")
        self.release_mailer()
        self.told_over(form, "訊息視窗")  # 通知郵件傳送完成!
        s.key("Return")
        if self.mailed() != everyone:
            self.fail(f"the run closed by the window manager mailed {self.mailed()[1:]}")

        self.hold_mailer()
        self.click_in_window(*send)
        self.mailer_runs(6)
        s.ask_to_close(s.window("傳送郵件中"))
        self.wait_window("停止中,等候郵件傳送程式回覆", 3)
        self.release_mailer()
        self.told_over(form, "訊息視窗")  # stopped, one mailed and two not
        s.key("Return")
        if self.mailed()[4:] != ["c002@example.com"]:
            self.fail(f"the run whose wait window was closed mailed {self.mailed()[4:]}")

        self.hold_mailer()
        self.click_in_window(*send)
        self.mailer_runs(7)
        s.key("Escape")
        self.release_mailer()
        self.answer("訊息視窗", "Return")  # stopped, one mailed and one not
        self.click_in_window(*send)
        self.answer("訊息視窗", "Return")  # 通知郵件傳送完成!
        if self.pictures:
            s.picture(os.path.join(self.pictures, "bulk-mail.png"))
        s.key("Escape")
        self.wait_for(MAIN)
        if self.mailed()[4:] != everyone[1:]:
            self.fail(f"the stopped runs and the last mailed {self.mailed()[4:]}, not each customer once")

    def click_stop(self, title):
        """A click at the centre of the stop button of the wait window whose title has this text. The window is found
        by its title, and the button in a picture of it: the lowest block, inside the window's border, that differs
        from the window's ground."""
        from PIL import ImageGrab
        found = self.screen.xdotool("search", "--onlyvisible", "--name", title).split()
        if not found:
            self.fail(f"no wait window '{title}'")
        geometry = dict(line.split("=") for line in
                        self.screen.xdotool("getwindowgeometry", "--shell", found[-1]).splitlines())
        left, top, width, height = (int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        image = ImageGrab.grab(xdisplay=self.screen.display).crop((left, top, left + width, top + height))
        image = image.convert("RGB")
        ground = image.getpixel((width - 10, 8))

        def differs(x, y):
            return max(abs(a - b) for a, b in zip(image.getpixel((x, y)), ground)) > 40

        inside = range(4, width - 4)
        rows = [y for y in range(4, height - 4) if any(differs(x, y) for x in inside)]
        if not rows:
            self.fail(f"the wait window '{title}' shows nothing")
        bottom = rows[-1]
        button_top = bottom
        while button_top - 1 in rows:
            button_top -= 1
        columns = [x for x in inside if any(differs(x, y) for y in range(button_top, bottom + 1))]
        x = left + (columns[0] + columns[-1]) // 2
        y = top + (button_top + bottom) // 2
        self.screen.xdotool("mousemove", str(x), str(y), "click", "1")
        time.sleep(0.5)

    def wait_window(self, title, seconds=10):
        """Until a wait window whose title has this text shows."""
        end = time.monotonic() + seconds
        while not self.screen.xdotool("search", "--onlyvisible", "--name", title):
            if time.monotonic() > end:
                self.fail(f"no wait window '{title}'")
            time.sleep(0.1)

    def gateway_asked(self, count, seconds=20):
        """Until the stand-in gateway has been asked to send this many messages."""
        end = time.monotonic() + seconds
        while len(self.gateway.numbers) < count:
            if time.monotonic() > end:
                self.fail(f"the gateway was asked for {self.gateway.numbers}, not {count} messages")
            time.sleep(0.1)

    def bulk_sms(self):
        """Three customers texted at once through a gateway that holds its answers. The window manager's close during
        the first request leaves the form as it is, and so does a click on a tick of the list: the run goes on, each
        number is texted once, and the end is told over the form. The next press is stopped by a close of the wait
        window during its first request, and ends once the gateway has answered that one. The press after that is
        stopped by a click on the wait window's button during a request the gateway never answers, so it may have
        gone: the program tells so, and the last press texts only the number not yet tried."""
        s = self.screen
        self.step = "bulk SMS"
        self.bulk_list(4, "客戶整批簡訊發送", "C003", 3)  # the SMS module's menu
        form = s.window("客戶整批簡訊發送")
        self.click_in_window(100, 70)  # into the message box
        s.type("walk sms")
        send = (138, 20)  # the 發送簡訊 button, at the window's foot
        tick = (118, 317)  # the third customer's
        everyone = ["0900-000-101", "0900-000-102", "0900-000-103"]

        self.gateway.hold()
        self.click_in_window(*send)
        self.gateway_asked(1)
        self.closed_by_window_manager("客戶整批簡訊發送", "傳送簡訊中")
        self.minimised(s.window(MAIN), "客戶整批簡訊發送")  # the main window, and the form with it
        self.click_in_window(*tick)  # held, as all but the stop button is meanwhile
        self.gateway.release()
        self.told_over(form, "訊息視窗")  # 簡訊傳送完成!
        s.key("Return")
        if self.gateway.numbers != everyone:
            self.fail(f"the run closed by the window manager texted {self.gateway.numbers}")

        self.gateway.hold()
        self.click_in_window(*send)
        self.gateway_asked(4)
        s.ask_to_close(s.window("傳送簡訊中"))
        self.wait_window("停止中,等候簡訊主機回覆", 3)
        self.gateway.release()
        self.told_over(form, "訊息視窗")  # stopped, one sent and two not
        s.key("Return")
        if self.gateway.numbers[3:] != everyone[:1]:
            self.fail(f"the run whose wait window was closed texted {self.gateway.numbers[3:]}")

        self.gateway.hold()
        self.click_in_window(*send)
        self.gateway_asked(5)
        self.click_in_window(*tick)
        self.click_stop("傳送簡訊中")
        self.wait_window("停止中,等候簡訊主機回覆", 3)
        if self.pictures:
            s.picture(os.path.join(self.pictures, "sms-stopping.png"))
        # The program gives up the request after its time-out: it may have gone.
        self.answer("警示視窗", "Return", 30)  # the number's message may have gone
        self.answer("警示視窗", "Return")  # stopped: none confirmed, one may have gone, one not tried
        if self.gateway.numbers[4:] != everyone[1:2]:
            self.fail(f"the run stopped by its button texted {self.gateway.numbers[4:]}")
        self.gateway.release()
        self.click_in_window(*send)
        self.answer("訊息視窗", "Return")  # 簡訊傳送完成!
        s.key("Escape")
        self.wait_for(MAIN)
        if self.gateway.numbers != everyone + everyone:
            self.fail(f"the customers were texted as {self.gateway.numbers}, not once in each round")

    def one_sms(self):
        """One SMS from the desktop's spot while the gateway holds its answer: the window manager's close leaves the
        window as it is, a close of the wait window is shown as a stop at once, and the answer is told over the
        window when it comes."""
        s = self.screen
        self.step = "one SMS"
        self.spot(1153, "發送簡訊視窗")  # the desktop's 簡訊 spot
        asked = len(self.gateway.numbers)
        s.type("0900-000-109")
        s.key("Tab")
        s.type("walk one")
        self.gateway.hold()
        s.key("Tab", "space")  # 傳送
        self.gateway_asked(asked + 1)
        window = self.closed_by_window_manager("發送簡訊視窗", "簡訊傳送中")
        s.ask_to_close(s.window("簡訊傳送中"))
        self.wait_window("停止中,等候簡訊主機回覆", 3)
        self.gateway.release()
        self.told_over(window, "訊息視窗")  # 已成功傳送
        s.key("Return")
        self.wait_for(MAIN)
        if self.gateway.numbers[asked:] != ["0900-000-109"]:
            self.fail(f"the one SMS went as {self.gateway.numbers[asked:]}")

    def one_mail(self):
        """One e-mail from the desktop's spot while the mail program takes its time: the window manager's close leaves
        the window as it is, a close of the wait window is shown as a stop at once, the mail goes once, and the window
        stays for the next."""
        s = self.screen
        self.step = "one e-mail"
        self.spot(1087, "郵件傳送視窗")  # the desktop's 郵件 spot
        s.key("Tab")  # from the name to the address
        s.type("one@example.com")
        s.key("Tab", "Tab", "Tab")  # past the attention and the attachment to the subject
        s.type("walk one")
        runs = self.mailer_started()
        self.hold_mailer()
        self.click_in_window(126, 20)  # 傳郵件, at the window's foot
        self.mailer_runs(runs + 1)
        window = self.closed_by_window_manager("郵件傳送視窗", "郵件傳送中")
        s.ask_to_close(s.window("郵件傳送中"))
        self.wait_window("停止中,等候郵件傳送程式回覆", 3)
        self.release_mailer()
        end = time.monotonic() + 10
        while s.window("停止中"):
            if time.monotonic() > end:
                self.fail("the wait window stays after the mail went")
            time.sleep(0.1)
        time.sleep(0.5)
        if s.window("郵件傳送視窗") != window or "郵件傳送視窗" not in s.active():
            self.fail(f"after the mail the window is gone; the active one is '{s.active()}'")
        if self.mailed()[-1] != "one@example.com" or len(self.mailed()) != runs:  # the second run failed
            self.fail(f"the one e-mail went as {self.mailed()}")
        s.key("Escape")
        self.wait_for(MAIN)

    def switch_on_messages(self):
        """The caller-ID, SMS, e-mail and to-do modules on, as the parameter console sets them: string 5, positions 1,
        51, 93 and 95, with the first gateway (position 52) at the stand-in's address."""
        path = os.path.join(self.folder, "sysinit.ovl")
        with open(path, encoding="utf-8") as file:
            stored = json.load(file)
        marks = list(stored["settings"]["_xsysmark5"])
        marks[0] = marks[50] = marks[92] = marks[94] = "1"
        marks[51] = "0"
        stored["settings"]["_xsysmark5"] = "".join(marks)
        stored["settings"]["_xsmshost"] = self.gateway.host
        with open(path, "w", encoding="utf-8") as file:
            json.dump(stored, file, ensure_ascii=False, indent=4)

    def table(self, name):
        return list(DBF(os.path.join(self.folder, "data", name.upper() + ".DBF"), encoding="cp950",
                        ignore_missing_memofile=True))

    def balance(self, code):
        return [row["CASH"] for row in self.table("account") if row["ACCNO"] == code][0]

    def run(self):
        s = self.screen

        self.step = "company title"
        self.menu(8, 5)
        self.wait_for("公司抬頭設定")
        s.type(TITLE)
        s.key(*["Return"] * 10)  # through the other fields to OK, and OK
        self.answer("訊息視窗", "Return")
        self.wait_for(TITLE)

        self.step = "sample company"
        self.menu(8, 1)
        self.wait_for("系統資料索引管理系統")
        s.key("Tab", "Tab", "Tab", "space")
        self.answer("選擇視窗", "alt+y")
        self.wait_for("訊息視窗", 60)
        s.key("Return")  # the window closes with the old data
        self.wait_for(MAIN)

        self.step = "user and logins"
        self.menu(8, 3)
        time.sleep(1)
        self.add_record("WALK", "walk-secret")
        users = [row for row in self.table("usermark") if row["LOGNO"] == "WALK"]
        with open(os.path.join(self.folder, "data", "USERMARK.DBF"), "rb") as file:
            if len(users) != 1 or b"walk-secret" in file.read():
                self.fail(f"the user is not stored, or its password is in the clear: {users}")
        self.menu(8, 4)
        s.key("Tab", "Right")  # from the first box, [01], to [02], and there from "不使用" to "啟動密碼"
        s.key(*["shift+Tab"] * 4, "space")  # back past the first box and round to OK
        self.answer("訊息視窗", "Return")
        self.end()
        self.switch_on_messages()
        self.start("系統登入處理")
        s.type("WALK")
        s.key("Return")
        s.type("walk-secret")
        s.key("Return")
        self.wait_for(MAIN)

        self.step = "customer"
        self.menu(6, 1)
        self.wait_for("客戶基本資料管理系統")
        self.add_record("Z001", "走查貿易有限公司")
        self.held_save()

        self.step = "receivable cheque"
        self.menu(1, 1)
        time.sleep(1)
        self.add_record("WK0000001", "1151201", "1151215", "12345", "Z001")  # received, due, amount, customer

        self.step = "cashing"
        self.menu(3, 1)
        s.key("Tab", "space")  # the due cheques, ticked
        time.sleep(1.5)
        s.key("F3")  # save
        self.answer("選擇視窗", "alt+n")
        if self.pictures:
            s.picture(os.path.join(self.pictures, "cashed.png"))
        self.wait_for(MAIN)

        cheque = [row for row in self.table("checkin") if row["CHECKNO"] == "WK0000001"]
        if len(cheque) != 1 or cheque[0]["CTMNO"] != "Z001" or cheque[0]["AMOUNT"] != 12345 or \
                cheque[0]["OUTCHK"] != 2:
            self.fail(f"the cheque is not as entered: {cheque}")
        if not [row for row in self.table("ctm") if row["CTMNO"] == "Z001" and row["CTMNAME"] == "走查貿易有限公司"]:
            self.fail("the customer is not stored")

        self.step = "aging report as PDF"
        self.menu(1, 9)
        time.sleep(0.5)
        s.key("Right", "alt+t")  # aged from receipt, which takes every cheque
        self.wait_for("報表預覽器")
        s.key("ctrl+f", *["Tab"] * 5, "space")  # from the search box past its button and three others to the PDF one
        self.answer("轉檔處理視窗", "ctrl+a")
        s.type("walk.pdf")
        s.key("alt+g")
        # Where the file is; its folder stays closed, and where nothing opens a folder, none is offered.
        if "訊息視窗" in self.wait_for_either("選擇視窗", "訊息視窗"):
            s.key("Return")
        else:
            s.key("alt+n")
        self.wait_for("報表預覽器")
        s.key("Escape")
        time.sleep(0.5)
        s.key("alt+h")
        self.wait_for(MAIN)
        pdf = os.path.join(self.folder, "walk.pdf")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout \
            if os.path.exists(pdf) else ""
        line = [line for line in text.splitlines() if "WK0000001" in line]
        if TITLE not in text or "應收票齡分析表" not in text or len(line) != 1 or "12,345" not in line[0]:
            self.fail(f"the PDF file does not show the report: {text[:600]}")

        self.step = "bank document"
        before = self.balance("A01")
        self.menu(4, 2)
        time.sleep(1)
        s.key("alt+a")
        time.sleep(0.5)
        s.key("Return")  # today's date
        s.type("A01")
        s.key("Return", "F6", "Tab")  # into the first line, past its number
        s.type("1151229")
        s.key("Tab")
        s.type("走查存入")
        s.key("Tab")
        s.type("5000")
        s.key("Tab")
        self.save_and_leave()
        lines = [row for row in self.table("bkioitem") if row["BKMEMO"] == "走查存入"]
        if len(lines) != 1 or lines[0]["PRICEA"] != 5000 or lines[0]["ACCNO"] != "A01":
            self.fail(f"the line is not as entered: {self.table('bkioitem')[-2:]}")
        if self.balance("A01") != before + 5000:
            self.fail(f"the balance went from {before} to {self.balance('A01')}")

        self.step = "message record"
        self.menu(7, 2)  # the caller-ID module's menu, under the contact settings' bar
        s.key("Down", "Return")  # past the module's settings: the message records
        self.wait_for(MAIN)
        time.sleep(0.5)
        s.key("alt+a")
        time.sleep(0.5)
        s.key("Return", "Return")  # today's date and the time now
        s.type("Z001")
        s.key("Return", *["Tab"] * 13)  # the customer's details come in; on from the supplier's box to the message
        s.type("walk call")
        self.save_and_leave()
        messages = [row for row in self.table("svevent") if row["ASKMEMO"] == "walk call"]
        if len(messages) != 1 or messages[0]["CTMNO"] != "Z001" or \
                messages[0]["CTMNAME"] != "走查貿易有限公司" or not messages[0]["TRADENO"].strip():
            self.fail(f"the message is not as entered: {self.table('svevent')}")

        self.day_list_by_keyboard()
        self.bulk_mail()
        self.one_mail()
        self.bulk_sms()
        self.one_sms()

        self.step = "end"
        self.end()

    def day_list_by_keyboard(self):
        """The day's messages, opened from the desktop, queried, one of them answered, and the list left, by keyboard."""
        s = self.screen
        self.step = "day list by keyboard"
        self.spot(1021, "電話留言查詢系統")  # the desktop's 來電 spot opens the list
        s.key("space", "Tab")  # a stray blank leaves the selected date as it is
        s.type("0")
        s.key("Return", "F6", "space")  # Enter runs the query; in the list, the first message's tick opens it
        self.wait_for("客服記錄單建立系統")
        s.key(*["shift+Tab"] * 3)  # from the customer's box back round past 取消 and 存檔 to the answer
        s.type("walk reply")
        s.key("F3")
        self.answer("訊息視窗", "Return")
        self.wait_for("電話留言查詢系統")
        s.key(*["Tab"] * 4, "space")  # out of the list to 查詢資料, 撥電話, 程式調整 and 結束作業
        self.wait_for(MAIN)
        answered = [row for row in self.table("svevent") if row["ASKMEMO"] == "walk call"]
        if len(answered) != 1 or answered[0]["WKSOS"] != "walk reply":
            self.fail(f"the message is not answered: {answered}")


def main():
    program = os.path.abspath(sys.argv[1])
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    walk = Walk(program, pictures)
    try:
        walk.run()
    finally:
        walk.close()


if __name__ == "__main__":
    main()
