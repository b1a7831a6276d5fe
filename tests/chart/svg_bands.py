"""Reads charts' SVG back with Python's XML parser and prints their light bands in hours.

For each file named, a line "== FILE", then for a day chart one line per band,
"CLASS FROM TO" in hours elapsed on the day's band, and for a year chart one line per band,
"INDEX CLASS FROM TO" in hours of the wall clock. The geometry comes from the plot group's
data-x, data-y, data-width, data-height, data-hours and data-rtl, as chart/svg.h describes it.
"""
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def bands(group):
    for r in group.findall(SVG + "rect"):
        cls = (r.get("class") or "").split()
        if cls[:1] == ["band"]:
            yield cls[1], r


def read(path):
    root = ET.parse(path).getroot()
    assert root.tag == SVG + "svg", root.tag
    plot = next(g for g in root.iter(SVG + "g") if g.get("class") == "plot")
    x, y = float(plot.get("data-x")), float(plot.get("data-y"))
    w, h = float(plot.get("data-width")), float(plot.get("data-height"))
    span, rtl = float(plot.get("data-hours")), plot.get("data-rtl") == "1"

    def across(px):
        u = (px - x) / w * span
        return span - u if rtl else u

    days = [g for g in plot.iter(SVG + "g") if g.get("class") == "day"]
    if not days:
        for light, r in bands(plot):
            a = across(float(r.get("x")))
            b = across(float(r.get("x")) + float(r.get("width")))
            print(light, repr(min(a, b)), repr(max(a, b)))
    for day in days:
        for light, r in bands(day):
            top = (float(r.get("y")) - y) / h * 24
            bottom = (float(r.get("y")) + float(r.get("height")) - y) / h * 24
            print(day.get("data-index"), light, repr(top), repr(bottom))


for path in sys.argv[1:]:
    print("==", path)
    read(path)
