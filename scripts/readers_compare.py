#!/usr/bin/python3
"""Scores how well other readers' pictures of our metafiles match our own pictures of the same drawings.

Ink is a pixel that differs clearly from its picture's background, the commonest colour of the picture's edge. For each of
two pictures, the share of its ink that lies within 2 px of the other's ink of about the same hue; the score is the
smaller share, so 1.0 is the same picture, and a stroke that either side lacks, adds or draws in another colour lowers
it. A pixel's hue is the direction in which it lies from the background: smoothing mixes a colour with the background
and keeps it, while any other change of colour turns it. Pure red, green or blue lies 35 degrees from grey and 60 from
each other; the readers' honest mixtures, where a red dash falls on a grey one out of step, turn it up to 28 degrees. Ink is counted at one strength and looked for
in the other picture at two fifths of it where it is a thin mark: a reader that spreads a thin grey line over two
lighter pixels still draws that line, whereas a pale fill as broad as a bar does not stand for a stroke drawn on it.
The pictures are scored twice, once counting only strong ink (strokes, text, hatches, dark fills) and once counting
pale fills too, and the lower score counts: a missing pale fill would drown in the strong test, and a missing stroke on
a fill in the pale one.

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

import math
import multiprocessing
import os
import pathlib
import sys

import numpy
from PIL import Image

OUT = pathlib.Path("out/readers")
LIMITS = pathlib.Path(__file__).with_name("readers_limits.txt")
PASS = 0.95
FLOOR = 0.58  # of a sample drawn differently on purpose: those known score 0.61 to 0.73, chart/pm_pqn without its grid 0.53
REACH = 2  # px
BAND = 5  # px, along the edge, where the background is looked for
STRONG, PALE = 96, 24  # least difference from the background in any channel, of 255
HUE = 30  # degrees, the widest angle between the hues of ink that match
HUE_COSINE = math.cos(math.radians(HUE))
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
    thin marks from two fifths of the strength up), and the hue of each pixel."""

    def __init__(self, pixels):
        self.shape = pixels.shape[:2]
        offset = pixels - background(pixels)
        distance = numpy.abs(offset).max(axis=2)
        self.hue = hue(offset)
        self.counted = {least: distance >= least for least in (STRONG, PALE)}
        self.found = {least: self.counted[least] | thin_marks(distance, least * 2 // 5, least) for least in (STRONG, PALE)}

    def matched(self, other, least):
        """For each pixel that self counts at a strength, whether the other picture has ink of about its hue within
        reach. The nearest places are tried first, and a pixel once matched is not looked at again."""
        rows, columns = numpy.nonzero(self.counted[least])
        height = max(self.shape[0], other.shape[0]) + 2 * REACH
        width = max(self.shape[1], other.shape[1]) + 2 * REACH
        found = numpy.zeros((height, width), dtype=bool)
        found[REACH : REACH + other.shape[0], REACH : REACH + other.shape[1]] = other.found[least]
        theirs = numpy.zeros((height, width, 3), dtype=numpy.float32)
        theirs[REACH : REACH + other.shape[0], REACH : REACH + other.shape[1]] = other.hue
        found, theirs = found.reshape(-1), theirs.reshape(-1, 3)
        centres = (rows + REACH) * width + columns + REACH
        hues = self.hue[rows, columns]
        matched = numpy.zeros(len(rows), dtype=bool)
        pending = numpy.arange(len(rows))
        for down, across in OFFSETS:
            at = centres[pending] + down * width + across
            alike = found[at] & (numpy.einsum("ij,ij->i", hues[pending], theirs[at]) >= HUE_COSINE)
            matched[pending[alike]] = True
            pending = pending[~alike]
        return matched

    def score(self, other):
        lowest = 1.0
        for least in STRONG, PALE:
            for first, second in (self, other), (other, self):
                matched = first.matched(second, least)
                if len(matched):
                    lowest = min(lowest, float(matched.mean()))
        return lowest


def hue(offset):
    """The direction of each pixel's offset from the background, as a unit vector in RGB: a line keeps it where smoothing
    mixes it with the background, and a change of colour turns it."""
    offset = offset.astype(numpy.float32)
    length = numpy.sqrt((offset**2).sum(axis=2, keepdims=True))
    return offset / numpy.maximum(length, 1.0)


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
