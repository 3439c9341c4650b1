#!/usr/bin/python3
"""Builds "Qinglan Marks", a small TrueType font that draws the private-use code points
of the calculation sheets: superscripts, a subscript and the reinforcement symbol.

The outlines are taken from DejaVu Sans (Bitstream Vera licence: a derived font must
carry another name and keep the licence notices, which this font does in its name table).

    make_marks_font.py SOURCE.ttf OUTPUT.ttf

The output is byte-for-byte the same for the same source font (fixed timestamps).
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

FAMILY = "Qinglan Marks"

# Code point -> pieces drawn left to right: (source character, scale, raise in font units).
# A piece of scale 1 keeps the source glyph as it is; "raise_to_sup2" lifts a scaled piece
# so that its top meets the top of the superscript two.
SUP_HALF_SCALE = 0.62
GLYPHS = {
    0xE010: [("\u00b2", 1.0, 0)],                  # superscript 2: m², mm²
    0xE011: [("\u00b3", 1.0, 0)],                  # superscript 3: m³, bh³
    0xE017: [("\u207b", 1.0, 0), ("\u00b3", 1.0, 0)],  # superscript -3: ×10⁻³
    0xE029: [("\u00bd", SUP_HALF_SCALE, "raise_to_sup2")],  # superscript 1/2: a square root
    0xE033: [("\u207b", 1.0, 0), ("\u2075", 1.0, 0)],  # superscript -5: ×10⁻⁵
    0xE034: [("\u2076", 1.0, 0)],                  # superscript 6: ×10⁶
    0xE035: [("\u2076", 1.0, 0)],
    0xE042: [("\u2076", 1.0, 0)],
    0xE040: [("\u2081", 1.0, 0)],                  # subscript 1: α₁
    0xE001: "rebar",                               # bar-grade sign: Φ with a horizontal stroke
}

FIXED_TIME = 3600 * 24 * 365 * 100  # seconds since 1904-01-01: a fixed date for a reproducible file


def draw_outline(glyphset, name, pen):
    """Draws a glyph with its components resolved into plain contours."""
    rec = DecomposingRecordingPen(glyphset)
    glyphset[name].draw(rec)
    rec.replay(pen)


def bounds(glyphset, name):
    pen = BoundsPen(glyphset)
    glyphset[name].draw(pen)
    return pen.bounds


def build(source_path, out_path):
    src = TTFont(source_path)
    cmap = src.getBestCmap()
    gs = src.getGlyphSet()
    hmtx = src["hmtx"]
    upm = src["head"].unitsPerEm
    sup2_top = bounds(gs, cmap[0xB2])[3]

    order = [".notdef"]
    glyphs = {}
    advances = {}
    char_map = {}

    empty = TTGlyphPen(None)
    glyphs[".notdef"] = empty.glyph()
    advances[".notdef"] = (upm // 2, 0)

    for cp, recipe in sorted(GLYPHS.items()):
        name = "uni%04X" % cp
        pen = TTGlyphPen(None)
        x = 0
        if recipe == "rebar":
            phi = cmap[0x03A6]
            draw_outline(gs, phi, pen)
            xmin, ymin, xmax, ymax = bounds(gs, phi)
            # A short horizontal stroke across the stem at mid-height, inside the ring
            # (the sign of a ribbed bar); drawn clockwise like the outer contours.
            mid = (ymin + ymax) / 2
            half = upm * 0.04
            cx = (xmin + xmax) / 2
            reach = (xmax - xmin) * 0.27
            pen.moveTo((cx - reach, mid - half))
            pen.lineTo((cx - reach, mid + half))
            pen.lineTo((cx + reach, mid + half))
            pen.lineTo((cx + reach, mid - half))
            pen.closePath()
            x = hmtx[phi][0]
        else:
            for ch, scale, lift in recipe:
                gname = cmap[ord(ch)]
                if lift == "raise_to_sup2":
                    top = bounds(gs, gname)[3] * scale
                    lift = sup2_top - top
                tpen = TransformPen(pen, (scale, 0, 0, scale, x, lift))
                draw_outline(gs, gname, tpen)
                x += round(hmtx[gname][0] * scale)
        glyph = pen.glyph()
        order.append(name)
        glyphs[name] = glyph
        advances[name] = (int(round(x)), 0)
        char_map[cp] = name

    fb = FontBuilder(upm, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(char_map)
    fb.setupGlyf(glyphs)
    # left side bearings are taken from the glyph boxes
    glyf = fb.font["glyf"]
    metrics = {}
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        lsb = getattr(g, "xMin", 0) if g.numberOfContours else 0
        metrics[name] = (advances[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)
    hhea = src["hhea"]
    fb.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent)

    src_name = src["name"]

    def src_text(nid):
        rec = src_name.getName(nid, 3, 1, 0x409)
        return str(rec) if rec else ""

    fb.setupNameTable({
        "copyright": src_text(0),
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": FAMILY + " Regular 1.0",
        "fullName": FAMILY,
        "psName": "QinglanMarks-Regular",
        "version": "Version 1.0; outlines from DejaVu Sans " + src_text(5).replace("Version ", ""),
        "description": "Superscripts, a subscript and the reinforcement sign at private-use code "
                       "points, drawn from DejaVu Sans outlines. Not DejaVu Sans or Bitstream Vera.",
        "licenseDescription": src_text(13),
        "licenseInfoURL": src_text(14),
    })
    os2 = src["OS/2"]
    fb.setupOS2(sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender,
                sTypoLineGap=os2.sTypoLineGap, usWinAscent=os2.usWinAscent,
                usWinDescent=os2.usWinDescent, achVendID="QLAN",
                fsType=0, usWeightClass=400)
    fb.setupPost()
    fb.setupHead(unitsPerEm=upm, created=FIXED_TIME, modified=FIXED_TIME)
    fb.font["head"].created = FIXED_TIME
    fb.font["head"].modified = FIXED_TIME
    fb.font.recalcTimestamp = False
    fb.save(out_path)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: make_marks_font.py SOURCE.ttf OUTPUT.ttf")
    build(sys.argv[1], sys.argv[2])
