// Where the stiffeners of a box section stand, wherever the shape is dimensioned.

#pragma once

namespace zyr {

/// The stiffeners of one plate of a box, which stand symmetrically about its centre line.
struct Stiffeners {
    int count;
    double spacing;
    double height;
    double thickness;

    bool Exist() const { return count > 0 && height > 0 && spacing > 0; }
    bool HaveSpacing() const { return Exist() && count > 1; }
    /// From the centre line to the nearest stiffener beside it.
    double FirstOffset() const { return count % 2 == 0 ? spacing / 2 : spacing; }
    /// From the centre line to the stiffener whose thickness is dimensioned.
    double DimensionedOffset() const
    {
        const int spacingsFartherOut = count / 6;
        return count == 1 ? 0 : FirstOffset() + spacingsFartherOut * spacing;
    }
};

} // namespace zyr
