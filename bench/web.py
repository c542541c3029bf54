#!/usr/bin/env python3
"""Figures of the page in headless Chromium, for bench/run.

Usage: web.py SITE LINES
Prints one line: the .wasm's bytes, the page's bytes, the milliseconds from
navigation to the first answer, and the milliseconds per line of LINES
through the engine and through the page (shown and kept), each a median.
"""
import base64
import os
import re
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

LOADS = 5
SHOWN = 1000  # lines through the page, which keeps the whole log at each


def sizes(site):
    page = sum(os.path.getsize(os.path.join(site, n)) for n in ("index.html", "style.css", "page.js", "ombrelix.js"))
    text = open(os.path.join(site, "ombrelix.js"), encoding="utf-8").read()
    found = re.search(r"data:application/octet-stream;base64,([A-Za-z0-9+/=]+)", text)
    return len(base64.b64decode(found.group(1))), page


def main():
    site, linesfile = sys.argv[1], sys.argv[2]
    lines = open(linesfile, encoding="utf-8").read().splitlines()
    wasm, page = sizes(site)
    first, perline, pershown = [], [], []
    with browser.server(site) as url, browser.chromium() as driver:
        p = browser.Page(driver, url + "index.html", timeout=120)
        for _ in range(LOADS):
            driver.get(url + "index.html")
            driver.execute_script("localStorage.clear()")
            p.open()
            # The engine's start, measured from the navigation, and the
            # first line's answer after it.
            first.append(driver.execute_script(
                """const t = performance.now(); window.ombrelix.run(arguments[0]);
                   return window.ombrelix.ready + performance.now() - t;""", lines[0]))
        for _ in range(3):
            perline.append(driver.execute_script(
                """const t = performance.now();
                   for (const l of arguments[0]) window.ombrelix.run(l);
                   return (performance.now() - t) / arguments[0].length;""", lines))
        driver.execute_script("localStorage.clear()")
        p.open()
        pershown.append(driver.execute_script(
            """const t = performance.now();
               for (const l of arguments[0]) window.ombrelix.enter(l);
               return (performance.now() - t) / arguments[0].length;""", lines[:SHOWN]))
        driver.execute_script("localStorage.clear()")
    print(wasm, page, f"{statistics.median(first):.1f}", f"{statistics.median(perline):.4f}",
          f"{statistics.median(pershown):.3f}")


if __name__ == "__main__":
    main()
