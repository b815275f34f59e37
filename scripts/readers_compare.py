#!/usr/bin/python3
"""Scores how well other readers' pictures of our metafiles match our own pictures of the same drawings.

Ink is a pixel that differs clearly from its picture's background, the commonest colour of the picture's edge. For each of
two pictures, the share of its ink that lies within 2 px of the other's ink of a matching colour; the score is the
smaller share, so 1.0 is the same picture, and a stroke that either side lacks, adds or draws in another colour lowers
it. Ink is counted at one strength and looked for in the other picture at two fifths of it where it is a thin mark: a
reader that spreads a thin grey line over two lighter pixels still draws that line, whereas a pale fill as broad as a
bar does not stand for a stroke drawn on it. The pictures are scored twice, once counting only strong ink (strokes,
text, hatches, dark fills) and once counting pale fills too, and the lower score counts: a missing pale fill would drown
in the strong test, and a missing stroke on a fill in the pale one.

Colours are compared as offsets from their picture's background, in RGB, and each comparison allows TOLERANCE for
rounding. A colour matches another where an honest reader may draw the one for the other:
- smoothing mixes a colour with the background, so the fainter of the two lies on the segment from the background to the
  other;
- where a stroke lies over a fill or another stroke, or the two outlines of a thin plate merge, one picture mixes the
  inks that the other shows apart, so the colour is a mixture of the background and two colours of the other picture
  within reach, or an ink of the other within reach is a mixture of the background, a quarter or more of this colour
  and a colour of its own picture within reach;
- a reader that smooths a stroke lying on another lets the one beneath show through: where both cover a share c of a
  pixel, c of it is the top one's colour and c (1 - c) the one beneath's, a quarter at most, and no more than half the
  top's share where the top covers half the pixel or more. So a colour also matches one of the other picture within
  reach that is the other's, or its own, with as much of an ink beneath, the inks being the commonest colours of the two
  pictures.
Mixtures are taken only of colours at hand, and what shows through only in the shares that smoothing leaves, for a
mixture of two colours can pass for almost any third: a quarter each of dark red and teal is a grey. A direction from
the background, a hue, would not do: from white, those of dark red (128,0,0), dark blue (0,0,160) and dark olive
(50,50,0) point 16, 21 and 6 degrees from black's, whereas in RGB they lie 104, 131 and 41 from the segment from white
to black. Every reader's picture of every sample passes alike at a tolerance of 10 as at 16, within 0.023 of its score.
What these rules let pass as honest cannot be told from it: a stroke redrawn in a colour between its own and the
background (black as mid grey), or between its own and a fill that it lies on (black on a red bar as dark red).

Usage: readers_compare.py TABLE ON_PURPOSE READER...
TABLE has a line "NAME<tab>REFERENCE" for each sample; READER's picture of it is out/readers/READER/NAME.png.
ON_PURPOSE has a line "NAME REASON" for each sample that is drawn differently on purpose, in every reader, so that no
reader can match it. readers_limits.txt, beside this file, has a line "NAME READER FLOOR REASON" for each limit of a
reader that no valid record avoids. Prints, for each reader, how many of the other samples pass and the worst ten, then
the limits and those drawn differently on purpose with their scores and reasons, and writes every score against our
pictures into out/readers/scores.tsv. Exits with 1 when any other sample scores below 0.95 (or below the floor of its
limit in that reader, whose line is stale where it reaches 0.95), or one drawn differently on purpose scores below
FLOOR in a reader, is drawn alike by two readers only below 0.95, or scores 0.95 or more in every reader (its line is
stale).
"""

import multiprocessing
import os
import pathlib
import sys

import numpy
from PIL import Image

OUT = pathlib.Path("out/readers")
LIMITS = pathlib.Path(__file__).with_name("readers_limits.txt")
PASS = 0.95
FLOOR = 0.56  # of a sample drawn differently on purpose: those known score 0.597 to 0.73, pm_pqn without its grid 0.52
REACH = 2  # px
BAND = 5  # px, along the edge, where the background is looked for
STRONG, PALE = 96, 24  # least difference from the background in any channel, of 255
TOLERANCE = 12  # of 255, the farthest that a colour may lie from those that match it, in RGB
INKS = 12  # the most colours of a picture taken for its inks
CHUNK = 4096  # pixels whose mixtures are worked out at once
# The places within reach, nearest first.
OFFSETS = sorted(
    ((down, across) for down in range(-REACH, REACH + 1) for across in range(-REACH, REACH + 1)),
    key=lambda offset: offset[0] ** 2 + offset[1] ** 2,
)


