#!/usr/bin/env python3
"""Renders exported button pages in headless Chromium and saves what the browser shows of
each button, for the test to compare with the editor's pictures.

usage: browser_shots.py <out folder> <index.html>...
For page number n (from 0) it writes into the out folder, as PNGs of the button's box:
  CSS button:  n-<state>-<ground>-<caption>.png for each state (rest, hover, active), each
               ground (white, black) and the caption shown or hidden (only on white when shown)
  HTML button: n-rest-white-shown.png
and prints one JSON object: {"boxes": [[x, y, width, height], ...], "pictures": [width, ...]} with
each page's box and the width of the picture the page names (its img, or its link's background),
as the browser loaded it (0: the browser found no picture there).
"""
import base64
import json
import os
import pathlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from css_hover import NO_CHROMIUM, open_tab, start_browser, wait_for_load  # noqa: E402

HIDE_CAPTION = ("(() => { const s = document.createElement('style'); s.id = 'hide';"
                " s.textContent = 'div a { color: transparent !important; }';"
                " document.head.appendChild(s); })()")
SHOW_CAPTION = "document.getElementById('hide').remove()"
# The page's picture as the browser resolves its address: the img, or the link's background
# loaded once more from the address the style sheet gave.
PICTURE_WIDTH = ("new Promise(done => { const img = document.querySelector('img');"
                 " if (img) { img.decode().then(() => done(img.naturalWidth), () => done(0)); return; }"
                 " const url = /^url\\(\"(.*)\"\\)$/.exec(getComputedStyle(document.querySelector('div a'))"
                 ".backgroundImage);"
                 " if (!url) { done(0); return; }"
                 " const probe = new Image(); probe.onload = () => done(probe.naturalWidth);"
                 " probe.onerror = () => done(0); probe.src = url[1]; })")


def main():
    out = pathlib.Path(sys.argv[1])
    pages = [pathlib.Path(p).resolve() for p in sys.argv[2:]]
    browser = start_browser()
    if not browser:
        return NO_CHROMIUM
    try:
        session = open_tab(browser, "about:blank")

        def send(method, params=None):
            return browser.send(method, params, session)

        def evaluate(expression):
            result = send("Runtime.evaluate", {"expression": expression, "returnByValue": True})
            return result["result"].get("value")

        send("Emulation.setDeviceMetricsOverride",
             {"width": 800, "height": 400, "deviceScaleFactor": 1, "mobile": False})
        boxes = []
        pictures = []
        for number, page in enumerate(pages):
            send("Page.navigate", {"url": page.as_uri()})
            wait_for_load(evaluate)
            evaluate("document.fonts.ready.then(() => true)")
            css = evaluate("document.querySelector('div a') !== null")
            selector = "div a" if css else "img"
            box = evaluate("(() => { const r = document.querySelector('%s').getBoundingClientRect();"
                           " return [r.x, r.y, r.width, r.height]; })()" % selector)
            boxes.append(box)
            pictures.append(send("Runtime.evaluate", {"expression": PICTURE_WIDTH, "awaitPromise": True,
                                                      "returnByValue": True})["result"].get("value"))
            clip = {"x": box[0], "y": box[1], "width": box[2], "height": box[3], "scale": 1}

            def shoot(name, ground):
                evaluate("document.body.style.background = '%s'" % ground)
                shot = send("Page.captureScreenshot", {"format": "png", "clip": clip})
                (out / name).write_bytes(base64.b64decode(shot["data"]))

            if not css:
                shoot("%d-rest-white-shown.png" % number, "white")
                continue
            send("DOM.enable")
            send("CSS.enable")
            root = send("DOM.getDocument")["root"]["nodeId"]
            link = send("DOM.querySelector", {"nodeId": root, "selector": "div a"})["nodeId"]
            for state in ("rest", "hover", "active"):
                forced = [] if state == "rest" else [state]
                send("CSS.forcePseudoState", {"nodeId": link, "forcedPseudoClasses": forced})
                shoot("%d-%s-white-shown.png" % (number, state), "white")
                evaluate(HIDE_CAPTION)
                shoot("%d-%s-white-hidden.png" % (number, state), "white")
                shoot("%d-%s-black-hidden.png" % (number, state), "black")
                evaluate(SHOW_CAPTION)
            send("CSS.disable")
            send("DOM.disable")
        print(json.dumps({"boxes": boxes, "pictures": pictures}))
        return 0
    finally:
        browser.close()


if __name__ == "__main__":
    sys.exit(main())
