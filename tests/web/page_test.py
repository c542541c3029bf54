#!/usr/bin/env python3
"""The page in headless Chromium: typed lines, completion, history, files,
a reload, the transcripts' lines against the native program, and
screenshots at a phone's and a desktop's size.

Usage: page_test.py SITE PROGRAM [SCREENSHOTS]
"""
import glob
import os
import re
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSCRIPTS = os.path.join(HERE, "..", "transcripts")

failures = []


def check(ok, what, detail=""):
    if not ok:
        failures.append(what + (f"\n    {detail}" if detail else ""))
        print(f"FAIL {what}" + (f"\n    {detail}" if detail else ""))


def same(got, want, what):
    check(got == want, what, f"page:   {got!r}\n    native: {want!r}")


# ---- the transcripts' lines ------------------------------------------------------
# The cases at the prompt (args /Q) with lines of their own: no fixture files
# beside them and no escapes. Lines that touch files or end the session are
# left out, as in the page those are the browser's.
# INFO tells of the build and the machine.
SKIPWORDS = ("SAVE", "LOAD", "SYSTEM", "QUIT", "EXIT", "BYE", "INFO")


def transcriptcases():
    for path in sorted(glob.glob(os.path.join(TRANSCRIPTS, "*.t"))):
        case, block = None, None
        for raw in open(path, encoding="utf-8", errors="replace").read().split("\n") + ["=== end"]:
            if raw.startswith("=== "):
                if case and case["stdin"] and case["ok"] and case["args"] == "/Q":
                    yield case
                case = {"name": os.path.basename(path) + ": " + raw[4:], "args": None, "stdin": [], "ok": True}
                block = None
                continue
            if case is None:
                continue
            t = raw.strip()
            if t in ("stdin:", "stdout:", "stderr:") or t.startswith(("status:", "after:")):
                block = t
                continue
            if block == "stdin:":
                first = raw.split(" ", 1)[0].upper()
                if "\\" in raw or first.startswith(SKIPWORDS):
                    case["ok"] = False
                case["stdin"].append(raw)
            elif block is None:
                if t.startswith("args:"):
                    case["args"] = t[5:].strip()
                elif t.startswith(("file:", "limit:")):
                    case["ok"] = False


def pagetext(entries):
    """The page's entries as the piped program shows them: each after its
    prompt, without the notes and the hints meant for a person; and what
    went to the error stream."""
    out = err = ""
    for e in entries:
        out += ">"
        for kind, text in e["parts"]:
            text += "\n"
            if kind == "err":
                err += text
            elif kind == "warn":
                out += "".join(l for l in text.splitlines(True) if not l.startswith("Unknown unit "))
            elif kind == "out":
                out += text
    return out, err


def transcripts(page, program):
    compared = cases = 0
    afresh = page.driver.find_element(By.ID, "afresh")
    with tempfile.TemporaryDirectory() as cwd:
        for case in transcriptcases():
            lines = case["stdin"]
            while lines and not lines[-1].strip():
                lines = lines[:-1]
            if not lines or any(len(l) > 300 for l in lines):
                continue
            want = browser.native(program, lines, cwd, errors=True)
            # A question would take the next line as its answer; the page
            # asks none.
            if "Convert to: " in want[0] or "Replace " in want[0]:
                continue
            afresh.click()
            entries = [page.type(l) for l in lines]
            same(pagetext(entries), want, "transcript " + case["name"])
            compared += len(lines)
            cases += 1
    check(compared >= 30, "at least 30 transcript lines compared", f"{compared} lines")
    print(f"transcripts: {compared} lines of {cases} cases compared with {program}")


