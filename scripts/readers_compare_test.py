#!/usr/bin/python3
"""Checks the scorer of scripts/readers on small pictures whose scores are worked out by hand."""

import os
import sys
import tempfile
import unittest

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import readers_compare  # noqa: E402

BLACK, PALE = (0, 0, 0), (255, 255, 224)


def picture(strokes=(), fills=(), size=(60, 40)):
    """A white picture with 1 px lines and filled boxes, each given as (left, top, right, bottom) inclusive."""
    pixels = numpy.full((size[1], size[0], 3), 255, dtype=numpy.int16)
    for colour, boxes in (PALE, fills), (BLACK, strokes):
        for left, top, right, bottom in boxes:
            pixels[top : bottom + 1, left : right + 1] = colour
    return pixels


LINE = (10, 20, 49, 20)  # 40 px


def moved(box, dx, dy):
    return (box[0] + dx, box[1] + dy, box[2] + dx, box[3] + dy)


class Score(unittest.TestCase):
    def test_cases(self):
        cases = [
            ("identical", [LINE], [LINE], 1.0),
            ("1 px down", [LINE], [moved(LINE, 0, 1)], 1.0),
            ("2 px to the right, still within reach", [LINE], [moved(LINE, 2, 0)], 1.0),
            ("5 px down", [LINE], [moved(LINE, 0, 5)], 0.0),
            # Columns 13..49 of ours are near theirs, and 15..51 of theirs near ours: 37 of 40 each way.
            ("5 px to the right", [LINE], [moved(LINE, 5, 0)], 37 / 40),
            # The 20 px line is missing: 40 of our 60 ink pixels are near theirs; all of theirs are near ours.
            ("a missing stroke", [(10, 10, 49, 10), (10, 30, 29, 30)], [(10, 10, 49, 10)], 40 / 60),
            ("both blank", [], [], 1.0),
            ("blank against a stroke", [LINE], [], 0.0),
        ]
        for name, ours, theirs, expected in cases:
            with self.subTest(name):
                self.assertAlmostEqual(readers_compare.score(picture(ours), picture(theirs)), expected)
                self.assertAlmostEqual(readers_compare.score(picture(theirs), picture(ours)), expected)

    def test_matched_ink_is_of_a_matching_colour(self):
        # A 40 px line at the same place in both pictures, in our colour and theirs: smoothing that only mixes a colour
        # with the background keeps it, any other change of colour misses every pixel, dark colours included.
        cases = [
            ("black against grey", (0, 0, 0), (128, 128, 128), 1.0),
            ("red against a paler red", (225, 0, 0), (240, 128, 128), 1.0),
            ("dark red against a paler dark red", (128, 0, 0), (192, 128, 128), 1.0),
            ("red and blue swapped", (225, 0, 0), (0, 0, 225), 0.0),
            ("red and green swapped", (225, 0, 0), (0, 225, 0), 0.0),
            ("black turned red", (0, 0, 0), (255, 0, 0), 0.0),
            ("grey turned a pale red", (160, 160, 160), (255, 160, 160), 0.0),
            ("black turned dark red", (0, 0, 0), (128, 0, 0), 0.0),
            ("black turned red, not the brightest", (0, 0, 0), (200, 0, 0), 0.0),
            ("black turned dark blue", (0, 0, 0), (0, 0, 160), 0.0),
            ("dark red turned dark green", (128, 0, 0), (0, 128, 0), 0.0),
            ("black turned teal", (0, 0, 0), (0, 125, 125), 0.0),
            ("black turned dark olive", (0, 0, 0), (50, 50, 0), 0.0),
            ("grey turned dark olive", (100, 100, 100), (50, 50, 0), 0.0),
        ]
        for name, our_colour, their_colour, expected in cases:
            with self.subTest(name):
                ours, theirs = picture(), picture()
                ours[20, 10:50], theirs[20, 10:50] = our_colour, their_colour
                self.assertAlmostEqual(readers_compare.score(ours, theirs), expected)

    def test_inks_mixed_where_the_other_shows_them_apart(self):
        # A thin plate: two black outlines 3 px apart with a blue-grey fill between, which a reader draws as one band of
        # their mixture. Each side's pixels are mixtures of the other's inks, or mixed into them.
        plate = (176, 196, 222)
        ours, theirs = picture(), picture()
        ours[16:21, 10:50] = plate
        ours[16, 10:50] = ours[20, 10:50] = BLACK
        theirs[16:21, 10:50] = (94, 105, 118)
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)
        # The same band in a colour that no mixture of the plate's inks gives.
        theirs[16:21, 10:50] = (120, 60, 60)
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 0.0)

    def test_a_stroke_shows_through_the_smoothed_one_above_it(self):
        # Our grey line hides a red one beneath it; theirs lets a quarter of the red show through half a grey pixel on
        # each side. A red line elsewhere makes red one of the pictures' inks.
        ours, theirs = picture(), picture()
        ours[30, 10:50] = theirs[30, 10:50] = (255, 0, 0)
        ours[10, 10:50] = 128
        theirs[9:11, 10:50] = (192, 128, 128)
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)
        # Half of red beneath half of the grey is more than the one beneath can show: it is a red line drawn on top.
        theirs[9:11, 10:50] = (223, 96, 96)
        self.assertLess(readers_compare.score(ours, theirs), 0.5)
        # Without red among the inks, nothing lies beneath.
        ours[30, 10:50] = theirs[30, 10:50] = 255
        theirs[9:11, 10:50] = (192, 128, 128)
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 0.0)

    def test_a_colour_is_looked_for_within_reach(self):
        # Where a red line crosses a black one, the red pixels of theirs find red 2 px away in ours, though not in place.
        ours, theirs = picture(), picture()
        ours[10:30, 30] = theirs[10:30, 30] = BLACK
        ours[20, 10:50], theirs[18, 10:50] = (225, 0, 0), (225, 0, 0)
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)
        theirs[18, 10:50] = (0, 0, 225)
        self.assertLess(readers_compare.score(ours, theirs), 0.5)

    def test_a_missing_pale_fill_counts(self):
        # The stroke matches; 40 of the 440 pale-strength ink pixels (the stroke and the 20 x 20 fill) are near theirs.
        ours = picture([(5, 5, 44, 5)], fills=[(30, 15, 49, 34)])
        self.assertAlmostEqual(readers_compare.score(ours, picture([(5, 5, 44, 5)])), 40 / 440)

    def test_a_missing_stroke_on_a_fill_counts(self):
        # The fill hides the stroke from the pale test, but 0 of its 20 pixels are near their strong ink: a fill, however
        # far from the background, is no thin mark.
        for colour in PALE, (255, 255, 215), (200, 200, 200), (176, 196, 222):
            with self.subTest(colour):
                ours, theirs = picture(), picture()
                ours[10:30, 10:50] = theirs[10:30, 10:50] = colour
                ours[10, 10:30] = BLACK
                self.assertAlmostEqual(readers_compare.score(ours, theirs), 0.0)

    def test_a_line_spread_over_two_lighter_pixels(self):
        ours = picture()
        ours[20, 10:50] = 128
        theirs = picture()
        theirs[19:21, 10:50] = 190  # 65 from white: short of strong ink, but more than half of it
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)
        theirs[19:21, 10:50] = 210  # 45: a grey line that falls between two pixel columns, still found
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)
        theirs[19:21, 10:50] = 220  # 35: too faint to be found
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 0.0)

    def test_a_line_spread_over_two_lighter_pixels_on_a_fill(self):
        # The fill is 63 from white, the spread line 89: a thin mark among the pixels of 64 or more.
        ours, theirs = picture(), picture()
        ours[10:30, 10:50] = theirs[10:30, 10:50] = 192
        ours[10, 10:50] = 128
        theirs[10:12, 10:50] = 166
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)

    def test_a_fill_that_covers_most_of_the_picture_is_ink(self):
        fill = [(3, 3, 56, 36)]
        self.assertAlmostEqual(readers_compare.score(picture(fills=fill), picture(fills=fill)), 1.0)
        # Theirs reaches the left edge: all of our 54 x 34 pale pixels are near theirs, and of their 56 x 34 all but the
        # 34 of column 0, 3 px from ours.
        self.assertAlmostEqual(readers_compare.score(picture(fills=fill), picture(fills=[(0, 3, 55, 36)])), 1 - 34 / 1904)

    def test_a_frame_on_the_outermost_pixels_is_ink(self):
        # A frame on our top and left edges, and theirs a pixel further in: within reach, so the same picture.
        width, height = 60, 40
        ours = picture([(0, 0, width - 1, 0), (0, 0, 0, height - 1), LINE])
        theirs = picture([(1, 1, width - 1, 1), (1, 1, 1, height - 1), LINE])
        self.assertAlmostEqual(readers_compare.score(ours, theirs), 1.0)

    def test_sizes_that_differ_by_a_pixel(self):
        self.assertAlmostEqual(readers_compare.score(picture([LINE]), picture([LINE], size=(59, 39))), 1.0)


