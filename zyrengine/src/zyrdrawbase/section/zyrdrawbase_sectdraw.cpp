// The section drawer: its settings, and what all of its painters share.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <algorithm>

using namespace zyr;

namespace {

constexpr int kOverallDimensionsOnly = 2;

} // namespace

CZyrDrawBase_SectDraw::CZyrDrawBase_SectDraw()
{
    SetCanvasColor(CanvasRole::Steel, 0x000080);
    m_nPenWidth = 1;
}

void CZyrDrawBase_SectDraw::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel,
                                       int drawKind, int textHeight, int rebarPosiMode, int barMarkSize, int penWidth,
                                       int markSize, int lenUnit, int dimLenUnit, int lenUnit2, double areaRatio,
                                       const CString& axisLabel, int textAnchor, int forceUnit, int displayForceUnit)
{
    Set_Canvas(canvas, emfFlag, axisMode, axisStyle, dimLevel, drawKind, textHeight, rebarPosiMode, barMarkSize,
               penWidth, markSize, lenUnit, dimLenUnit, lenUnit2, areaRatio, axisLabel, textAnchor);
    m_nForUnit = forceUnit;
    m_nCanvasInt16 = displayForceUnit;
}

bool CZyrDrawBase_SectDraw::IsDimMark() const
{
    return m_nDrawKind == 3 || m_nDrawKind == 4 || m_nDrawKind == 13 || m_nDrawKind == 14;
}

bool CZyrDrawBase_SectDraw::HasDetailDimensions() const
{
    return m_nDimLevel != kOverallDimensionsOnly;
}

void CZyrDrawBase_SectDraw::BeginPicture(CDC* dc)
{
    BeginDrawing(dc);
    m_dOffsetX = 0;
    m_dSectShiftY = 0;
    m_dWidthFactor = 1;
}

void CZyrDrawBase_SectDraw::FitSpan(const Span& span, bool bDim, const Room& room)
{
    if (bDim) {
        CalcCanvasRange(span.width, span.height, span.fromLeft, span.fromBottom, room.left, room.bottom, room.right,
                        room.top, true);
    } else {
        CalcScaleFactor(-span.fromLeft, span.height - span.fromBottom, span.width - span.fromLeft, -span.fromBottom);
    }
}

auto CZyrDrawBase_SectDraw::AboutCentroid(const ZYRDRAW_SECT& sect, double width) -> Span
{
    return {width, sect.dDim[0], sect.dCentroidX, sect.dCentroidY};
}

auto CZyrDrawBase_SectDraw::Level(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn)
    -> SizeRow
{
    return {symbol, from, {from.x + size, from.y}, size, key, drawn};
}

auto CZyrDrawBase_SectDraw::Upright(const wchar_t* symbol, const T_ZYR_POINT& from, double size, int key, bool drawn)
    -> SizeRow
{
    return {symbol, from, {from.x, from.y + size}, size, key, drawn};
}

auto CZyrDrawBase_SectDraw::WidthOf(const ZYR_GSEC_BOX& box, int key, bool drawn) -> SizeRow
{
    return {L"B", {box.minX, box.minY}, {box.maxX, box.minY}, box.Width(), key, drawn};
}

auto CZyrDrawBase_SectDraw::HeightOf(const ZYR_GSEC_BOX& box, int key) -> SizeRow
{
    return {L"H", {box.minX, box.minY}, {box.minX, box.maxY}, box.Height(), key};
}

void CZyrDrawBase_SectDraw::AddSizes(std::initializer_list<SizeRow> rows, const wchar_t* figureFormat)
{
    const double factor = Cng_UnitLen(m_nDimLenUnit);
    for (const SizeRow& row : rows) {
        if (row.drawn)
            AddDimension(row.key, IsDimMark() ? CString(row.symbol) : Format(figureFormat, row.size * factor), row.from,
                         row.to);
    }
}

double CZyrDrawBase_SectDraw::PaperScale() const
{
    return std::max(m_paperFormat.scaleX, m_paperFormat.scaleY);
}

int CZyrDrawBase_SectDraw::MaterialKey(int nType, bool bFill) const
{
    if (!bFill)
        return m_nKeyOutline;
    return nType == ZYRDRAW_SECT::Concrete ? m_nKeyConcrete : nType == ZYRDRAW_SECT::Steel ? m_nKeySteel : 0;
}

double CZyrDrawBase_SectDraw::NarrowedFlangeWidth(double flangeWidth, double webWidth)
{
    return std::min(flangeWidth, 1.33 * webWidth);
}

CArray<T_ZYR_POINT> CZyrDrawBase_SectDraw::PointsOf(const CArray<ZYRDRAW_GSEC_VERTEX>& vertices)
{
    CArray<T_ZYR_POINT> points;
    points.Reserve(vertices.GetSize());
    for (const ZYRDRAW_GSEC_VERTEX& vertex : vertices)
        points.Add({vertex.x, vertex.y});
    return points;
}

T_ZYR_POLYGON_R_GROUP CZyrDrawBase_SectDraw::PolygonsOf(const CArray<ZYRDRAW_GSEC_POLYGON>& polygons)
{
    T_ZYR_POLYGON_R_GROUP group;
    for (const ZYRDRAW_GSEC_POLYGON& polygon : polygons)
        group.Add({PointsOf(polygon.arVertex)});
    return group;
}

bool CZyrDrawBase_SectDraw::ConvertToCalcBase_PolyData(const ZYRDRAW_GSEC_POLYGON& polygon, T_ZYR_POLYLINE_R& polyline)
{
    polyline.points = PointsOf(polygon.arVertex);
    return true;
}

bool CZyrDrawBase_SectDraw::ConvertToCalcBase_SectData(const ZYR_GSEC_SHAPE_D& shape, ZYRDRAW_SECT& sect)
{
    CArray<ZYR_GSEC_VERTEX> vertices;
    for (const ZYR_GSEC_POLYGON& polygon : shape.arOutPoly) {
        if (polygon.arVertex.IsEmpty())
            vertices.Add({});
        vertices.Append(polygon.arVertex);
    }
    const ZYR_GSEC_BOX box = BoxOf(vertices);

    sect = {.nType = shape.nMatlType,
            .strShape = shape.strShape,
            .dCentroidX = shape.dRefX,
            .dCentroidY = shape.dRefY,
            .nOption1 = shape.nParam[0],
            .nOption2 = shape.nParam[1],
            .nOption3 = shape.nParam[2],
            .nOption4 = shape.nParam[3],
            .arChkPoint = shape.arChkPoint,
            .dGenHeight = box.Height(),
            .dGenWidth = box.Width(),
            .arOuterPoly = shape.arOutPoly,
            .arInnerPoly = shape.arInPoly,
            .arLine = shape.arLine};
    std::ranges::copy(shape.dDim, sect.dDim);
    if (shape.strShape == L"CC") {
        sect.nCount = shape.nCCParam[0];
        sect.nArrange = shape.nCCParam[1];
    }
    return true;
}