# ---- the page's own behaviour ----------------------------------------------------
def basics(page, program):
    line = "60 MILES PER HOUR = METERS PER SECOND"
    e = page.type(line)
    same(e["line"], ">" + line, "the line is shown after the prompt")
    same(page.text(e), browser.native(program, [line])[1:], "a conversion")
    check("26.8224" in page.text(e), "the conversion's result", page.text(e))

    lines = ["DEFINE AREA(R) = PI * R^2", "AREA(2)", "AREA(3 FEET) = M^2"]
    got = [page.text(page.type(l)) for l in lines]
    want = browser.native(program, lines)[1:].split("\n>")
    same([g.rstrip("\n") for g in got], [w.rstrip("\n") for w in want], "a user function used twice")
    check(got[1] == "12.5664\n" and "2.62677" in got[2], "the function's results", repr(got))

    e = page.type("3 METERZ")
    check(e["failed"], "an error marks its entry")
    warn = page.text(e, ("warn",))
    check(warn.startswith("Syntax error.\n--> METERZ\n"), "the error's message is set apart", repr(e["parts"]))
    check("did you mean METER" in warn, "a hint for an unknown word", warn)
    check(page.text(e, ("out",)) == "", "nothing of an error is plain output", repr(e["parts"]))

    e = page.type("35 MPG = L PER 100 KM")
    check(page.text(e, ("note",)) == "Note: reciprocal conversion\n", "a note is set apart", repr(e["parts"]))
    check("6.72042" in page.text(e, ("out",)), "the reciprocal conversion", repr(e["parts"]))

    e = page.type("SYSTEM ls")
    check(e["failed"] and "Unable to run shell" in page.text(e), "SYSTEM is refused", repr(e["parts"]))


def completion(page):
    box = page.input
    box.send_keys("1 KILOMET" + Keys.TAB)
    check(box.get_attribute("value") == "1 KILOMET", "several names keep the word", box.get_attribute("value"))
    shown = page.driver.find_element(By.ID, "choices")
    check(shown.is_displayed() and "KILOMETRE" in shown.text, "the candidates are listed", shown.text[:200])
    box.send_keys("ER" + Keys.SPACE + "= FATHO" + Keys.TAB)
    check(box.get_attribute("value") == "1 KILOMETER = FATHOM ", "one name is completed", box.get_attribute("value"))
    e = page.type("")
    check("FATHOM" in page.text(e), "the completed line runs", repr(e["parts"]))
    box.send_keys("sqr" + Keys.TAB)
    check(box.get_attribute("value") == "sqrt(", "a function with its parenthesis, in the case typed",
          box.get_attribute("value"))
    box.send_keys("2)" + Keys.ENTER)
    # On an empty line Tab leaves the input, for the keyboard alone.
    box.send_keys(Keys.TAB)
    check(page.driver.execute_script("return document.activeElement.id") != "line", "Tab on an empty line moves on")
    box.click()


def history(page):
    page.type("1 MILE = KM")
    page.type("2 MILE = KM")
    box = page.input
    box.send_keys("draft")
    box.send_keys(Keys.ARROW_UP)
    same(box.get_attribute("value"), "2 MILE = KM", "Up brings the last line")
    box.send_keys(Keys.ARROW_UP)
    same(box.get_attribute("value"), "1 MILE = KM", "Up again the one before")
    box.send_keys(Keys.ARROW_DOWN)
    same(box.get_attribute("value"), "2 MILE = KM", "Down walks forward")
    box.send_keys(Keys.ARROW_DOWN)
    same(box.get_attribute("value"), "draft", "past the last line, the line being typed")
    box.send_keys(Keys.ARROW_UP + Keys.ARROW_UP + Keys.ENTER)
    same(page.entry()["line"], ">1 MILE = KM", "a line from the history runs")


def files(page, downloads):
    same(page.text(page.type("SAVE area.omx")), "Saving 'area.omx'...\nDone.\n", "SAVE in the page")
    kept = page.storage("ombrelix.files") or {}
    check("area.omx" in kept and "DEFINE AREA(R)" in kept.get("area.omx", ""), "the saved file is kept",
          repr(kept)[:300])
    listed = page.driver.find_element(By.ID, "files").text
    check("area.omx" in listed, "the saved file is listed", listed)
    page.type("DELETE AREA(")
    check(page.type("AREA(1)")["failed"], "the function is gone")
    same(page.text(page.type("LOAD area.omx")), "Done.\n", "LOAD in the page")
    check("3.14159" in page.text(page.type("AREA(1)")), "the loaded function works")
    e = page.type("LOAD nothere.omx")
    check("Can't open nothere.omx" in page.text(e, ("warn",)), "LOAD of a missing file", repr(e["parts"]))

    page.driver.find_element(By.CSS_SELECTOR, "button[aria-label='Download area.omx']").click()
    target = os.path.join(downloads, "area.omx")
    deadline = time.time() + 10
    while not os.path.exists(target) and time.time() < deadline:
        time.sleep(0.05)
    check(os.path.exists(target) and open(target).read() == kept.get("area.omx"), "the download holds the file")


