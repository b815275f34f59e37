#!/usr/bin/python3
"""Spoils the readers' pictures of two samples in the ways that a metafile writer goes wrong, and checks that the score
of scripts/readers fails each spoilt picture while the pictures as drawn pass. Run by scripts/readers once the readers
have drawn rc/slab_two_way and chart/pm_pqn."""

import math
import unittest

import numpy

import readers_compare

READERS = ["libreoffice", "inkscape", "wine"]
COLOURED = "rc/slab_two_way"  # black outlines and text, blue and red bars
ON_PURPOSE = "chart/pm_pqn"  # its grid is dark red, its curves blue
BLUE, DARK_RED = (0, 0, 225), (128, 0, 0)


def ours(name):
    return readers_compare.load(f"out/gallery/{name}.png")


def theirs(reader, name):
    return readers_compare.load(readers_compare.OUT / reader / f"{name}.png")


def of_hue(pixels, colour, degrees=10):
    """The pixels whose offset from the background points within a few degrees of that of a colour: its ink, smoothed
    edges included."""
    back = readers_compare.background(pixels)
    hues = readers_compare.hue(pixels - back)
    wanted = readers_compare.hue(numpy.array([[colour]], dtype=numpy.int16) - back)[0, 0]
    return (hues @ wanted >= math.cos(math.radians(degrees))) & (readers_compare.strength(pixels) > 0)


def erased(pixels, mask):
    spoilt = pixels.copy()
    spoilt[mask] = readers_compare.background(pixels)
    return spoilt


def swap_red_and_blue(pixels):
    return pixels[..., ::-1].copy()


def swap_red_and_green(pixels):
    return pixels[..., [1, 0, 2]].copy()


def dark_strokes_red(pixels):
    """Every grey or black pixel, at its strength, turned red: black becomes pure red and a grey edge a pale one."""
    spoilt = pixels.copy()
    grey = pixels.max(axis=2) - pixels.min(axis=2) <= 8
    spoilt[grey, 0] = 255
    return spoilt


def blue_pen_dropped(pixels):
    return erased(pixels, of_hue(pixels, BLUE))


def blue_pen_moved(pixels, shift=5):
    """The blue bars, which run across the slab and up it, drawn 5 px lower and 5 px further right."""
    mask = of_hue(pixels, BLUE)
    spoilt = erased(pixels, mask)
    rows, columns = numpy.nonzero(mask[:-shift, :-shift])
    spoilt[rows + shift, columns + shift] = pixels[rows, columns]
    return spoilt


def grid_deleted(pixels):
    return erased(pixels, of_hue(pixels, DARK_RED))


class Spoilt(unittest.TestCase):
    def test_the_pictures_as_drawn_pass(self):
        reference = readers_compare.Inked(ours(COLOURED))
        for reader in READERS:
            with self.subTest(reader):
                self.assertGreaterEqual(reference.score(readers_compare.Inked(theirs(reader, COLOURED))), 0.95)

    def test_each_spoilt_picture_fails(self):
        reference = readers_compare.Inked(ours(COLOURED))
        spoils = [swap_red_and_blue, swap_red_and_green, dark_strokes_red, blue_pen_dropped, blue_pen_moved]
        for reader in READERS:
            picture = theirs(reader, COLOURED)
            for spoil in spoils:
                with self.subTest(reader=reader, spoil=spoil.__name__):
                    score = reference.score(readers_compare.Inked(spoil(picture)))
                    self.assertLess(score, readers_compare.PASS)


class OnPurpose(unittest.TestCase):
    REASONS = {ON_PURPOSE: "drawn differently on purpose"}

    def failures(self, spoilt_readers):
        """The verdicts on the sample once the readers named have lost its grid."""
        reference = readers_compare.Inked(ours(ON_PURPOSE))
        pictures = {
            reader: readers_compare.Inked(
                grid_deleted(theirs(reader, ON_PURPOSE)) if reader in spoilt_readers else theirs(reader, ON_PURPOSE)
            )
            for reader in READERS
        }
        scores = {reader: {ON_PURPOSE: reference.score(pictures[reader])} for reader in READERS}
        return readers_compare.verdicts(
            scores, READERS, self.REASONS, agreements={ON_PURPOSE: readers_compare.agreements(pictures)}
        )

    def test_the_pictures_as_drawn_pass(self):
        self.assertEqual(self.failures([]), [])

    def test_a_grid_deleted_fails(self):
        for spoilt in [[reader] for reader in READERS] + [READERS]:
            with self.subTest(spoilt):
                self.assertNotEqual(self.failures(spoilt), [])


if __name__ == "__main__":
    unittest.main(verbosity=0)
