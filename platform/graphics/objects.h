// Pens, brushes and fonts. They are plain values: a device context keeps a copy of the one selected into it, so they
// may be changed or destroyed at any time and need no releasing.

#pragma once

#include "framework/cstring.h"
#include "framework/types.h"

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_STYLE_MASK = 0xF;

// Further bits of the style word of CPen::ExtCreatePen.
inline constexpr int PS_ENDCAP_ROUND = 0;
inline constexpr int PS_ENDCAP_FLAT = 0x200;
inline constexpr int PS_JOIN_ROUND = 0;
inline constexpr int PS_GEOMETRIC = 0x10000;

// Brush styles.
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;

// Font weights.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

/// Draws lines and outlines; at first a thin black one. Widths are logical units, and 0 or less is the thinnest line.
class CPen {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    /// A plain pen: it has round ends, and is dashed only while it is at most one screen pixel wide, on any device.
    void CreatePen(int style, int width, COLORREF color);
    /// A pen from a whole style word, such as PS_GEOMETRIC | PS_ENDCAP_FLAT. Without PS_GEOMETRIC it is a plain pen.
    void ExtCreatePen(int styleWord, int width, COLORREF color);

    int Style() const { return m_styleWord & PS_STYLE_MASK; }
    int EndCap() const { return m_styleWord & PS_ENDCAP_FLAT; }
    bool IsGeometric() const { return (m_styleWord & PS_GEOMETRIC) != 0; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

    bool operator==(const CPen&) const = default;

private:
    int m_styleWord = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
};

struct LOGBRUSH {
    int lbStyle = BS_SOLID; ///< BS_SOLID, or BS_NULL to fill nothing
    COLORREF lbColor = 0xFFFFFF;

    bool operator==(const LOGBRUSH&) const = default;
};

/// Fills closed shapes; at first a solid white one.
class CBrush {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    /// The brush that fills nothing.
    static CBrush Hollow();

    void CreateSolidBrush(COLORREF color) { m_description = {BS_SOLID, color}; }
    void CreateBrushIndirect(const LOGBRUSH& description) { m_description = description; }

    bool IsHollow() const { return m_description.lbStyle == BS_NULL; }
    COLORREF Color() const { return m_description.lbColor; }

    bool operator==(const CBrush&) const = default;

private:
    LOGBRUSH m_description;
};

/// Describes a font. Lengths are logical units.
struct LOGFONT {
    int lfHeight = 0;           ///< positive: of the character cell; negative: of the em; 0: 16 device pixels
    int lfWidth = 0;            ///< average width of the letters; 0: as the face was designed
    int lfEscapement = 0;       ///< tenths of a degree; the text runs along logical (cos e, -sin e)
    int lfWeight = FW_DONTCARE; ///< bold from 600
    bool lfItalic = false;
    bool lfUnderline = false;
    CString lfFaceName; ///< a face that is not installed, and any glyph that it lacks, is taken from another

    bool operator==(const LOGFONT&) const = default;
};

/// The font of texts: `CFont font({.lfHeight = 12, .lfFaceName = L"Arial"});`
class CFont {
public:
    CFont() = default;
    explicit CFont(const LOGFONT& description) : m_description(description) {}

    void CreateFontIndirectW(const LOGFONT& description) { m_description = description; }
    void CreateFontW(int height, int width, int escapement, int weight, bool italic, bool underline,
                     const CString& faceName);

    const LOGFONT& GetLogFont() const { return m_description; }

    bool operator==(const CFont&) const = default;

private:
    LOGFONT m_description;
};
