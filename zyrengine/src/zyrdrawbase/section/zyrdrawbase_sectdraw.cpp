// The section drawer: its settings, and what all of its painters share.

#include "zyrdrawbase/section/zyrdrawbase_sectdraw.h"

#include <algorithm>

using namespace zyr;

CZyrDrawBase_SectDraw::CZyrDrawBase_SectDraw()
{
    // A COLORREF keeps red in its lowest byte, so this is a dark red and not a navy blue.
    SetCanvasColor(CanvasRole::Steel, 0x000080);
    m_nPenWidth = 1;
}

void CZyrDrawBase_SectDraw::Set_Canvas(const CRect& canvas, int emfFlag, int axisMode, int axisStyle, int dimLevel,
                                       int drawKind, int textHeight, int rebarPosiMode, int barMarkSize, int penWidth,
                                       int markSize, int lenUnit, int dimLenUnit, int lenUnit2, double areaRatio,
                                       const CString& axisLabel, int textAnchor, int forceUnit, int displayForceUnit)
{
    // The shorter overload takes the shared settings; only the two force units are stored here.
    Set_Canvas(canvas, emfFlag, axisMode, axisStyle, dimLevel, drawKind, textHeight, rebarPosiMode, barMarkSize,
               penWidth, markSize, lenUnit, dimLenUnit, lenUnit2, areaRatio, axisLabel, textAnchor);
    m_nForUnit = forceUnit;
    m_nCanvasInt16 = displayForceUnit;
}

void CZyrDrawBase_SectDraw::BeginPicture(CDC* dc)
{
    BeginDrawing(dc);
    // These values would otherwise carry over from the previous picture. m_dSectShiftY is read
    // again when the bars of rectangular and T beams are placed, so it must not change between the
    // outline and its bars.
    m_dOffsetX = 0;
    m_dSectShiftY = 0;
    m_dWidthFactor = 1;
}

// The height is the first dimension of the section, and the centroid is passed on as distances
// from the left and the bottom.
auto CZyrDrawBase_SectDraw::AboutCentroid(const ZYRDRAW_SECT& sect, double width) -> Span
{
    return {width, sect.dDim[0], sect.dCentroidX, sect.dCentroidY};
}

double CZyrDrawBase_SectDraw::PaperScale() const
{
    return std::max(m_paperFormat.scaleX, m_paperFormat.scaleY);
}

int CZyrDrawBase_SectDraw::MaterialKey(int nType, bool bFill) const
{
    // Without a fill the material does not matter. With one, a type that is neither concrete nor
    // steel gives key 0.
    if (!bFill)
        return m_nKeyOutline;
    return nType == ZYRDRAW_SECT::Concrete ? m_nKeyConcrete : nType == ZYRDRAW_SECT::Steel ? m_nKeySteel : 0;
}

double CZyrDrawBase_SectDraw::NarrowedFlangeWidth(double flangeWidth, double webWidth)
{
    // A web of 300 limits a flange of 1000 to 399, while a flange of 350 stays as it is.
    // Draw_Rebar_Beam_Tee uses the narrowed width to locate the web, so outline and bars have to
    // agree on this factor.
    return std::min(flangeWidth, 1.33 * webWidth);
}

bool CZyrDrawBase_SectDraw::ConvertToCalcBase_SectData(const ZYR_GSEC_SHAPE_D& shape, ZYRDRAW_SECT& sect)
{
    CArray<ZYR_GSEC_VERTEX> vertices;
    for (const ZYR_GSEC_POLYGON& polygon : shape.arOutPoly) {
        // A polygon without vertices still counts as one default vertex, and the box is then
        // stretched to include that point.
        if (polygon.arVertex.IsEmpty())
            vertices.Add({});
        vertices.Append(polygon.arVertex);
    }
    const ZYR_GSEC_BOX box = BoxOf(vertices);

    // The whole record is replaced, so a field not named here loses its earlier value. The
    // dimensions are copied afterwards, and the destination has to hold at least as many as the
    // source.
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
    // Only the shape CC takes its count and arrangement over; for others both keep the defaults
    // from the assignment above.
    if (shape.strShape == L"CC") {
        sect.nCount = shape.nCCParam[0];
        sect.nArrange = shape.nCCParam[1];
    }
    return true;
}
