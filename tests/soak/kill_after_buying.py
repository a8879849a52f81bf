#!/usr/bin/env python3
"""Buys a sofa in the real game, in a real window under Xvfb, kills the game (SIGKILL) at a random moment within 1.2 s
of the purchase, and reads what the profile's files kept. Each kill ends one way: nothing of the purchase reached the
disk, all of it did, or the sofa did and its price did not (or the other way round), which must never happen.

    tests/soak/kill_after_buying.py [--kills 46] [--build build/release]

Needs Xvfb and xdotool. The taps are those of the shop at 1280x720 for a level-5 player with 5000 coins."""
import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import tempfile
import time

PRICE = 400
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


def one_kill(build, display, rng):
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
        time.sleep(rng.uniform(0, 1.2))
        game.send_signal(signal.SIGKILL)
        game.wait()
        store = json.loads((data / "p/UserData.json").read_text())["UserData"]
        return len(store["items"]) - items, coins - store["user"]["coin"]
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--kills", type=int, default=46)
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--display", default=":71")
    arguments = parser.parse_args()
    display = arguments.display
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    rng = random.Random(arguments.seed)
    outcomes = {"neither": 0, "both": 0, "thing without price": 0, "price without thing": 0, "no purchase": 0}
    try:
        time.sleep(1)
        for _ in range(arguments.kills):
            things, paid = one_kill(pathlib.Path(arguments.build), display, rng)
            if things == 0 and paid == 0:
                outcomes["neither"] += 1
            elif things == 1 and paid == PRICE:
                outcomes["both"] += 1
            elif things == 1:
                outcomes["thing without price"] += 1
            elif paid == PRICE:
                outcomes["price without thing"] += 1
            else:
                outcomes["no purchase"] += 1
    finally:
        server.terminate()
    print(f"{arguments.kills} kills within 1.2 s of buying: " + ", ".join(f"{n} {what}" for what, n in outcomes.items()))


if __name__ == "__main__":
    main()
