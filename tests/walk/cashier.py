#!/usr/bin/python3
"""A cashier's round at the ordering tiles, on the development hosts in a screen of their own, by touch.

Each host runs as `tour --till FORM FOLDER` on rows of its own; it writes what its windows show to FOLDER/screen.json,
from which the round finds each tile by its caption. Every touch is a click of the pointer at the centre of the
tile's name, made by xdotool as a finger would make it. The round touches a menu, a category and a dish; in the
option window a size and a seasoning; a goods tile; a light menu, a light goods and a taste; and a table on the map.
After each touch it reads the sale's lines and totals back from the screen, and the map's table rows with an
independent reader. Usage: cashier.py TOUR [FOLDER]; with FOLDER, a picture of the failing step is left there.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from dbfread import DBF

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walk import Screen  # noqa: E402


class Till:
    """One development host at the screen."""

    def __init__(self, round_, form):
        self.round = round_
        self.form = form
        self.folder = tempfile.mkdtemp(prefix="till-")
        self.log = open(os.path.join(self.folder, "till.log"), "w+")
        self.program = subprocess.Popen([round_.tour, "--till", form, self.folder], cwd=self.folder,
                                        env=round_.screen.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.wait(lambda shown: shown["active"] == form and self.tile(shown, None), f"the host {form}", 30)

    def close(self):
        if self.program.poll() is None:
            self.program.terminate()
            try:
                self.program.wait(10)
            except subprocess.TimeoutExpired:
                self.program.kill()
                self.program.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)

    def screen(self):
        try:
            with open(os.path.join(self.folder, "screen.json"), encoding="utf-8") as file:
                return json.load(file)
        except (OSError, ValueError):
            return {"active": "", "windows": []}

    def wait(self, done, what, seconds=10):
        """Until what the screen shows passes `done`; its last state otherwise fails the step."""
        end = time.monotonic() + seconds
        shown = self.screen()
        while time.monotonic() < end:
            if self.program.poll() is not None:
                self.log.seek(0)
                self.round.fail(f"the host ended: {self.log.read()[-2000:]}")
            shown = self.screen()
            if done(shown):
                return shown
            time.sleep(0.1)
        self.round.fail(f"no {what}; the screen shows {json.dumps(shown, ensure_ascii=False)[:3000]}")

    @staticmethod
    def tile(shown, caption, prefix=""):
        """The tile of this caption (any tile when None) whose slot name begins with `prefix`, in the top window."""
        for window in reversed(shown["windows"]):
            for tile in window["tiles"]:
                if (caption is None or tile["caption"] == caption) and tile["tile"].lower().startswith(prefix):
                    return tile
        return None

    @staticmethod
    def sale(shown):
        for window in shown["windows"]:
            if "getkey6" in window["boxes"]:
                return window
        return {"boxes": {}, "lines": []}

    def touch(self, caption, prefix=""):
        """A finger on the centre of the tile's name."""
        tile = self.wait(lambda shown: self.tile(shown, caption, prefix), f"tile '{caption}'")
        name = self.tile(tile, caption, prefix)["name"]
        x, y = name["x"] + name["w"] // 2, name["y"] + name["h"] // 2
        self.round.screen.xdotool("mousemove", str(x), str(y), "click", "1")

    def press(self, text):
        """A finger on a button of the top window, by its caption or accessible name."""
        def found(shown):
            for window in reversed(shown["windows"]):
                for button in window["buttons"]:
                    if button["text"] == text:
                        return button["place"]
            return None
        place = found(self.wait(found, f"button '{text}'"))
        self.round.screen.xdotool("mousemove", str(place["x"] + place["w"] // 2), str(place["y"] + place["h"] // 2),
                                  "click", "1")

    def expect(self, lines, totals, what):
        """Until the sale shows these lines (name, quantity, price) and boxes."""
        def matches(shown):
            sale = self.sale(shown)
            return [line[:3] for line in sale["lines"]] == lines and \
                all(sale["boxes"].get(box) == value for box, value in totals.items())
        self.wait(matches, what)


class Round:
    def __init__(self, tour, pictures):
        self.tour = tour
        self.pictures = pictures
        self.screen = Screen()
        self.step = "start"

    def fail(self, text):
        if self.pictures:
            self.screen.picture(os.path.join(self.pictures, "cashier-failed.png"))
        raise AssertionError(f"{self.step}: {text}")

    def host(self, form, work):
        till = Till(self, form)
        try:
            work(till)
        finally:
            till.close()

    def run(self):
        self.step = "ordering: menu, category and dish"

        def ordering(till):
            till.touch("午餐", "mbtn")
            till.touch("麵食", "kbtn")
            till.touch("牛肉麵", "gbtn")
            till.expect([["牛肉麵", "1", "60"]], {"getkey6": "60", "stextbox3": "60", "stextbox8": "1"}, "the dish")
            self.step = "ordering: a size and a seasoning in the option window"
            till.touch("飲料", "mbtn")
            till.touch("茶飲", "kbtn")
            till.touch("珍珠奶茶", "gbtn")
            till.wait(lambda shown: shown["active"] == "tsbomadd1", "option window")
            till.touch("大杯", "gbtns")
            till.touch("配料", "gbtno")
            till.touch("椰果", "gbtnoi")
            till.wait(lambda shown: any(w["boxes"].get("stextbox2") == "椰果(+10)" for w in shown["windows"]),
                      "the seasoning chosen")
            till.press("確定")
            till.expect([["牛肉麵", "1", "60"], ["珍珠奶茶", "1", "70"]],
                        {"getkey6": "130", "stextbox3": "130", "stextbox8": "2"}, "the drink with its options")
        self.host("posorder", ordering)

        self.step = "goods tile"

        def goods(till):
            till.touch("拿鐵", "thobj")
            till.touch("拿鐵", "thobj")
            till.touch("蛋糕", "thobj")
            till.expect([["拿鐵", "2", "55"], ["蛋糕", "1", "35"]], {"getkey6": "145", "stextbox9": "3"},
                        "two lattes and a cake")
        self.host("posgoods", goods)

        self.step = "light edition: menu, goods and taste"

        def light(till):
            till.touch("套餐", "kbtn")
            till.touch("牛肉麵", "gbtn")
            till.expect([["牛肉麵", "1", "40"]], {"getkey6": "40"}, "the goods")
            till.touch("加蛋", "mbtn")
            till.expect([["牛肉麵", "1", "50"]], {"getkey6": "50", "stextbox3": "50"}, "the egg on it")
        self.host("poslight", light)

        self.step = "table map"

        def table_map(till):
            till.touch("A02 窗邊", "tablebtn")
            # The host's ordering form, a stand-in, is handed the table.
            till.wait(lambda shown: any(w.get("ordered") == "A02" for w in shown["windows"]), "the table's order")
            rows = [row for row in DBF(os.path.join(till.folder, "data", "TSTABLE.DBF"), encoding="cp950")
                    if row["TABLENO"] == "A02"]
            if len(rows) != 1 or rows[0]["OPMARK"] != 0 or rows[0]["OPUSER"].strip():
                self.fail(f"the seat is not let go once the ordering form has closed: {rows}")
        self.host("postable", table_map)

    def close(self):
        self.screen.close()


def main():
    tour = os.path.abspath(sys.argv[1])
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    round_ = Round(tour, pictures)
    try:
        round_.run()
    finally:
        round_.close()


if __name__ == "__main__":
    main()