def load(path):
    """The picture as rows of RGB, laid on white where it is transparent."""
    with Image.open(path) as image:
        image.load()
        if image.mode in ("RGBA", "LA", "P", "PA"):
            image = image.convert("RGBA")
            white = Image.new("RGBA", image.size, (255, 255, 255, 255))
            image = Image.alpha_composite(white, image)
        return numpy.asarray(image.convert("RGB"), dtype=numpy.int16)


def background(pixels):
    """The commonest colour of a band along the picture's edge, a few pixels wide, so that a frame drawn on the outermost
    pixels does not count as the background. (Of the whole picture, it would be a fill that covers most of it.)"""
    band = min(BAND, (min(pixels.shape[:2]) + 1) // 2)
    edge = numpy.concatenate(
        [pixels[:band].reshape(-1, 3), pixels[-band:].reshape(-1, 3), pixels[:, :band].reshape(-1, 3),
         pixels[:, -band:].reshape(-1, 3)]
    ).astype(numpy.int32)
    colours, counts = numpy.unique(edge[:, 0] << 16 | edge[:, 1] << 8 | edge[:, 2], return_counts=True)
    commonest = int(colours[counts.argmax()])
    return numpy.array([commonest >> 16, commonest >> 8 & 255, commonest & 255], dtype=numpy.int16)


def strength(pixels):
    """How far each pixel lies from the background, in the channel where it lies farthest."""
    return numpy.abs(pixels - background(pixels)).max(axis=2)


def near(mask):
    """Each pixel that lies within REACH px of a set one: a dilation by a square, along rows and then columns."""
    grown = mask.copy()
    for shift in range(1, REACH + 1):
        grown[shift:, :] |= mask[:-shift, :]
        grown[:-shift, :] |= mask[shift:, :]
    rows = grown.copy()
    for shift in range(1, REACH + 1):
        grown[:, shift:] |= rows[:, :-shift]
        grown[:, :-shift] |= rows[:, shift:]
    return grown


def thin(mask):
    """The pixels of a mask that no square of 2 REACH + 1 px within it covers: lines, not fills."""
    return mask & ~near(~near(~mask))


def thin_marks(distance, least, most):
    """The pixels that are thin marks at some strength from least to most: a line on a fill is one at a strength that
    the fill does not reach."""
    marks = numpy.zeros(distance.shape, dtype=bool)
    for level in range(least, most, max((most - least) // 8, 1)):
        marks |= thin(distance >= level)
    return marks


class Inked:
    """A picture's ink at each strength: the pixels counted, those at which the other picture's ink is looked for (with
    thin marks from two fifths of the strength up); the offset of each pixel from the background, and the inks, the
    commonest colours of its ink."""

    def __init__(self, pixels):
        self.shape = pixels.shape[:2]
        self.offset = pixels - background(pixels)
        distance = numpy.abs(self.offset).max(axis=2)
        self.counted = {least: distance >= least for least in (STRONG, PALE)}
        self.found = {least: self.counted[least] | thin_marks(distance, least * 2 // 5, least) for least in (STRONG, PALE)}
        self.inks = commonest(self.offset[self.counted[PALE]])

    def padded(self, height, width, values):
        """Values of the pixels laid on a larger grid, REACH px in from its top and left, as one long row."""
        grid = numpy.zeros((height, width) + values.shape[2:], dtype=values.dtype)
        grid[REACH : REACH + self.shape[0], REACH : REACH + self.shape[1]] = values
        return grid.reshape((height * width,) + values.shape[2:])

    def matched(self, other, least):
        """For each pixel that self counts at a strength, whether the other picture has ink of a matching colour within
        reach. Colours alike up to smoothing are looked for first, at the nearest places first, and a pixel once matched
        is not looked at again; the mixtures are worked out for the pixels left."""
        rows, columns = numpy.nonzero(self.counted[least])
        height = max(self.shape[0], other.shape[0]) + 2 * REACH
        width = max(self.shape[1], other.shape[1]) + 2 * REACH
        found = other.padded(height, width, other.found[least])
        theirs = other.padded(height, width, other.offset)
        mine = self.padded(height, width, self.offset)
        centres = (rows + REACH) * width + columns + REACH
        colours = channels(mine[centres])
        matched = numpy.zeros(len(rows), dtype=bool)
        pending = numpy.arange(len(rows))
        for down, across in OFFSETS:
            at = centres[pending] + down * width + across
            alike = found[at] & smoothed(colours[:, pending], channels(theirs[at]))
            matched[pending[alike]] = True
            pending = pending[~alike]
        steps = numpy.array([down * width + across for down, across in OFFSETS])
        inks = channels(numpy.unique(numpy.concatenate([self.inks, other.inks]), axis=0))
        for start in range(0, len(pending), CHUNK):
            part = pending[start : start + CHUNK]
            at = centres[part, None] + steps
            matched[part] = mixed(colours[:, part], Around(theirs[at], found[at]), Around(mine[at]), inks)
        return matched

    def score(self, other):
        lowest = 1.0
        for least in STRONG, PALE:
            for first, second in (self, other), (other, self):
                matched = first.matched(second, least)
                if len(matched):
                    lowest = min(lowest, float(matched.mean()))
        return lowest


def channels(offsets):
    """Offsets (..., channel) as numbers to work with, one array for each channel, which is the quicker to sum."""
    return numpy.ascontiguousarray(numpy.moveaxis(offsets, -1, 0), dtype=numpy.float32)


def key(offsets):
    """A number for each offset from the background, the same for the same offset."""
    offsets = offsets.astype(numpy.int64) + 255
    return (offsets[..., 0] * 511 + offsets[..., 1]) * 511 + offsets[..., 2]


def commonest(offsets):
    """The colours of a picture's ink, INKS at most, that each cover a two-hundredth of it and 20 px or more."""
    keys, counts = numpy.unique(key(offsets), return_counts=True)
    order = numpy.argsort(-counts, kind="stable")[:INKS]
    keys = keys[order[counts[order] >= max(20, len(offsets) // 200)]]
    return numpy.stack([keys // 511**2, keys // 511 % 511, keys % 511], axis=-1).astype(numpy.int16) - 255


class Around:
    """The distinct colours within reach of each of a row of pixels, from their offsets (pixel, place, channel), each
    with whether it is ink found there. Those fainter than any ink looked for are left out: the background, which they
    hardly differ from, is a corner of every mixture."""

    def __init__(self, offsets, found=None):
        found = numpy.ones(offsets.shape[:2], dtype=bool) if found is None else found
        marks = numpy.where(numpy.abs(offsets).max(axis=2) >= PALE * 2 // 5, key(offsets) * 2 + found, -1)
        order = numpy.argsort(-marks, axis=1)
        marks = numpy.take_along_axis(marks, order, axis=1)
        self.usable = marks >= 0
        self.usable[:, 1:] &= marks[:, 1:] != marks[:, :-1]
        self.found = self.usable & (marks & 1).astype(bool)
        self.colours = channels(numpy.take_along_axis(offsets, order[..., None], axis=1))


# The mixtures of the background with two colours, as the corners of the shares of the first and the second that they
# may hold: any mixture of both; one holding a quarter or more of the first; and the first on top of the second, which
# shows through by a quarter at most and by half the first's share at most where the first covers half the pixel.
ANY_MIXTURE = [(0, 0), (1, 0), (0, 1)]
HOLDING_THE_FIRST = [(0.25, 0), (1, 0), (0.25, 0.75)]
SHOWN_THROUGH = [(0, 0), (1, 0), (0.75, 0.25), (0.5, 0.25)]


def mixed(colours, theirs, mine, inks):
    """Whether each colour, of a pixel that no colour alike up to smoothing matches, is a mixture that an honest reader
    may draw there, given the colours within reach in the other picture (theirs) and in its own (mine)."""
    matched = numpy.zeros(colours.shape[1], dtype=bool)

    # A mixture of two of their colours, one of them ink.
    first, second = numpy.triu_indices(theirs.usable.shape[1], 1)
    pairs = theirs.usable[:, first] & theirs.usable[:, second] & (theirs.found[:, first] | theirs.found[:, second])
    pixel, pair = numpy.nonzero(pairs)
    one, another = theirs.colours[:, pixel, first[pair]], theirs.colours[:, pixel, second[pair]]
    matched[pixel[near_region(colours[:, pixel], one, another, ANY_MIXTURE)]] = True

    # One of their inks, a mixture of this colour and another of mine.
    rest = numpy.nonzero(~matched)[0]
    pixel, ink, own = numpy.nonzero(theirs.found[rest][:, :, None] & mine.usable[rest][:, None, :])
    pixel = rest[pixel]
    near = near_region(theirs.colours[:, pixel, ink], colours[:, pixel], mine.colours[:, pixel, own], HOLDING_THE_FIRST)
    matched[pixel[near]] = True

    # One of their inks with an ink beneath it showing through, or this colour with one beneath it.
    rest = numpy.nonzero(~matched)[0]
    pixel, place = numpy.nonzero(theirs.found[rest])
    pixel = rest[pixel]
    ink, own = theirs.colours[:, pixel, place], colours[:, pixel]
    for beneath in inks.T:
        beneath = numpy.broadcast_to(beneath[:, None], own.shape)
        near = near_region(own, ink, beneath, SHOWN_THROUGH) | near_region(ink, own, beneath, SHOWN_THROUGH)
        matched[pixel[near]] = True
        left = ~matched[pixel]
        pixel, ink, own = pixel[left], ink[:, left], own[:, left]
    return matched


def dot(first, second):
    return first[0] * second[0] + first[1] * second[1] + first[2] * second[2]


def to_segment(point, start, end):
    """The distance of each point from a segment, in RGB."""
    along = end - start
    share = numpy.clip(dot(point - start, along) / numpy.maximum(dot(along, along), 1e-6), 0.0, 1.0)
    gap = point - start - share * along
    return numpy.sqrt(dot(gap, gap))


def smoothed(mine, theirs):
    """Whether two colours are alike up to smoothing: the fainter lies within TOLERANCE of the segment from the
    background (the origin) to the other."""
    zero = numpy.zeros_like(mine)
    return (to_segment(mine, zero, theirs) <= TOLERANCE) | (to_segment(theirs, zero, mine) <= TOLERANCE)


def near_region(point, first, second, corners):
    """Whether each point lies within TOLERANCE of the mixtures of the background (the origin) and two colours whose
    shares of the first and the second lie in a convex polygon, given by its corners counterclockwise."""
    aa, bb, ab = dot(first, first), dot(second, second), dot(first, second)
    ap, bp = dot(first, point), dot(second, point)
    det = aa * bb - ab * ab
    flat = det <= 1e-4 * aa * bb  # the two colours lie on one line through the background
    det = numpy.where(flat, 1.0, det)
    # The shares of the nearest point of the plane of the two colours, and whether they lie in the polygon.
    s, t = (bb * ap - ab * bp) / det, (aa * bp - ab * ap) / det
    inside = ~flat
    for (s0, t0), (s1, t1) in zip(corners, corners[1:] + corners[:1]):
        inside &= (s1 - s0) * (t - t0) - (t1 - t0) * (s - s0) >= 0
    gap = point - s * first - t * second
    close = dot(gap, gap) <= TOLERANCE**2
    near = inside & close
    # Elsewhere the nearest mixture lies on an edge of the polygon, which is no nearer than the plane.
    edge = numpy.nonzero(~inside & (close | flat))[0]
    point, first, second = point[:, edge], first[:, edge], second[:, edge]
    ends = [s0 * first + t0 * second for s0, t0 in corners]
    for start, end in zip(ends, ends[1:] + ends[:1]):
        near[edge] |= to_segment(point, start, end) <= TOLERANCE
    return near


def score(first, second):
    return Inked(first).score(Inked(second))


def score_sample(name, reference_path, readers, on_purpose):
    """The scores of each reader's picture of a sample, None where there is none; and, for a sample drawn differently on
    purpose, the scores of each pair of readers' pictures against each other."""
    reference = Inked(load(reference_path))
    pictures = {}
    for reader in readers:
        path = OUT / reader / (name + ".png")
        pictures[reader] = Inked(load(path)) if path.exists() else None
    scores = [None if pictures[reader] is None else reference.score(pictures[reader]) for reader in readers]
    return scores, agreements(pictures) if on_purpose else {}


def agreements(pictures):
    """The score of each pair of readers' pictures, None where either is missing."""
    readers = list(pictures)
    return {
        (first, second): None if None in (pictures[first], pictures[second]) else pictures[first].score(pictures[second])
        for index, first in enumerate(readers)
        for second in readers[index + 1 :]
    }


def read_on_purpose(path):
    """The samples drawn differently on purpose, each with its reason."""
    reasons = {}
    for name, reason in listed_lines(path):
        reasons[name] = reason
    return reasons


def read_limits(path):
    """The limits of readers: for each sample and reader that it names, the floor that holds there, and why."""
    limits = {}
    for name, rest in listed_lines(path):
        reader, floor, reason = (rest.split(None, 2) + ["", ""])[:3]
        if not reason:
            raise ValueError(f"{path}: {name} needs a reader, a floor and a reason")
        limits[name, reader] = (float(floor), reason)
    return limits


def listed_lines(path):
    """The lines of a list as (NAME, REST), without comments and blank lines; each needs its rest."""
    for line in pathlib.Path(path).read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, _, rest = line.strip().partition(" ")
            if not rest.strip():
                raise ValueError(f"{path}: {name} has no reason")
            yield name, rest.strip()


def verdicts(scores, readers, reasons, limits=None, agreements=None):
    """The failures, one line each. A sample that a reader did not render scores 0. A sample fails below PASS, or below
    the floor of a limit listed for it in a reader, whose line is stale where the sample reaches PASS there. One drawn
    differently on purpose fails below FLOOR in a reader, where two readers' pictures of it agree below PASS, and when
    it reaches PASS everywhere (its line is stale)."""
    limits, agreements = limits or {}, agreements or {}
    failures = []
    for name in scores[readers[0]]:
        values = {reader: scores[reader][name] or 0.0 for reader in readers}
        if name in reasons:
            failures += on_purpose_failures(name, values, agreements.get(name, {}))
        else:
            failures += sample_failures(name, values, limits)
    return failures


def sample_failures(name, values, limits):
    failures = []
    for reader, value in values.items():
        floor = limits.get((name, reader), (PASS,))[0]
        if value < floor:
            failures.append(f"{name} scores {value:.3f} in {reader}, below {floor}")
        elif (name, reader) in limits and value >= PASS:
            failures.append(f"{name} is listed as a limit of {reader}, but scores {PASS} or more there")
    return failures


def on_purpose_failures(name, values, pairs):
    if all(value >= PASS for value in values.values()):
        return [f"{name} is listed as drawn differently on purpose, but scores {PASS} or more everywhere"]
    failures = [
        f"{name} scores {value:.3f} in {reader}, below {FLOOR} even for one drawn differently on purpose"
        for reader, value in values.items()
        if value < FLOOR
    ]
    failures += [
        f"{name}: {first} and {second} draw it alike only to {value or 0.0:.3f}, below {PASS}"
        for (first, second), value in pairs.items()
        if (value or 0.0) < PASS
    ]
    return failures


def main(table, on_purpose, readers):
    samples = [line.split("\t") for line in pathlib.Path(table).read_text().splitlines() if line]
    reasons = read_on_purpose(on_purpose)
    limits = read_limits(LIMITS)
    jobs = int(os.environ.get("JOBS") or os.cpu_count())
    with multiprocessing.Pool(jobs) as pool:
        rows = pool.starmap(
            score_sample, [(name, reference, readers, name in reasons) for name, reference in samples]
        )
    scores = {
        reader: {name: row[0][index] for (name, _), row in zip(samples, rows)} for index, reader in enumerate(readers)
    }
    pairs = {name: row[1] for (name, _), row in zip(samples, rows) if row[1]}

    with open(OUT / "scores.tsv", "w") as table_file:
        table_file.write("sample\t" + "\t".join(readers) + "\n")
        for name, _ in samples:
            row = [name] + ["missing" if scores[r][name] is None else f"{scores[r][name]:.4f}" for r in readers]
            table_file.write("\t".join(row) + "\n")

    def shown(reader, name):
        return "missing" if scores[reader][name] is None else f"{scores[reader][name]:.3f}"

    for reader in readers:
        values = {name: value or 0.0 for name, value in scores[reader].items() if name not in reasons}
        passed = sum(value >= limits.get((name, reader), (PASS,))[0] for name, value in values.items())
        print(f"{reader}: {passed} of {len(values)} at {PASS} or more, or at the floor of a limit listed")
        for name, value in sorted(values.items(), key=lambda item: item[1])[:10]:
            print(f"  {shown(reader, name):>7}  {name}")
    held = [(name, reader) for name, _ in samples for reader in readers if (name, reader) in limits]
    if held:
        print("Limits of readers (floor, score):")
        for name, reader in held:
            floor, reason = limits[name, reader]
            print(f"  {floor:.3f}  {shown(reader, name)}  {name} in {reader}: {reason}")
    listed = [name for name, _ in samples if name in reasons]
    if listed:
        print(
            f"Drawn differently on purpose ({', '.join(readers)}; {FLOOR} or more in each, below {PASS} in one; "
            f"each pair of readers alike at {PASS}):"
        )
        for name in listed:
            alike = "  ".join(f"{first}/{second} {value or 0.0:.3f}" for (first, second), value in pairs[name].items())
            print(f"  {'  '.join(shown(reader, name) for reader in readers)}  {name}: {reasons[name]}")
            print(f"      {alike}")
    failures = verdicts(scores, readers, reasons, limits, pairs)
    for failure in failures:
        print("Failed:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
