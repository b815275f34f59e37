// A curved wall's reinforcement as a fixed picture with the wall's own figures.

#include "zyrdrawbase/members/wall/zyrdrawbase_curvewalldraw.h"

#include "zyrdrawbase/frame/drawing_aids.h"
#include "zyrdrawbase/members/wall/curved_wall_pictures.h"
#include "zyrdrawbase/records/section.h"

#include <algorithm>

using namespace zyr;

namespace {

// Shows a stock picture of the wall and writes the thickness, cover and bar spacing over it at
// fixed picture pixels. Draw_CurveWallSect works out how the picture sits in the canvas and keeps
// that in m_pictureScale and m_pictureOffset, which WriteFigure reads, so both must be set before
// the first figure is written.
enum TextKey { Figure = 1 };

} // namespace

void CZyrDrawBase_CurveWallDraw::Draw_CurveWall(CDC* dc, const ZYRDRAW_SECT_CURVEWALL& wall)
{
    BeginDrawing(dc);
    Draw_CurveWallSect(wall);
    FitAndDraw({.top = 0.1, .bottom = 0.15, .left = 0.05, .right = 0.05});
}

void CZyrDrawBase_CurveWallDraw::Set_EntityFormat()
{
    m_textFormats[Figure] = TextFormat(kBlack, m_nTextHeight, TextAnchor::CentreBottom);
}

void CZyrDrawBase_CurveWallDraw::Draw_CurveWallSect(const ZYRDRAW_SECT_CURVEWALL& wall)
{
    // A layout with no picture gets no figures either, because their positions are pixels of that
    // picture.
    const CBitmap* picture = CurvedWallPicture(wall.nLayout);
    if (!picture)
        return;
    DrawUnit(picture, m_rcCanvas);

    const double width = m_rcCanvas.Width();
    const double height = m_rcCanvas.Height();
    // The smaller ratio keeps the whole picture inside: a 500 by 400 picture in a 400 by 300
    // canvas gives min(0.8, 0.75) = 0.75, so it is 375 wide and starts 12.5 from the left.
    m_pictureScale = std::min(width / picture->Width(), height / picture->Height());
    m_pictureOffset = {(width - picture->Width() * m_pictureScale) / 2,
                       (height - picture->Height() * m_pictureScale) / 2};
    WriteFigure(wall.dThick, {70, 309}, {79, 51});
    WriteFigure(wall.dCover, {175, 314}, {6, -9});
    WriteFigure(wall.dBarSpace, {209, 271}, {58, -62});
    WriteFigure(wall.dBarSpace, {435, 168}, {85, -3});
}

void CZyrDrawBase_CurveWallDraw::WriteFigure(double value, CPoint pixel, CSize direction) const
{
    T_ZYR_TEXT_FORMAT format;
    m_textFormats.Lookup(Figure, format);
    // Tenths of a degree; the picture's y runs down.
    format.escapement = Truncate(CZyrMathFunc::GetAngle(0, 0, direction.cx, direction.cy, true) * -10);
    // For a metafile the y position changes sign, after scale and offset have been applied.
    const double down = m_painter.Is_EMF() ? -1 : 1;
    const CPoint position(Truncate(m_pictureScale * pixel.x + m_pictureOffset.x),
                          Truncate(down * (m_pictureScale * pixel.y + m_pictureOffset.y)));
    DrawUnit(format, T_ZYR_TEXT_GROUP{T_ZYR_TEXT{Format(L"%.0f", value), position}});
}

void CZyrDrawBase_CurveWallDraw::DrawLine(T_ZYR_POINT& point, double dx, double dy, int key)
{
    const T_ZYR_POINT from = point;
    // The caller's point moves to the segment's end, so successive calls trace a connected line.
    point += {dx, dy};
    AddLine(key, from, point);
}
