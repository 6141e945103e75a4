#!/usr/bin/python3
"""Two clerks at two instances of the real program on one working folder, by keyboard, in a screen of its own.

Both open the same deposit and withdrawal document of the sample company and press 修改. The first adds a line of
1,000 in and saves; the second, still in edit from before, changes the second line's 提出 and saves. Both changes are
stored, read back with an independent reader, the account's balance moved by exactly both of them, and the second
clerk's form shows the first one's line. Usage: two_clerks.py PROGRAM [FOLDER]; with FOLDER, pictures are left there.
"""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from walk import MAIN, Walk  # noqa: E402



class TwoClerks(Walk):
    def __init__(self, program, pictures):
        super().__init__(program, pictures)
        self.first = self.program
        self.second = None

    def window_of(self, process, title):
        found = self.screen.xdotool("search", "--all", "--onlyvisible", "--pid", str(process.pid), "--name",
                                    title).split()
        if not found:
            self.fail(f"no window '{title}' of process {process.pid}")
        return found[-1]

    def switch_to(self, process):
        """Brings that instance, with its bank document form inside, to the front, as a clerk at that workstation
        sees it."""
        self.screen.xdotool("windowactivate", "--sync", self.window_of(process, MAIN))
        time.sleep(0.5)
        self.wait_for(MAIN)

    def open_in_edit(self):
        self.menu(4, 2)
        time.sleep(1)
        self.screen.key("alt+e")
        time.sleep(0.5)

    def lines_of(self, number):
        return sorted((row for row in self.table("bkioitem") if row["TRADENO"] == number),
                      key=lambda row: row["LINE_NO"])

    def run(self):
        s = self.screen
        self.step = "sample company"
        self.menu(8, 1)
        self.wait_for("系統資料索引管理系統")
        s.key("Tab", "Tab", "Tab", "space")
        self.answer("選擇視窗", "alt+y")
        self.wait_for("訊息視窗", 60)
        s.key("Return")
        self.wait_for(MAIN)

        self.step = "both clerks edit one document"
        self.open_in_edit()
        first = self.program
        self.program = subprocess.Popen([self.path], cwd=self.folder, env=self.screen.env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.second = self.program
        self.wait_for(MAIN, 30)
        s.xdotool("mousemove", "1365", "130")
        self.open_in_edit()
        accounts = {row["ACCNO"]: row["CASH"] for row in self.table("account")}
        heads = {row["TRADENO"]: row for row in self.table("bankio")}
        original = {number: self.lines_of(number) for number in heads}

        self.step = "the first clerk adds a line"
        self.program = first
        self.switch_to(first)
        s.key("F6", "ctrl+End", "Down", "Tab")  # into the lines, to the last, and on to a new one, past its number
        s.type("1151229")
        s.key("Tab")
        s.type("走查加一行")
        s.key("Tab")
        s.type("1000")
        s.key("F3")
        time.sleep(1.5)
        added = [row for row in self.table("bkioitem") if row["BKMEMO"] == "走查加一行"]
        if len(added) != 1:
            self.fail(f"the first clerk's line is not stored: {added}")
        number = added[0]["TRADENO"]
        before = self.lines_of(number)
        if len(before) != len(original[number]) + 1:
            self.fail(f"the document has too few lines: {before}")

        self.step = "the second clerk changes another line"
        self.program = self.second
        self.switch_to(self.second)
        s.key("F6", "Down", "Tab", "Tab", "Tab", "Tab", "ctrl+a")  # the second line's 提出
        s.type("90000")
        s.key("F3")
        time.sleep(1.5)
        if self.pictures:
            s.picture(os.path.join(self.pictures, "two-clerks.png"))

        after = self.lines_of(number)
        if [row["BKMEMO"] for row in after] != [row["BKMEMO"] for row in before]:
            self.fail(f"the lines are now {[row['BKMEMO'] for row in after]}, not {[row['BKMEMO'] for row in before]}")
        if after[1]["PRICEB"] != 90000 or after[-1]["PRICEA"] != 1000:
            self.fail(f"the two changes are not both stored: {after}")
        code = heads[number]["ACCNO"]
        moved = sum(row["PRICEA"] - row["PRICEB"] for row in after) - \
            sum(row["PRICEA"] - row["PRICEB"] for row in original[number])
        cash = {row["ACCNO"]: row["CASH"] for row in self.table("account")}[code]
        if cash != accounts[code] + moved:
            self.fail(f"the balance of {code} went from {accounts[code]} to {cash}, not by {moved}")


def main():
    program = os.path.abspath(sys.argv[1])
    pictures = sys.argv[2] if len(sys.argv) > 2 else None
    clerks = TwoClerks(program, pictures)
    try:
        clerks.run()
    finally:
        for process in (clerks.first, clerks.second):
            if process and process is not clerks.program and process.poll() is None:
                process.kill()
                process.wait(10)
        clerks.close()


if __name__ == "__main__":
    main()
