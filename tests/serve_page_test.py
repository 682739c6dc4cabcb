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
Then: the address keeps the unit, its sizes, the view and the zoom through a
reload, the back button and a link opened afresh; a width of 0 is refused beside
its box; the print layout is one A4 landscape page (printed to PDF by Chromium and
read with poppler's pdfinfo and pdftotext); a unit that does not place cleanly
shows its findings over its drawing; a library of Polish names is served in
code page 1250; and the job panel takes two units at their sizes, shows the API's
parts and cutting diagrams for that job, downloads job.json, parts.csv, the DXF zip
and both PDFs (read with zipfile, pdfinfo and pdftotext), keeps the job through a
reload and shows a refused job's error.

usage: serve_page_test.py --tool build/bin/selfparam --examples examples/kitdat --screenshots DIR
                          [--picture PATH]
"""
import argparse
import base64
import io
import json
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
import zipfile

from PIL import Image

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.common.exceptions import StaleElementReferenceException
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

WAIT_SECONDS = 30


class Server:
    """`selfparam serve` on a free port of 127.0.0.1, stopped with SIGINT."""

    def __init__(self, tool, kitdat, options=()):
        self.process = subprocess.Popen([tool, "serve", "--kitdat", kitdat, "--port", "0", *options],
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
    expect("/api/units/Base%2FBase/cutlist.csv?W=900&" in csv, "the CSV link: %s" % csv)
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


def address(driver):
    return driver.execute_script("return location.hash;")


def param_state(driver):
    """The parameter boxes: name -> (value, description, relative formula, refusal)."""
    rows = driver.execute_script(
        "return [...document.querySelectorAll('#params .param')].map(r => [r.dataset.param,"
        " r.querySelector('input[type=number]').value, (r.querySelector('.description') || {}).textContent,"
        " (r.querySelector('.relative') || {}).textContent || '',"
        " r.querySelector('.refused').hidden ? '' : r.querySelector('.refused').textContent]);")
    return {name: (value, about, relative, refused) for name, value, about, relative, refused in rows}


def drawn(driver):
    return int(driver.find_element(By.TAG_NAME, "body").get_attribute("data-drawn") or 0)


def open_page(driver, url):
    driver.get(url)
    waiting(driver).until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")


def type_into(driver, box_id, text):
    box = driver.find_element(By.ID, box_id)
    box.clear()
    box.send_keys(text)


def walk_address(driver, url, shots):
    """The unit, the sizes, the view and the zoom live in the address."""
    wait = waiting(driver)
    open_page(driver, url)
    driver.find_element(By.CSS_SELECTOR, '#unit-list a[data-unit="Base"]').click()
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "564")
    params = param_state(driver)
    expect(params["W"][1] == "width" and params["T"][1] == "board thickness",
           "each parameter's description beside its box: %s" % params)
    expect(params["N"][2] == "= 1+int(W/800)", "a relative parameter's formula beside its box: %s" % params)
    type_into(driver, "param-0", "900")
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "864" and "W=900" in address(d))
    Select(driver.find_element(By.ID, "view")).select_by_value("front")
    wait.until(lambda d: "view=front" in address(d))
    driver.find_element(By.ID, "zoom-in").click()
    wait.until(lambda d: "zoom=" in address(d))
    zoom = driver.find_element(By.ID, "zoom-level").text
    shown = address(driver)

    def front_only(d):
        return d.execute_script(
            "const s = document.querySelector('#drawing svg'); return !!s &&"
            " getComputedStyle(s.querySelector('g.view#plan')).display === 'none' &&"
            " getComputedStyle(s.querySelector('g.view#front')).display !== 'none';")

    # A reload gives the same picture.
    driver.refresh()
    wait.until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "864" and front_only(d))
    expect(address(driver) == shown, "the address after a reload: %s, was %s" % (address(driver), shown))
    expect(param_state(driver)["W"][0] == "900", "W after a reload: %s" % param_state(driver))
    expect(driver.find_element(By.ID, "view").get_attribute("value") == "front", "the view after a reload")
    expect(driver.find_element(By.ID, "zoom-level").text == zoom,
           "the zoom after a reload: %s, was %s" % (driver.find_element(By.ID, "zoom-level").text, zoom))
    driver.save_screenshot(os.path.join(shots, "7-reloaded.png"))

    # Back goes a step at a time: the zoom, the view, then the width.
    driver.back()
    wait.until(lambda d: "zoom=" not in address(d) and "view=front" in address(d))
    driver.back()
    wait.until(lambda d: "view=" not in address(d) and "W=900" in address(d))
    wait.until(lambda d: d.find_element(By.ID, "view").get_attribute("value") == "all")
    driver.back()
    wait.until(lambda d: "W=" not in address(d) and "unit=" in address(d))
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "564" and param_state(d)["W"][0] == "600")

    # A link someone was sent opens on its picture.
    open_page(driver, url + "#unit=base%2Fbase&W=800&view=side")
    wait.until(lambda d: 7 in cut_rows(d) and d.find_element(By.ID, "view").get_attribute("value") == "side")
    expect(param_state(driver)["N"][0] == "2", "N follows W=800 from the link: %s" % param_state(driver))
    svg = driver.find_element(By.ID, "svg-link")
    expect(svg.get_attribute("download") == "Base.svg" and "/drawing.svg?W=800&" in svg.get_attribute("href"),
           "the SVG download: %s" % svg.get_attribute("href"))

    # A width of 0 is refused beside its box, and nothing is asked for.
    before = drawn(driver)
    type_into(driver, "param-0", "0")
    wait.until(lambda d: param_state(d)["W"][3] == "W must be above 0")
    time.sleep(0.3)
    expect(drawn(driver) == before and 7 in cut_rows(driver), "a width of 0 was drawn")
    expect("W=800" in address(driver), "a refused width went into the address: %s" % address(driver))
    driver.save_screenshot(os.path.join(shots, "8-width-refused.png"))


def walk_print(driver, url, shots):
    """The print layout: the drawing and the cut list on one A4 landscape page."""
    wait = waiting(driver)
    open_page(driver, url + "#unit=Base%2FBase&W=900")
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == "864" and front_boards(d) == 9)
    printed = driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True, "printBackground": True})
    pdf = os.path.join(shots, "11-print-layout.pdf")
    with open(pdf, "wb") as out:
        out.write(base64.b64decode(printed["data"]))
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True, timeout=WAIT_SECONDS).stdout
    pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+) pts", info, re.M)
    expect(pages and pages.group(1) == "1", "the print layout's pages: %s" % info)
    # A4 landscape: 297 x 210 mm, 841.89 x 595.28 points.
    expect(size and abs(float(size.group(1)) - 841.89) < 2 and abs(float(size.group(2)) - 595.28) < 2,
           "the print layout's page size: %s" % info)
    text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True,
                          timeout=WAIT_SECONDS).stdout
    for word in ["Base/Base", "Middle side", "Right shelf", "864"]:
        expect(word in text, "'%s' on the printed page: %s" % (word, text))
    expect("Filter units" not in text and "Sizes" not in text, "the controls on the printed page: %s" % text)


def walk_failing(driver, url, shots):
    """A unit that does not place cleanly shows its findings over its drawing."""
    wait = waiting(driver)
    open_page(driver, url + "#unit=Base%2FBroken%20base")
    wait.until(lambda d: front_boards(d) > 0)
    wait.until(lambda d: d.find_element(By.ID, "placement-findings").is_displayed())
    listed = texts(driver, "#placement-list li")
    expect(any("board 1 (Shelf): m_strDim1 \"W-2*THICK\": 'THICK' is no parameter" in f for f in listed),
           "the placement's findings over the drawing: %s" % listed)
    summary = driver.find_element(By.ID, "placement-summary").text
    expect(summary.startswith("%d findings while placing Base/Broken base" % len(listed)), summary)
    expect(not driver.find_element(By.ID, "csv-link").is_displayed(), "a failing unit's cut list offered for download")
    driver.save_screenshot(os.path.join(shots, "9-findings-over-the-drawing.png"))


POLISH = {
    "class": "CabinetSelfDefParamUnitLib", "codePage": 1250,
    "fields": {"m_arrParamUnit": [{
        "m_strFolder": "Szafki", "m_strName": "Półka wisząca",
        "m_arrParam": [{"m_strName": "W", "m_strText1": "szerokość", "m_dValue": 600},
                       {"m_strName": "D", "m_strText1": "głębokość", "m_dValue": 300},
                       {"m_strName": "H", "m_strText1": "wysokość", "m_dValue": 720},
                       {"m_strName": "T", "m_strText1": "grubość płyty", "m_dValue": 18}],
        "m_arrBoard": [
            {"m_strText1": "Bok lewy", "m_strDim1": "D", "m_strDim2": "H", "m_strDim3": "T", "m_nUcsType": 0,
             "m_ptOrigin": {"m_strX": "0", "m_strY": "-D", "m_strZ": "0"}},
            {"m_strText1": "Półka", "m_strDim1": "W-2*T", "m_strDim2": "D-20", "m_strDim3": "T", "m_nUcsType": 1,
             "m_ptOrigin": {"m_strX": "T", "m_strY": "-D", "m_strZ": "H/2"}}]}]}}


def walk_polish(driver, url, shots):
    """A library of Polish names, served in code page 1250."""
    wait = waiting(driver)
    open_page(driver, url)
    expect(texts(driver, "#unit-list a") == ["Półka wisząca"], "the units listed: %s" % texts(driver, "#unit-list a"))
    driver.find_element(By.CSS_SELECTOR, "#unit-list a").click()
    wait.until(lambda d: 1 in cut_rows(d))
    expect(cut_rows(driver)[1][1] == "Półka" and cut_rows(driver)[1][3] == "564", "the shelf: %s" % cut_rows(driver))
    expect(param_state(driver)["T"][1] == "grubość płyty", "the descriptions: %s" % param_state(driver))
    expect(driver.find_element(By.ID, "unit-title").text == "Szafki/Półka wisząca", "the title")
    type_into(driver, "param-0", "700")
    wait.until(lambda d: cut_rows(d).get(1, [""] * 4)[3] == "664")
    driver.refresh()
    wait.until(lambda d: cut_rows(d).get(1, [""] * 4)[3] == "664")
    driver.save_screenshot(os.path.join(shots, "10-polish-names.png"))


def job_settled(driver):
    """The job's answers shown are those of its latest change."""
    return driver.execute_script(
        "const b = document.body.dataset; return !!b.jobAsked && b.jobAsked === b.jobShown;")


def post_job(url, route, job):
    request = urllib.request.Request(url + "api/job/" + route, data=json.dumps(job).encode("utf-8"),
                                     headers={"Content-Type": "application/json"}, method="POST")
    with urllib.request.urlopen(request, timeout=WAIT_SECONDS) as answer:
        return answer.read()


def kept_job(driver):
    return json.loads(driver.execute_script("return localStorage.getItem('selfparam-job');"))


def add_line(driver, address, bottom, count, label):
    """Shows a unit at the sizes of the address and adds it to the job."""
    wait = waiting(driver)
    driver.execute_script("location.hash = arguments[0];", address)
    wait.until(lambda d: cut_rows(d).get(2, [""] * 4)[3] == bottom)
    wait.until(lambda d: d.find_element(By.ID, "add-to-job").is_enabled())
    lines = len(kept_job(driver)["units"])
    type_into(driver, "line-count", str(count))
    type_into(driver, "line-label", label)
    driver.find_element(By.ID, "add-to-job").click()
    wait.until(lambda d: len(kept_job(d)["units"]) == lines + 1 and job_settled(d))


def wait_for_downloads(folder, names):
    """The files a download writes, once whole (bounded)."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        present = set(os.listdir(folder))
        if set(names) <= present and not any(n.endswith(".crdownload") for n in present):
            return {name: os.path.join(folder, name) for name in names}
        time.sleep(0.1)
    raise AssertionError("downloads missing after %ds: %s, in the folder: %s" %
                         (WAIT_SECONDS, names, sorted(os.listdir(folder))))


def pdf_text(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True, timeout=WAIT_SECONDS).stdout
    pages = re.search(r"^Pages:\s+(\d+)", info, re.M)
    expect(pages and int(pages.group(1)) >= 1, "%s's pages: %s" % (path, info))
    return subprocess.run(["pdftotext", path, "-"], capture_output=True, text=True, check=True,
                          timeout=WAIT_SECONDS).stdout


def walk_job(driver, url, work, shots):
    """The job panel: two units added at their sizes, the job's parts and cutting
    diagrams as the API gives them, its files downloaded and read, a reload that
    keeps it, and a bad job that shows the server's error."""
    wait = waiting(driver)
    open_page(driver, url)
    wait.until(job_settled)
    driver.find_element(By.ID, "job-clear").click()
    wait.until(lambda d: kept_job(d)["units"] == [] and job_settled(d))
    name = driver.find_element(By.ID, "job-name")
    name.clear()
    name.send_keys("Test kitchen\t")  # the change event comes as the box is left
    wait.until(lambda d: kept_job(d)["job"] == "Test kitchen")

    add_line(driver, "#unit=Base%2FBase&W=900", "864", 2, "cooking")
    add_line(driver, "#unit=Wall%2FWall&W=800&D=320", "764", 1, "over the hob")
    job = kept_job(driver)
    lines = [(line["unit"], line["set"]["W"], line["count"], line.get("label")) for line in job["units"]]
    expect(lines == [("Base/Base", 900, 2, "cooking"), ("Wall/Wall", 800, 1, "over the hob")],
           "the job's lines: %s" % job["units"])
    expect(job.get("codePage") == 936, "the job's code page is the library's: %s" % job.get("codePage"))
    expect(job["units"][1]["set"] == {"W": 800, "D": 320, "H": 720, "T": 18},
           "a line keeps every size shown: %s" % job["units"][1])
    listed = texts(driver, "#job-lines tbody tr")
    expect(len(listed) == 2 and "Base/Base" in listed[0] and "W 900" in listed[0] and "cooking" in listed[0],
           "the lines listed: %s" % listed)

    # The parts shown are the API's for the same job; the diagrams come as pictures.
    wait.until(lambda d: d.find_element(By.ID, "job-parts-count").get_attribute("data-instances"))
    parts = json.loads(post_job(url, "parts", job))
    shown = int(driver.find_element(By.ID, "job-parts-count").get_attribute("data-instances"))
    expect(shown == parts["instances"], "the parts shown: %d, the API's: %d" % (shown, parts["instances"]))
    expect(driver.find_element(By.ID, "job-parts-count").text.startswith("%d parts" % shown), "the parts' count")
    rows = texts(driver, "#job-parts tbody tr")
    expect(len(rows) == len(parts["parts"]), "the distinct parts listed: %d of %d" % (len(rows), len(parts["parts"])))
    edging = texts(driver, "#job-edging tbody tr")
    expect(len(edging) == len(parts["edging"]) >= 1, "the edge banding: %s" % edging)
    loaded = driver.execute_script(
        "return [...document.querySelectorAll('#job-diagrams figure img')].map(i => i.complete && i.naturalWidth);")
    expect(len(loaded) >= 1 and all(loaded), "the cutting diagrams drawn: %s" % loaded)
    sheets = json.loads(post_job(url, "sheets", job))
    expect(len(loaded) == len(sheets["pictures"]), "diagrams %d, layouts %d" % (len(loaded), len(sheets["pictures"])))
    driver.execute_script("document.getElementById('job-pane').scrollIntoView();")
    driver.save_screenshot(os.path.join(shots, "12-job-panel.png"))
    driver.execute_script("document.getElementById('job-diagrams').scrollIntoView();")
    driver.save_screenshot(os.path.join(shots, "13-job-diagrams.png"))

    # The downloads, read with readers of their own.
    folder = os.path.join(work, "downloads")
    os.makedirs(folder)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
    names = ["job.json", "parts.csv", "dxf.zip", "labels.pdf", "sheets.pdf"]
    for download in names:
        driver.find_element(By.CSS_SELECTOR, '#job-downloads button[data-download="%s"]' % download).click()
    files = wait_for_downloads(folder, names)
    with open(files["job.json"], encoding="utf-8") as given:
        expect(json.load(given) == job, "the job.json downloaded is not the job")
    with open(files["parts.csv"], encoding="utf-8") as given:
        expect(given.read() == post_job(url, "parts.csv", job).decode("utf-8"), "parts.csv is not the API's")
    with zipfile.ZipFile(files["dxf.zip"]) as archive:
        entries = archive.namelist()
    drawings = [e for e in entries if e.endswith(".dxf")]
    expect("parts.csv" in entries and len(drawings) == len(parts["parts"]), "the zip holds: %s" % entries)
    part = parts["parts"][0]["part"]
    for pdf in ["labels.pdf", "sheets.pdf"]:
        text = pdf_text(files[pdf])
        expect("Test kitchen" in text and part in text, "%s names neither the job nor %s: %s" % (pdf, part, text[:400]))

    # A reload keeps the job.
    driver.refresh()
    wait.until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "true")
    wait.until(job_settled)
    expect(len(texts(driver, "#job-lines tbody tr")) == 2, "the lines after a reload")
    expect(driver.find_element(By.ID, "job-name").get_attribute("value") == "Test kitchen", "the name after a reload")

    # A job given as JSON that the server refuses shows its error, and one that does not parse the page's.
    driver.find_element(By.CSS_SELECTOR, "#job-advanced summary").click()
    bad = dict(job, units=[{"unit": "Base/Base", "cuont": 2}])
    driver.execute_script("document.getElementById('job-json').value = arguments[0];", json.dumps(bad, indent=2))
    driver.find_element(By.ID, "job-apply").click()
    wait.until(lambda d: job_settled(d) and d.find_element(By.ID, "job-message").is_displayed())
    message = driver.find_element(By.ID, "job-message").text
    # The line it names is the line of the JSON shown.
    expect("job:6: units[0].cuont: unknown key" in message, "the server's error: %s" % message)
    expect(not driver.find_elements(By.CSS_SELECTOR, "#job-diagrams figure"), "diagrams shown for a bad job")
    driver.execute_script("document.getElementById('job-pane').scrollIntoView();")
    driver.save_screenshot(os.path.join(shots, "14-job-refused.png"))
    driver.execute_script("document.getElementById('job-json').value = '{\"job\": ';")
    driver.find_element(By.ID, "job-apply").click()
    wait.until(lambda d: "does not parse" in d.find_element(By.ID, "job-message").text)
    # The refused job's answer is the one error the browser logs.
    logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
    expect(all("api/job/" in e.get("message", "") and " 400 " in e.get("message", "") for e in logs),
           "the page logged errors: %s" % logs)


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
        with open(os.path.join(work, "polish.json"), "w", encoding="utf-8") as out:
            json.dump(POLISH, out, ensure_ascii=False)
        for name, source in [("demo", "SelfParamUnit.lib.json"), ("broken", "broken/SelfParamUnit.lib.json"),
                             ("polish", os.path.join(work, "polish.json"))]:
            folders[name] = os.path.join(work, name)
            os.makedirs(folders[name])
            subprocess.run([args.tool, "pack", os.path.join(args.examples, source), "-o",
                            os.path.join(folders[name], "SelfParamUnit.lib")], check=True, timeout=WAIT_SECONDS)
        servers.append(Server(args.tool, folders["demo"]))
        servers.append(Server(args.tool, folders["broken"]))
        servers.append(Server(args.tool, folders["polish"], ["--code-page", "1250"]))
        driver = browser(os.path.join(work, "profile"))
        driver.set_page_load_timeout(WAIT_SECONDS)
        walk_demo(driver, servers[0].url, args.screenshots, picture)
        open_drawing_alone(driver, servers[0].url, work, args.screenshots)
        walk_broken(driver, servers[1].url, args.screenshots)
        walk_address(driver, servers[0].url, args.screenshots)
        walk_print(driver, servers[0].url, args.screenshots)
        walk_failing(driver, servers[1].url, args.screenshots)
        walk_polish(driver, servers[2].url, args.screenshots)
        walk_job(driver, servers[0].url, work, args.screenshots)
        logs = [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]
        expect(not logs, "the page logged errors: %s" % logs)
    finally:
        if driver is not None:
            driver.quit()
        statuses = [server.stop() for server in servers]
        shutil.rmtree(work, ignore_errors=True)
    expect(statuses == [0, 0, 0], "the servers' exit statuses after SIGINT: %s" % statuses)
    print("the page passed; screenshots in", args.screenshots)


if __name__ == "__main__":
    try:
        main()
    except Exception as e:  # one line for the test log
        print("FAILED:", type(e).__name__, e, file=sys.stderr)
        sys.exit(1)
