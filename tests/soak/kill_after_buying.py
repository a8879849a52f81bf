#!/usr/bin/env python3
"""Buys a sofa in the real game, in a real window under Xvfb, kills the game (SIGKILL) at a random moment within 1.2 s
of the purchase, and reads what the profile's files kept. Each kill ends one way: nothing of the purchase reached the
disk, all of it did, or the sofa did and its price did not (or the other way round), which must never happen.

    tests/soak/kill_after_buying.py [--kills 46] [--build build/release]

It fails on any kill that kept one without the other, or anything but the one sofa and its price; and when nothing is
bought at all, as when the shop's layout has changed under the taps: a first run buys and is killed only once the
purchase must be written.

Needs Xvfb and xdotool. The taps are those of the shop at 1280x720 for a level-5 player with 5000 coins."""
import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PRICE = 400
# Long after the tick, by when the purchase is on the disk.
WRITTEN = 2.5
# Shop, its furniture tab, the sofas, the sofa card (once to unfold its colours, once to take it), a floor cell, the tick.
TAPS = [(1182, 647), (80, 339), (113, 430), (343, 590), (343, 590), (735, 266), (782, 188)]


def returning_player(content, folder):
    user_data = json.loads((content / "config/initial-user.json").read_text())
    config = json.loads((content / "config/config.data").read_text())["data"]
    now = int(time.time())
    user = user_data["user"]
    user.update({"uid": "killed", "createTime": now - 604800, "lastLoginTime": now, "level": 5, "coin": 5000})
    user["rawdata"]["version"] = config["init"]["appVersion"]
    user_data["missions"] = [{"mid": mission["mid"], "status": 2} for mission in config["missions"]]
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "UserData.json").write_text(json.dumps({"UserData": user_data, "FlagData": {"showNewItemPopup": 3}}))
    return len(user_data["items"]), user["coin"]


def tap(display, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env={**os.environ, "DISPLAY": display},
                   check=True)


def one_kill(build, display, delay):
    data = pathlib.Path(tempfile.mkdtemp(prefix="velmora-kill-"))
    try:
        items, coins = returning_player(build / "data", data / "p")
        game = subprocess.Popen(
            [str(build / "velmora"), "--data-dir", str(data), "--profile", "p", "--size", "1280x720", "--locale",
             "en_US", "--announce-playable"],
            env={**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True)
        if game.stdout.readline().strip() != "playable":
            raise RuntimeError("the game did not start")
        time.sleep(1.0)
        for x, y in TAPS:
            tap(display, x, y)
            time.sleep(0.7)
        time.sleep(delay)
        game.send_signal(signal.SIGKILL)
        game.wait()
        store = json.loads((data / "p/UserData.json").read_text())["UserData"]
        return len(store["items"]) - items, coins - store["user"]["coin"]
    finally:
        shutil.rmtree(data, ignore_errors=True)


def outcome(things, paid):
    if (things, paid) == (0, 0):
        return "neither"
    if (things, paid) == (1, PRICE):
        return "both"
    if (things, paid) == (1, 0):
        return "thing without price"
    if (things, paid) == (0, PRICE):
        return "price without thing"
    return "something else"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=46)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", default=":71")
    arguments = parser.parse_args()
    build = pathlib.Path(arguments.build)
    display = arguments.display
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    rng = random.Random(arguments.seed)
    outcomes = dict.fromkeys(["neither", "both", "thing without price", "price without thing", "something else"], 0)
    try:
        time.sleep(1)
        bought = outcome(*one_kill(build, display, WRITTEN))
        if bought != "both":
            print(f"A kill {WRITTEN} s after buying left {bought}: the taps may no longer reach the sofa",
                  file=sys.stderr)
            return 1
        for _ in range(arguments.kills):
            outcomes[outcome(*one_kill(build, display, rng.uniform(0, 1.2)))] += 1
    finally:
        server.terminate()
    print(f"{arguments.kills} kills within 1.2 s of buying: " + ", ".join(f"{n} {what}" for what, n in outcomes.items()))
    if outcomes["both"] == 0:
        print("Nothing was bought in any run", file=sys.stderr)
        return 1
    return 0 if outcomes["neither"] + outcomes["both"] == arguments.kills else 1


if __name__ == "__main__":
    sys.exit(main())