def upload(page):
    with tempfile.NamedTemporaryFile("w", suffix=".omx", delete=False) as f:
        f.write("DEFINE TWICE(X) = 2 * X\n")
    name = os.path.basename(f.name)
    try:
        page.driver.find_element(By.ID, "upload").send_keys(f.name)
        page.wait(lambda: name in page.driver.find_element(By.ID, "files").text, "the added file to be listed")
    finally:
        os.unlink(f.name)
    page.type("LOAD " + name)
    same(page.text(page.type("TWICE(21)")), "42\n", "a file added from the device loads")


def fromfile(driver, site):
    """The page opened as a file, without a server."""
    page = browser.Page(driver, "file://" + os.path.abspath(os.path.join(site, "index.html")))
    page.open()
    check("26.8224" in page.text(page.type("60 MPH = M/S")), "the page works opened as a file")
    driver.find_element(By.LINK_TEXT, "Manual").click()
    same(driver.find_element(By.TAG_NAME, "h1").text, "Using Ombrelix", "the page links to the manual")


def reload(page):
    before = page.driver.execute_script("return document.getElementById('log').innerText")
    count = page.entries()
    lines = page.storage("ombrelix.history")
    page.driver.refresh()
    page.waitready()
    same(page.entries(), count, "a reload keeps the entries")
    same(page.driver.execute_script("return document.getElementById('log').innerText"), before,
         "a reload keeps the conversation's text")
    page.input.send_keys(Keys.ARROW_UP)
    same(page.input.get_attribute("value"), lines[-1], "a reload keeps the history")
    page.input.clear()
    check("12.5664" in page.text(page.type("AREA(2)")), "a reload keeps what the lines defined")
    listed = page.driver.find_element(By.ID, "files").get_attribute("textContent")
    check("area.omx" in listed, "a reload keeps the files", listed)


def keyboard(page):
    tour = page.driver.find_element(By.CSS_SELECTOR, "#tour button")
    page.driver.execute_script("arguments[0].focus()", tour)
    before = page.entries()
    tour.send_keys(Keys.ENTER)
    page.wait(lambda: page.entries() == before + 1, "the tour's line")
    same(page.entry()["line"], ">" + tour.get_attribute("data-line"), "a tour example runs from the keyboard")
    same(page.driver.execute_script("return document.activeElement.id"), "line", "then the input has the focus")


def quit(page):
    page.type("DEFINE TWICE(X) = 2 * X")
    page.type("QUIT")
    remark = page.driver.find_elements(By.CSS_SELECTOR, "#log .remark")
    check(remark and "fresh one starts" in remark[-1].text, "QUIT says that the session ended")
    check(page.type("TWICE(1)")["failed"], "after QUIT a fresh session has none of the old definitions")


def screenshots(page, where):
    """A fresh session with the tour's examples and an error, at both sizes."""
    os.makedirs(where, exist_ok=True)
    page.driver.find_element(By.ID, "afresh").click()
    for button in page.driver.find_elements(By.CSS_SELECTOR, "#tour button")[:6]:
        button.click()
    page.type("3 METERZ")
    for name, width, height in (("phone", 390, 844), ("desktop", 1280, 860)):
        page.driver.set_window_size(width, height)
        time.sleep(0.2)
        wide = page.driver.execute_script("return document.documentElement.scrollWidth > window.innerWidth")
        check(not wide, f"nothing wider than the screen at {width} pixels")
        page.driver.save_screenshot(os.path.join(where, name + ".png"))


def main():
    site, program = sys.argv[1], os.path.abspath(sys.argv[2])
    shots = sys.argv[3] if len(sys.argv) > 3 else os.path.join(os.path.dirname(os.path.abspath(site)), "screens")
    with tempfile.TemporaryDirectory() as downloads, browser.server(site) as url, \
            browser.chromium(downloads) as driver:
        page = browser.Page(driver, url + "index.html")
        page.open()
        driver.execute_script("localStorage.clear()")
        page.open()
        same(driver.execute_script("return window.ombrelix.startup"), "snapshot",
             "the start-up definitions come from the snapshot")
        for step in (basics, completion, history):
            step(page, program) if step is basics else step(page)
        files(page, downloads)
        upload(page)
        reload(page)
        keyboard(page)
        quit(page)
        screenshots(page, shots)
        driver.set_window_size(1280, 860)
        transcripts(page, program)
        fromfile(driver, site)
    if failures:
        print(f"{len(failures)} checks failed")
        return 1
    print("all checks passed; screenshots in " + shots)
    return 0


if __name__ == "__main__":
    sys.exit(main())
