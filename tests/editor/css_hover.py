#!/usr/bin/env python3
"""Opens an exported CSS button page in headless Chromium and reports the link's sprite
position at rest, under the pointer and while pressed.

usage: css_hover.py <index.html>
Prints one JSON object: {"rest": ..., "hover": ..., "active": ..., "width": ..., "height": ...}.
Talks to the browser over --remote-debugging-pipe (fd 3: commands in, fd 4: answers out).
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time


class Browser:
    def __init__(self, executable):
        self.profile = tempfile.mkdtemp(prefix="css-hover-")
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()

        def wire():
            # Copies first, so that a pipe already at 3 or 4 is not lost; dup2 makes the
            # targets inheritable.
            commands, answers = os.dup(to_browser_r), os.dup(from_browser_w)
            os.dup2(commands, 3)
            os.dup2(answers, 4)

        self.process = subprocess.Popen(
            [executable, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-extensions", "--force-color-profile=srgb", "--hide-scrollbars",
             "--remote-debugging-pipe", "--user-data-dir=" + self.profile, "about:blank"],
            preexec_fn=wire, close_fds=False,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self.next_id = 0
        self.buffer = b""

    def send(self, method, params=None, session=None):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params or {}}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        while True:
            answer = self.receive()
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer.get("result", {})

    def receive(self):
        while b"\0" not in self.buffer:
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


# Exit status of the drivers when no Chromium is installed, so that the test can skip.
NO_CHROMIUM = 3


def find_chromium():
    """The browser itself rather than Debian's launcher script; None when not installed."""
    executable = next((path for path in ("/usr/lib/chromium/chromium",) if os.access(path, os.X_OK)), None)
    return executable or shutil.which("chromium") or shutil.which("chromium-browser")


def start_browser():
    """A headless Chromium, or None (with the reason on stderr) when none is installed."""
    executable = find_chromium()
    if not executable:
        print("Chromium is not installed (scripts/setup installs it)", file=sys.stderr)
        return None
    return Browser(executable)


def open_tab(browser, url):
    """A new tab showing url; answers the session that talks to it."""
    target = browser.send("Target.createTarget", {"url": url})["targetId"]
    return browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]


def wait_for_load(evaluate):
    deadline = time.time() + 20
    loaded = "location.protocol === 'file:' && document.readyState === 'complete'"
    while not evaluate(loaded):
        if time.time() > deadline:
            raise RuntimeError("the page did not load")
        time.sleep(0.05)


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    browser = start_browser()
    if not browser:
        return NO_CHROMIUM
    try:
        session = open_tab(browser, page.as_uri())

        def evaluate(expression):
            result = browser.send("Runtime.evaluate", {"expression": expression, "returnByValue": True}, session)
            return result["result"].get("value")

        wait_for_load(evaluate)

        position = "getComputedStyle(document.querySelector('div a')).backgroundPosition"
        box = evaluate("(() => { const r = document.querySelector('div a').getBoundingClientRect();"
                       " return {x: r.x, y: r.y, width: r.width, height: r.height}; })()")
        x = box["x"] + box["width"] / 2
        y = box["y"] + box["height"] / 2
        report = {"width": box["width"], "height": box["height"], "rest": evaluate(position)}
        browser.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y}, session)
        report["hover"] = evaluate(position)
        browser.send("Input.dispatchMouseEvent",
                     {"type": "mousePressed", "x": x, "y": y, "button": "left", "clickCount": 1}, session)
        report["active"] = evaluate(position)
        print(json.dumps(report))
        return 0
    finally:
        browser.close()


if __name__ == "__main__":
    sys.exit(main())