class Load(unittest.TestCase):
    def test_transparency_is_white(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "stroke.png")
            image = Image.new("RGBA", (60, 40), (0, 0, 0, 0))
            for x in range(10, 50):
                image.putpixel((x, 20), (0, 0, 0, 255))
            image.save(path)
            loaded = readers_compare.load(path)
        self.assertEqual(loaded.shape, (40, 60, 3))
        self.assertEqual(readers_compare.score(loaded, picture([LINE])), 1.0)


class Verdicts(unittest.TestCase):
    READERS = ["first", "second"]
    REASONS = {"chart/large_texts": "texts larger in a metafile"}
    LIMITS = {("chart/wide_font", "second"): (0.9, "a font's width ignored")}

    def failures(self, name, first, second, alike=1.0):
        scores = {"first": {name: first}, "second": {name: second}}
        pairs = {name: {("first", "second"): alike}} if name in self.REASONS else {}
        return readers_compare.verdicts(scores, self.READERS, self.REASONS, self.LIMITS, pairs)

    def test_cases(self):
        cases = [
            ("a sample that passes everywhere", "rc/beam", 0.95, 1.0, 0),
            ("a sample below the mark in one reader", "rc/beam", 0.97, 0.949, 1),
            ("a sample that one reader did not render", "rc/beam", 1.0, None, 1),
            ("drawn differently on purpose, within the floor", "chart/large_texts", 0.56, 0.7, 0),
            ("drawn differently on purpose, below the floor", "chart/large_texts", 0.55, 0.7, 1),
            ("drawn differently on purpose, passing in one reader only", "chart/large_texts", 0.96, 0.6, 0),
            ("drawn differently on purpose, but broken in one reader", "chart/large_texts", 0.49, 0.7, 1),
            ("a limit of a reader, above its floor there", "chart/wide_font", 0.97, 0.92, 0),
            ("a limit of a reader, below its floor there", "chart/wide_font", 0.97, 0.89, 1),
            ("a limit of a reader holds in that reader only", "chart/wide_font", 0.92, 0.92, 1),
            ("a limit of a reader, passing there: the line is stale", "chart/wide_font", 0.97, 0.95, 1),
            ("drawn differently on purpose, but not rendered", "chart/large_texts", None, 0.7, 1),
            ("listed, but passing everywhere: the line is stale", "chart/large_texts", 0.95, 0.99, 1),
        ]
        for case, name, first, second, failures in cases:
            with self.subTest(case):
                self.assertEqual(len(self.failures(name, first, second)), failures)

    def test_readers_that_draw_one_drawn_differently_on_purpose_differently(self):
        self.assertEqual(self.failures("chart/large_texts", 0.7, 0.7, alike=0.95), [])
        self.assertEqual(len(self.failures("chart/large_texts", 0.7, 0.7, alike=0.949)), 1)
        self.assertEqual(len(self.failures("chart/large_texts", 0.7, 0.7, alike=None)), 1)

    def test_the_limits_are_read_with_their_floors_and_reasons(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "limits.txt")
            with open(path, "w") as file:
                file.write("# a comment\nchart/pm   inkscape  0.9  a font's width ignored\n")
            self.assertEqual(readers_compare.read_limits(path), {("chart/pm", "inkscape"): (0.9, "a font's width ignored")})
            with open(path, "w") as file:
                file.write("chart/pm inkscape 0.9\n")
            self.assertRaises(ValueError, readers_compare.read_limits, path)

    def test_the_list_is_read_with_its_reasons(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "list.txt")
            with open(path, "w") as file:
                file.write("# a comment\n\nchart/pm   texts larger, by the rule\n")
            self.assertEqual(readers_compare.read_on_purpose(path), {"chart/pm": "texts larger, by the rule"})
            with open(path, "w") as file:
                file.write("chart/pm\n")
            self.assertRaises(ValueError, readers_compare.read_on_purpose, path)


if __name__ == "__main__":
    unittest.main(verbosity=0)
