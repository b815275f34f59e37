#!/usr/bin/python3
"""Spoils the readers' pictures of two samples in the ways that a metafile writer goes wrong, and checks that the score
of scripts/readers fails each spoilt picture while the pictures as drawn pass. Run by scripts/readers once the readers
have drawn rc/slab_two_way and chart/pm_pqn."""

import functools
import math
import unittest

import numpy

import readers_compare

READERS = ["libreoffice", "inkscape", "wine"]
COLOURED = "rc/slab_two_way"  # black outlines and text, blue and red bars
ON_PURPOSE = "chart/pm_pqn"  # its grid is dark red, its curves blue
BLACK, BLUE, DARK_RED = (0, 0, 0), (0, 0, 225), (128, 0, 0)
# Dark colours that the library draws, whose offsets from white point almost as grey's does.
RED, DARK_BLUE, DARK_GREEN = (200, 0, 0), (0, 0, 160), (0, 128, 0)


def ours(name):
    return readers_compare.load(f"out/gallery/{name}.png")


def theirs(reader, name):
    return readers_compare.load(readers_compare.OUT / reader / f"{name}.png")


def hue(offset):
    """The direction of each offset from the background, as a unit vector in RGB."""
    offset = offset.astype(numpy.float32)
    return offset / numpy.maximum(numpy.sqrt((offset**2).sum(axis=-1, keepdims=True)), 1.0)


def of_hue(pixels, colour, degrees=10):
    """The pixels whose offset from the background points within a few degrees of that of a colour: its ink, smoothed
    edges included."""
    back = readers_compare.background(pixels)
    hues = hue(pixels - back)
    wanted = hue(numpy.array(colour, dtype=numpy.int16) - back)
    return (hues @ wanted >= math.cos(math.radians(degrees))) & (readers_compare.strength(pixels) > 0)


def erased(pixels, mask):
    spoilt = pixels.copy()
    spoilt[mask] = readers_compare.background(pixels)
    return spoilt


def recoloured(pixels, mask, colour, target):
    """The pixels of a mask, each a mixture of a colour with the background, mixed from another colour in the same
    proportion: a stroke redrawn in another colour, its smoothed edges as smooth."""
    back = readers_compare.background(pixels).astype(numpy.float32)
    offset = pixels[mask] - back
    source = numpy.array(colour, dtype=numpy.float32) - back
    share = numpy.clip(offset @ source / (source @ source), 0.0, 1.0)
    spoilt = pixels.copy()
    spoilt[mask] = numpy.rint(back + share[:, None] * (numpy.array(target, dtype=numpy.float32) - back))
    return spoilt


def grey(pixels):
    """The grey and black pixels."""
    return (pixels.max(axis=2) - pixels.min(axis=2) <= 8) & (readers_compare.strength(pixels) > 0)


def dark_strokes_in(colour):
    """The black outlines and text, with their grey edges, redrawn in a dark colour."""

    def spoil(pixels):
        return recoloured(pixels, grey(pixels), BLACK, colour)

    spoil.__name__ = f"dark_strokes_in_{colour}"
    return spoil


def grid_in(colour):
    """The dark red grid, with its smoothed edges, redrawn in another colour."""

    def spoil(pixels):
        return recoloured(pixels, of_hue(pixels, DARK_RED), DARK_RED, colour)

    spoil.__name__ = f"grid_in_{colour}"
    return spoil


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
        spoils = [swap_red_and_blue, swap_red_and_green, dark_strokes_red, blue_pen_dropped, blue_pen_moved] + [
            dark_strokes_in(colour) for colour in (DARK_RED, RED, DARK_BLUE)
        ]
        for reader in READERS:
            picture = theirs(reader, COLOURED)
            for spoil in spoils:
                with self.subTest(reader=reader, spoil=spoil.__name__):
                    score = reference.score(readers_compare.Inked(spoil(picture)))
                    self.assertLess(score, readers_compare.PASS)


@functools.cache
def inked(reader, name):
    """A reader's picture as drawn, or ours where the reader is None, ready to be scored."""
    return readers_compare.Inked(ours(name) if reader is None else theirs(reader, name))


@functools.cache
def as_drawn(first, second, name):
    """The score of two pictures as drawn, each a reader's or ours (None)."""
    return inked(first, name).score(inked(second, name))


class OnPurpose(unittest.TestCase):
    REASONS = {ON_PURPOSE: "drawn differently on purpose"}

    def failures(self, spoilt_readers, spoil=grid_deleted):
        """The verdicts on the sample once the readers named have spoilt its grid. The scores of pictures as drawn are
        worked out once."""
        spoilt = {reader: readers_compare.Inked(spoil(theirs(reader, ON_PURPOSE))) for reader in spoilt_readers}

        def scored(first, second):
            if first not in spoilt and second not in spoilt:
                return as_drawn(first, second, ON_PURPOSE)
            return (spoilt.get(first) or inked(first, ON_PURPOSE)).score(spoilt.get(second) or inked(second, ON_PURPOSE))

        scores = {reader: {ON_PURPOSE: scored(None, reader)} for reader in READERS}
        pairs = {
            (first, second): scored(first, second) for index, first in enumerate(READERS) for second in READERS[index + 1 :]
        }
        return readers_compare.verdicts(scores, READERS, self.REASONS, agreements={ON_PURPOSE: pairs})

    def test_the_pictures_as_drawn_pass(self):
        self.assertEqual(self.failures([]), [])

    def test_a_grid_deleted_or_redrawn_in_another_dark_colour_fails(self):
        for spoil in grid_deleted, grid_in(BLACK), grid_in(DARK_GREEN):
            for spoilt in [[reader] for reader in READERS] + [READERS]:
                with self.subTest(spoil=spoil.__name__, readers=spoilt):
                    self.assertNotEqual(self.failures(spoilt, spoil), [])


if __name__ == "__main__":
    unittest.main(verbosity=0)
