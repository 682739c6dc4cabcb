#!/usr/bin/python3
"""Reads every DXF drawing of `selfparam job dxf` with ezdxf, an independent
reader, and checks it against the parts list of `selfparam job parts --json`:
it loads and audits without errors, is R2000 in millimetres, its outline is one
closed polyline whose box is the part's blank from 0,0, each arc has the centre
and radius of the part's outline, its bands, grain and id are on their layers.
Renders the first shaped part to a PNG with ezdxf's drawing add-on.

    job_dxf_check.py DXF_FOLDER PARTS_JSON PNG
Prints one line per problem and exits 1 when there is any, else prints "ok N".
"""
import csv
import json
import math
import os
import sys

import ezdxf
from ezdxf.math import bulge_to_arc

TOLERANCE = 1e-6


def arc_box(points):
    """The box of a closed polyline of (x, y, bulge) vertices, arcs included."""
    xs, ys = [], []
    for i, (x, y, b) in enumerate(points):
        xs.append(x)
        ys.append(y)
        if b == 0:
            continue
        nx, ny, _ = points[(i + 1) % len(points)]
        centre, start, end, r = bulge_to_arc((x, y), (nx, ny), b)
        # bulge_to_arc gives the counterclockwise arc from start to end
        sweep = (end - start) % (2 * math.pi)
        for quarter in range(4):
            angle = quarter * math.pi / 2
            if (angle - start) % (2 * math.pi) <= sweep:
                xs.append(centre.x + r * math.cos(angle))
                ys.append(centre.y + r * math.sin(angle))
    return min(xs), min(ys), max(xs), max(ys)


def check(path, part, problems):
    def problem(text):
        problems.append(f"{path}: {text}")

    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        problem(f"audit error: {error.message}")
    if doc.dxfversion != "AC1015":
        problem(f"version {doc.dxfversion}, not AC1015")
    if doc.header.get("$INSUNITS") != 4:
        problem(f"$INSUNITS {doc.header.get('$INSUNITS')}, not 4 (millimetres)")
    msp = doc.modelspace()
    outlines = msp.query('LWPOLYLINE[layer=="OUTLINE"]')
    if len(outlines) != 1:
        problem(f"{len(outlines)} outlines, not one")
        return
    outline = outlines[0]
    if not outline.closed:
        problem("the outline is not closed")
    points = [tuple(p) for p in outline.get_points("xyb")]
    x0, y0, x1, y1 = arc_box(points)
    for name, got, want in (("left", x0, 0), ("bottom", y0, 0), ("length", x1 - x0, part["length"]),
                            ("width", y1 - y0, part["width"])):
        if abs(got - want) > TOLERANCE:
            problem(f"outline {name} {got}, not {want}")
    # every arc is one of the part's own, with its centre and radius
    arcs = [p for p in part.get("outline", []) if "arc" in p]
    found = 0
    for i, (x, y, b) in enumerate(points):
        if b == 0:
            continue
        found += 1
        nx, ny, _ = points[(i + 1) % len(points)]
        centre, _, _, r = bulge_to_arc((x, y), (nx, ny), b)
        mine = [a for a in arcs if abs(a["x"] - x) <= TOLERANCE and abs(a["y"] - y) <= TOLERANCE]
        if not mine:
            problem(f"an arc from ({x}, {y}) that the part's outline does not have")
            continue
        a = mine[0]["arc"]
        if (abs(centre.x - a["centre"][0]) > TOLERANCE or abs(centre.y - a["centre"][1]) > TOLERANCE
                or abs(r - a["radius"]) > TOLERANCE):
            problem(f"arc about ({centre.x}, {centre.y}) of radius {r}, not {a}")
        if (b > 0) != a["counterclockwise"]:
            problem("an arc turning the other way")
    if found != len(arcs):
        problem(f"{found} arcs, the part's outline has {len(arcs)}")
    edges = msp.query('LWPOLYLINE[layer=="EDGE"]')
    styles = sorted(e.get_xdata("SELFPARAM")[1].value for e in edges)
    if styles != sorted(e["style"] for e in part["edges"]):
        problem(f"bands {styles}, not {[e['style'] for e in part['edges']]}")
    if bool(msp.query('*[layer=="GRAIN"]')) != part["grain"]:
        problem("a grain arrow where the part has no grain, or none where it has")
    if part["part"] not in [t.dxf.text for t in msp.query('TEXT[layer=="LABEL"]')]:
        problem(f"no label {part['part']}")


def main():
    folder, parts_json, png = sys.argv[1:4]
    parts = {p["part"]: p for p in json.load(open(parts_json))["parts"]}
    problems = []
    with open(os.path.join(folder, "parts.csv"), newline="") as index:
        rows = list(csv.DictReader(index))
    if sorted(r["part"] for r in rows) != sorted(parts):
        problems.append(f"parts.csv lists {len(rows)} parts, the parts list {len(parts)}")
    shaped = None
    for row in rows:
        path = os.path.join(folder, row["file"])
        part = parts[row["part"]]
        check(path, part, problems)
        if part["shaped"] and shaped is None:
            shaped = path
    if shaped:
        import logging
        # the drawings' text style is AutoCAD's own "txt", which matplotlib has not
        logging.getLogger("matplotlib.font_manager").setLevel(logging.ERROR)
        from ezdxf.addons.drawing import matplotlib as drawing
        drawing.qsave(ezdxf.readfile(shaped).modelspace(), png, bg="#FFFFFF", dpi=100,
                      size_inches=(6, 6))
    for p in problems:
        print(p)
    if not problems:
        print(f"ok {len(rows)}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
