"""The page in a real browser: a local server for the site, headless
Chromium through Selenium, and the moves a person makes on the page.
The browser test and the bench share it."""
import contextlib
import functools
import http.server
import os
import subprocess
import threading

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = "/usr/bin/chromium"
DRIVER = "/usr/bin/chromedriver"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


@contextlib.contextmanager
def server(root):
    """Serves root on 127.0.0.1 at a free port; yields the base URL."""
    handler = functools.partial(QuietHandler, directory=root)
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=httpd.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{httpd.server_address[1]}/"
    finally:
        httpd.shutdown()
        httpd.server_close()


@contextlib.contextmanager
def chromium(downloads=None, width=1280, height=860):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                f"--window-size={width},{height}"):
        options.add_argument(arg)
    if downloads:
        options.add_experimental_option("prefs", {
            "download.default_directory": downloads,
            "download.prompt_for_download": False,
        })
    driver = webdriver.Chrome(service=Service(DRIVER), options=options)
    try:
        yield driver
    finally:
        driver.quit()


class Page:
    """The calculator page open in a driver."""

    def __init__(self, driver, url, timeout=30):
        self.driver = driver
        self.url = url
        self.timeout = timeout

    def wait(self, condition, what):
        try:
            return WebDriverWait(self.driver, self.timeout, poll_frequency=0.02).until(lambda d: condition())
        except TimeoutException:
            raise AssertionError(f"timed out waiting for {what}") from None

    def open(self):
        self.driver.get(self.url)
        self.waitready()

    def waitready(self):
        self.wait(lambda: self.driver.execute_script("return !!(window.ombrelix && window.ombrelix.ready)"),
                  "the engine to start")

    @property
    def input(self):
        return self.driver.find_element(By.ID, "line")

    def entries(self):
        return self.driver.execute_script("return document.querySelectorAll('#log .entry').length")

    def entry(self, index=-1):
        """An entry of the conversation: its line, its parts as (class,
        text) and whether it failed."""
        return self.driver.execute_script(
            """const all = document.querySelectorAll('#log .entry');
               const e = all[arguments[0] < 0 ? all.length + arguments[0] : arguments[0]];
               const parts = [...e.querySelectorAll('pre:not(.in)')].map(p => [p.className, p.textContent]);
               return {line: e.querySelector('pre.in').textContent, parts: parts,
                       failed: e.classList.contains('failed')};""", index)

    def type(self, line, keys=Keys.ENTER):
        """Types a line and Enter; gives the entry it made."""
        before = self.entries()
        self.input.send_keys(line + keys)
        self.wait(lambda: self.entries() == before + 1, f"the answer to {line!r}")
        return self.entry()

    def text(self, entry, kinds=("out", "err", "warn", "note")):
        """The text of an entry's parts of the kinds given, each part with
        the line end the page leaves off."""
        return "".join(t + "\n" for k, t in entry["parts"] if k in kinds)

    def storage(self, key):
        return self.driver.execute_script("return JSON.parse(localStorage.getItem(arguments[0]))", key)


def native(program, lines, cwd=None, errors=False):
    """What the program prints for the lines through a pipe, each answer
    after its prompt, with the last prompt and line end taken off; with
    errors, also what it wrote on its error stream."""
    # The user's own definitions file would be read after the start-up
    # file; the page has none.
    env = dict(os.environ, XDG_CONFIG_HOME="/nonexistent", HOME="/nonexistent")
    run = subprocess.run([program, "/Q"], input="".join(l + "\n" for l in lines), capture_output=True,
                         text=True, cwd=cwd, env=env, timeout=60)
    out = run.stdout
    if out.endswith(">\n"):
        out = out[:-2]
    return (out, run.stderr) if errors else out

