// A purlin or girt on its support, and the wind-load zones of its roof or wall.

#pragma once

#include "zyrdrawbase/members/steel/zyrdrawbase_beamcolumndraw.h"

namespace zyr {

/// Any other value draws nothing.
enum class PurlinView : int { Section = 0, Zones = 1 };

/// Any other value is turned like a girt, and has no zones on an enclosed building.
enum class PurlinMember : int { Purlin = 0, Girt = 1 };

/// A multi-span gable roof is drawn as a single one.
enum class PurlinRoof : int { Gable = 0, MonoSlope = 1, MultiGable = 2, SawTooth = 3 };

} // namespace zyr

struct ZYRDRAW_KUSPG {
    zyr::PurlinView nDrawType = zyr::PurlinView::Section;
    zyr::PurlinMember nMemberType = zyr::PurlinMember::Purlin;
    int nShape = 0; ///< a ZYR_SECT_SHAPE index
    /// The sixteen sizes of the shape, then the distances of its centroid from the left and from the bottom edge.
    double dSect[18] = {};
    double dSlope = 0; ///< of the roof, in degrees
    zyr::PurlinRoof nRoofType = zyr::PurlinRoof::Gable;
    int nZone = 0;            ///< the zone to highlight, 1 to 5
    bool bOver = false;       ///< the zones of a tall building
    bool bStandAlone = false; ///< a free-standing gable or mono-slope roof
};

/// The section view shows the member on a piece of its support, turned by the roof slope or, for a girt, upright.
/// The zone figure is a roof plan or wall elevation of a fixed schematic size with the member's zone highlighted.
class CZyrDrawBase_PurlinGirt : public CZyrDrawBase_BeamColumnDraw {
public:
    void DRAW_KUSPG(CDC* dc, const ZYRDRAW_KUSPG& member);

    /// Of the highlighted zone's hatching, in device units; at least 10.
    void SetHatchSpace(UINT spacing);
    /// A preview has narrower margins.
    void SetPreviewType(bool preview) { m_preview = preview; }
    void Set_EntityFormat() override;

private:
    static constexpr int kLeastHatchSpace = 10;

    enum OwnDrawKey { CentreLine = 200, HatchedZone = 201, HighlightedZone = 202 };
    enum OwnTextKey { PlanText = 20, ElevationText = 21 };

    struct Zone {
        int number;
        T_ZYR_POINT centre;
        double width;
        double height;
    };
    struct ZoneDimension {
        const wchar_t* symbol;
        T_ZYR_POINT from;
        T_ZYR_POINT to;
        DimensionKey key;
    };
    /// The sizes of a schematic plan or wall, which is centred on the origin.
    struct Figure {
        double width;
        double height;
        double edge; ///< the width "a" of the edge zones
        double right = width / 2;
        double top = height / 2;
    };

    void SetData();
    void SetDataSize();
    zyr::Margins GetMargin() const;
    void GetSectionData(ZYRDRAW_SECT& sect) const;
    void GetSectionData(ZYR_GSEC_SHAPE_D& shape) const;
    bool IsPurlin() const { return m_member.nMemberType == zyr::PurlinMember::Purlin; }

    void DrawSECT();
    void DrawSectBeam(const T_ZYR_POINT& centre);
    void DrawCutLineExtension(const T_ZYR_POINT& middle, int key);
    void DrawSectSect();
    void DrawCentLine(const T_ZYR_POINT& centre);
    double BreakMarkWidth() const;

    void DrawINFO();
    void DrawInfoRoof();
    void DrawInfoRoofGablet();
    void DrawInfoRoofMGable() { DrawInfoRoofGablet(); }
    void DrawInfoRoof1Slope();
    void DrawInfoRoofSTooth();
    void DrawInfoRoofGabletUnder10();
    void DrawInfoRoofGabletOver10();
    void DrawInfoRoof1SlopeUnder10();
    void DrawInfoRoof1SlopeOver10();
    void DrawInfoRoofSToothUnder10() { DrawInfoRoof1SlopeUnder10(); }
    void DrawInfoRoofSToothOver10();
    void DrawInfoOverRoof();
    void DrawInfoWall();
    void DrawInfoOverWall();
    void DrawInfoStandAloneGablet();
    void DrawInfoStandAloneGablet10();
    void DrawInfoStandAloneGablet30();
    void DrawInfoStandAloneMSlope();

    double GetElevationPlanGap(bool standAlone) const;
    void DrawElevationSlope(bool standAlone);
    void DrawElevationGablet(bool standAlone);
    void DrawElevation(const CArray<T_ZYR_POINT>& roof, bool standAlone);

    Figure EnclosedPlan() const;
    Figure FreeStandingPlan() const;
    void AddZones(std::initializer_list<Zone> zones);
    void AddZoneDimensions(std::initializer_list<ZoneDimension> dimensions);
    void AddPlanTexts(T_ZYR_TEXT_R_GROUP numbers, double titleLevel);
    void AddMonoSlopeDimensions(const wchar_t* lowSymbol, double lowCorner);
    void AddRidgeAndSizes(const wchar_t* edgeSymbol, DimensionKey edgeKey);
    void DrawWall(const Figure& wall, bool hasTopStrip);

    ZYRDRAW_KUSPG m_member;
    bool m_preview = false;
    int m_hatchSpace = kLeastHatchSpace;
    double m_angle = 0; ///< of the member, in degrees

    double m_sectionWidth = 0;
    double m_sectionHeight = 0;
    double m_supportDepth = 0;
    double m_supportLength = 0;
    double m_supportFlange = 0;

    double m_buildingWidth = 0;
    double m_buildingDepth = 0;
    double m_buildingHeight = 0; ///< of the wall, or of the middle of the roof
};
