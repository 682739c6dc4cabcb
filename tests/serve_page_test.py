#!/usr/bin/python3
"""The page of `selfparam serve` in a real headless Chromium, driven by Selenium.

Packs the demo library and the broken one from examples/kitdat into a temporary
data folder each, serves each on a free port of 127.0.0.1, and walks the page as a
designer does: picks the base unit, sets W to 900 and sees the drawing and the cut
list follow; opens the drawing alone, as a download or a link opens it, and sees
its boards in their colour (the server's policy lets its own style apply); then
opens the broken library and follows a finding to its unit.
A screenshot of each step is kept in the folder given with --screenshots, and the
picture of the page that the README shows (the base unit at 900 wide) is saved as
well: to --picture PATH, else to $SELFPARAM_PAGE_PICTURE, else to page.png in that
folder. The README's copy is made so:
  SELFPARAM_PAGE_PICTURE=$PWD/docs/images/page.png ctest --test-dir build -R ServePage

usage: serve_page_test.py --tool build/bin/selfparam --examples examples/kitdat --screenshots DIR
                          [--picture PATH]
"""
import argparse
import io
import os
import re
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import urllib.request

from PIL import Image

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WAIT_SECONDS = 30


class Server:
    """`selfparam serve` on a free port of 127.0.0.1, stopped with SIGINT."""

    def __init__(self, tool, kitdat):
        self.process = subprocess.Popen([tool, "serve", "--kitdat", kitdat, "--port", "0"],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        # The lines are read by a thread of their own, so that waiting for them is bounded.
        lines = queue.Queue()
        threading.Thread(target=lambda: [lines.put(line) for line in self.process.stdout], daemon=True).start()
        self.url = None
        deadline = time.monotonic() + WAIT_SECONDS
        printed = ""
        while self.url is None:
            try:
                line = lines.get(timeout=max(0.0, deadline - time.monotonic()))
            except queue.Empty:
                self.stop()
                raise RuntimeError("the server gave no address: " + printed)
            printed += line
            match = re.search(r"open (http://127\.0\.0\.1:\d+/)", line)
            if match:
                self.url = match.group(1)

    def stop(self):
        """Stops the server as Ctrl-C does; its exit status (killed after a bounded wait)."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(WAIT_SECONDS)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
                return "did not stop on SIGINT"
        return self.process.returncode


def browser(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--disable-dev-shm-usage", "--window-size=1500,950", "--user-data-dir=" + profile]:
        options.add_argument(flag)
    if os.geteuid() == 0:  # Chromium refuses to run as root inside its sandbox
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(executable_path="/usr/bin/chromedriver"), options=options)


# The page redraws as it likes; what a test reads of it is read in one script, at once.
def cut_rows(driver):
    """The cut list on the page: board index -> the row's cells."""
    rows = driver.execute_script(
        "return [...document.querySelectorAll('#cutlist tbody tr')].map("
        "r => [r.dataset.board, [...r.cells].map(c => c.textContent)]);")
    return {int(board): cells for board, cells in rows}


def front_boards(driver):
    return driver.execute_script("return document.querySelectorAll('#drawing svg g.view#front g.board').length;")


def texts(driver, selector):
    return driver.execute_script(
        "return [...document.querySelectorAll(arguments[0])].map(e => e.textContent);", selector)


def waiting(driver):
    return WebDriverWait(driver, WAIT_SECONDS, ignored_exceptions=(StaleElementReferenceException,))


def expect(condition, what):
    if not condition:
        raise AssertionError(what)


def walk_demo(driver, url, shots, picture):
    wait = waiting(driver)
    driver.get(url)
    wait.until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
    names = texts(driver, "#unit-list a")
    expect(sorted(names) == ["Base", "Corner", "Drawers", "Wall"], "the units listed: %s" % names)
    driver.save_screenshot(os.path.join(shots, "1-demo-library.png"))

    # The filter keeps the units whose folder or name holds the text.
    driver.find_element(By.ID, "filter").send_keys("wal")
    wait.until(lambda d: texts(d, "#unit-list a") == ["Wall"])
    driver.find_element(By.ID, "filter").clear()
    driver.find_element(By.ID, "filter").send_keys(" ")  # an input event, the list whole again
    wait.until(lambda d: len(d.find_elements(By.CSS_SELECTOR, "#unit-list a")) == 4)

    driver.find_element(By.CSS_SELECTOR, '#unit-list a[data-unit="Base"]').click()
    wait.until(lambda d: 2 in cut_rows(d) and front_boards(d) > 0)
    rows = cut_rows(driver)
    expect(rows[2][1] == "Bottom" and rows[2][3] == "564", "the bottom at 600 wide: %s" % rows.get(2))
    expect(6 in rows and 7 not in rows and 9 not in rows, "one shelf at 600 wide: %s" % sorted(rows))
    expect(front_boards(driver) == 7, "boards drawn at 600 wide: %d" % front_boards(driver))
    driver.save_screenshot(os.path.join(shots, "2-base-600.png"))

    width = driver.find_element(By.ID, "param-0")
    width.clear()
    width.send_keys("900")
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "864")
    wait.until(lambda d: front_boards(d) == 9)
    rows = cut_rows(driver)
    expect(rows[7][1] == "Middle side", "the middle side at 900 wide: %s" % rows.get(7))
    expect(8 in rows and 9 in rows and 6 not in rows, "two shelves at 900 wide: %s" % sorted(rows))
    title = driver.find_element(By.CSS_SELECTOR, "#drawing svg text.title").text
    expect("W 900" in title, "the drawing's title: %s" % title)
    n = driver.find_element(By.ID, "param-4").get_attribute("value")
    expect(n == "2", "N follows W through its formula: %s" % n)
    csv = driver.find_element(By.ID, "csv-link").get_attribute("href")
    expect("/api/units/Base/cutlist.csv?size=900" in csv, "the CSV link: %s" % csv)
    driver.save_screenshot(os.path.join(shots, "3-base-900.png"))
    expect(driver.save_screenshot(picture), "the picture of the page could not be saved to %s" % picture)

    # The slider moves the size too, and zoom and one view change the drawing's size.
    driver.execute_script(
        "const s = document.getElementById('param-0-slider'); s.value = 700;"
        "s.dispatchEvent(new Event('input'));")
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "664")
    before = driver.find_element(By.ID, "zoom-level").text
    driver.find_element(By.ID, "zoom-in").click()
    expect(driver.find_element(By.ID, "zoom-level").text != before, "zoom in changes the zoom")
    driver.find_element(By.CSS_SELECTOR, '#view option[value="isometric"]').click()
    wait.until(lambda d: d.find_element(By.CSS_SELECTOR, "#drawing svg g.view#plan").value_of_css_property(
        "display") == "none")
    driver.save_screenshot(os.path.join(shots, "4-base-700-isometric.png"))


