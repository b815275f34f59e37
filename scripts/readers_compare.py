#!/usr/bin/python3
"""Scores how well other readers' pictures of our metafiles match our own pictures of the same drawings.

Ink is a pixel that differs clearly from its picture's background, the commonest colour of the picture's edge. For each of
two pictures, the share of its ink that lies within 2 px of the other's ink; the score is the smaller share, so 1.0 is
the same picture, and a stroke that either side lacks or adds lowers it. Ink is counted at one strength and looked for
in the other picture at two fifths of it where it is a thin mark: a reader that spreads a thin grey line over two
lighter pixels still draws that line, whereas a pale fill as broad as a bar does not stand for a stroke drawn on it.
The pictures are scored twice, once counting only strong ink (strokes, text, hatches, dark fills) and once counting
pale fills too, and the lower score counts: a missing pale fill would drown in the strong test, and a missing stroke on
a fill in the pale one.

Usage: readers_compare.py TABLE ON_PURPOSE READER...
TABLE has a line "NAME<tab>REFERENCE" for each sample; READER's picture of it is out/readers/READER/NAME.png.
ON_PURPOSE has a line "NAME REASON" for each sample that is drawn differently on purpose, in every reader, so that no
reader can match it. Prints, for each reader, how many of the other samples reach 0.95 and the worst ten, then those
drawn differently on purpose with their scores and reasons, and writes every score into out/readers/scores.tsv. Exits
with 1 when any other sample scores below 0.95, or one drawn differently on purpose scores below 0.5 in a reader (it
is broken there) or 0.95 or more in every reader (its line is stale).
"""

import multiprocessing
import os
import pathlib
import sys

import numpy
from PIL import Image

OUT = pathlib.Path("out/readers")
PASS = 0.95
FLOOR = 0.5  # of a sample drawn differently on purpose; those known score 0.6 to 0.72
REACH = 2  # px
BAND = 5  # px, along the edge, where the background is looked for
STRONG, PALE = 96, 24  # least difference from the background in any channel, of 255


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


def share(mask, other_near):
    total = int(mask.sum())
    return 1.0 if total == 0 else int((mask & other_near).sum()) / total


class Inked:
    """A picture's ink at each strength, counted and (with thin marks from two fifths of the strength up) looked for."""

    def __init__(self, pixels):
        self.shape = pixels.shape[:2]
        distance = strength(pixels)
        self.counted = {least: distance >= least for least in (STRONG, PALE)}
        self.near = {
            least: near(self.counted[least] | thin_marks(distance, least * 2 // 5, least)) for least in (STRONG, PALE)
        }

    def resized(self, shape):
        """The same ink on a canvas of another size."""
        other = object.__new__(Inked)
        other.shape = shape
        other.counted = {least: fit(mask, shape) for least, mask in self.counted.items()}
        other.near = {least: fit(mask, shape) for least, mask in self.near.items()}
        return other

    def score(self, other):
        if other.shape != self.shape:
            shape = (max(self.shape[0], other.shape[0]), max(self.shape[1], other.shape[1]))
            return self.resized(shape).score(other.resized(shape))
        lowest = 1.0
        for least in STRONG, PALE:
            lowest = min(
                lowest,
                share(self.counted[least], other.near[least]),
                share(other.counted[least], self.near[least]),
            )
        return lowest


def fit(mask, shape):
    """The mask at the top left of a larger canvas, which has no ink elsewhere."""
    grown = numpy.zeros(shape, dtype=bool)
    grown[: mask.shape[0], : mask.shape[1]] = mask
    return grown


def score(first, second):
    return Inked(first).score(Inked(second))


def score_sample(name, reference_path, readers):
    """The scores of each reader's picture of a sample; None where there is no picture."""
    reference = Inked(load(reference_path))
    scores = []
    for reader in readers:
        picture = OUT / reader / (name + ".png")
        scores.append(reference.score(Inked(load(picture))) if picture.exists() else None)
    return scores


def read_on_purpose(path):
    """The samples drawn differently on purpose, each with its reason."""
    reasons = {}
    for line in pathlib.Path(path).read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            name, _, reason = line.strip().partition(" ")
            if not reason.strip():
                raise ValueError(f"{path}: {name} has no reason")
            reasons[name] = reason.strip()
    return reasons


def verdicts(scores, readers, reasons):
    """The failures, one line each: samples below PASS, and those drawn differently on purpose that fall below FLOOR
    somewhere or reach PASS everywhere. A sample that a reader did not render scores 0."""
    failures = []
    for name in scores[readers[0]]:
        values = {reader: scores[reader][name] or 0.0 for reader in readers}
        if name not in reasons:
            below = [reader for reader, value in values.items() if value < PASS]
            if below:
                failures.append(f"{name} scores below {PASS} in {', '.join(below)}")
        elif all(value >= PASS for value in values.values()):
            failures.append(f"{name} is listed as drawn differently on purpose, but scores {PASS} or more everywhere")
        else:
            failures += [
                f"{name} scores {value:.3f} in {reader}, below {FLOOR} even for one drawn differently on purpose"
                for reader, value in values.items()
                if value < FLOOR
            ]
    return failures


def main(table, on_purpose, readers):
    samples = [line.split("\t") for line in pathlib.Path(table).read_text().splitlines() if line]
    reasons = read_on_purpose(on_purpose)
    jobs = int(os.environ.get("JOBS") or os.cpu_count())
    with multiprocessing.Pool(jobs) as pool:
        rows = pool.starmap(score_sample, [(name, reference, readers) for name, reference in samples])
    scores = {reader: {name: row[index] for (name, _), row in zip(samples, rows)} for index, reader in enumerate(readers)}

    with open(OUT / "scores.tsv", "w") as table_file:
        table_file.write("sample\t" + "\t".join(readers) + "\n")
        for name, _ in samples:
            row = [name] + ["missing" if scores[r][name] is None else f"{scores[r][name]:.4f}" for r in readers]
            table_file.write("\t".join(row) + "\n")

    def shown(reader, name):
        return "missing" if scores[reader][name] is None else f"{scores[reader][name]:.3f}"

    for reader in readers:
        values = {name: value or 0.0 for name, value in scores[reader].items() if name not in reasons}
        passed = sum(value >= PASS for value in values.values())
        print(f"{reader}: {passed} of {len(values)} at {PASS} or more")
        for name, value in sorted(values.items(), key=lambda item: item[1])[:10]:
            print(f"  {shown(reader, name):>7}  {name}")
    listed = [name for name, _ in samples if name in reasons]
    if listed:
        print(f"Drawn differently on purpose ({', '.join(readers)}; {FLOOR} or more in each, below {PASS} in one):")
        for name in listed:
            print(f"  {'  '.join(shown(reader, name) for reader in readers)}  {name}: {reasons[name]}")
    failures = verdicts(scores, readers, reasons)
    for failure in failures:
        print("Failed:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