def board_pixel(driver, url):
    """Opens url, a drawing alone, and gives the colour of the middle of its largest
    board in the front view, as the screen shows it."""
    driver.get(url)
    waiting(driver).until(lambda d: d.execute_script("return document.readyState") == "complete")
    x, y, ratio = driver.execute_script("""
        let best = null, area = 0;
        for (const g of document.querySelectorAll('g.view#front g.board')) {
            const r = g.getBoundingClientRect();
            if (r.width * r.height > area) { area = r.width * r.height; best = r; }
        }
        return [best.left + best.width / 2, best.top + best.height / 2, window.devicePixelRatio];""")
    image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    return image.getpixel((int(x * ratio), int(y * ratio)))


def open_drawing_alone(driver, url, work, shots):
    """The drawing as the server sends it, opened on its own, looks as the same file
    does opened from the disk, where no policy applies: its boards in their colour."""
    served = url + "api/units/Base/drawing.svg?size=900"
    path = os.path.join(work, "drawing.svg")
    with urllib.request.urlopen(served, timeout=WAIT_SECONDS) as answer, open(path, "wb") as out:
        out.write(answer.read())
    seen = board_pixel(driver, served)
    driver.save_screenshot(os.path.join(shots, "5-drawing-alone.png"))
    from_disk = board_pixel(driver, "file://" + path)
    expect(seen == from_disk, "a board of the drawing alone is %s, from the disk %s" % (seen, from_disk))
    expect(min(seen) > 150, "a board of the drawing alone is drawn dark: %s" % (seen,))


def walk_broken(driver, url, shots):
    wait = waiting(driver)
    driver.get(url)
    wait.until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
    findings = texts(driver, "#findings li")
    expect(len(findings) == 3, "the broken library's findings: %s" % findings)
    expect(any("'THICK' is no parameter" in f and "board 1 (Shelf)" in f for f in findings),
           "the shelf's finding with its place: %s" % findings)
    summary = driver.find_element(By.ID, "check-summary").text
    expect(summary == "3 formulas fail", "the check's summary: %s" % summary)
    driver.save_screenshot(os.path.join(shots, "6-broken-findings.png"))
    driver.find_element(By.CSS_SELECTOR, "#findings li a").click()
    wait.until(lambda d: d.find_element(By.ID, "unit-title").text.endswith("Broken base"))
    wait.until(lambda d: front_boards(d) > 0)
    driver.save_screenshot(os.path.join(shots, "7-broken-unit.png"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tool", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--picture", help="where the README's picture of the page goes")
    args = parser.parse_args()
    os.makedirs(args.screenshots, exist_ok=True)
    picture = os.path.abspath(args.picture or os.environ.get("SELFPARAM_PAGE_PICTURE") or
                              os.path.join(args.screenshots, "page.png"))
    os.makedirs(os.path.dirname(picture), exist_ok=True)
    work = tempfile.mkdtemp(prefix="selfparam-page-")
    servers, driver = [], None
    try:
        folders = {}
        for name, source in [("demo", "SelfParamUnit.lib.json"), ("broken", "broken/SelfParamUnit.lib.json")]:
            folders[name] = os.path.join(work, name)
            os.makedirs(folders[name])
            subprocess.run([args.tool, "pack", os.path.join(args.examples, source), "-o",
                            os.path.join(folders[name], "SelfParamUnit.lib")], check=True, timeout=WAIT_SECONDS)
        servers.append(Server(args.tool, folders["demo"]))
        servers.append(Server(args.tool, folders["broken"]))
        driver = browser(os.path.join(work, "profile"))
        driver.set_page_load_timeout(WAIT_SECONDS)
        walk_demo(driver, servers[0].url, args.screenshots, picture)
        open_drawing_alone(driver, servers[0].url, work, args.screenshots)
        walk_broken(driver, servers[1].url, args.screenshots)
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        expect(not logs, "the page logged errors: %s" % logs)
    finally:
        if driver is not None:
            driver.quit()
        statuses = [server.stop() for server in servers]
        shutil.rmtree(work, ignore_errors=True)
    expect(statuses == [0, 0], "the servers' exit statuses after SIGINT: %s" % statuses)
    print("the page passed; screenshots in", args.screenshots)


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # one line for the test log
        print("FAILED:", type(e).__name__, e, file=sys.stderr)
        sys.exit(1)
