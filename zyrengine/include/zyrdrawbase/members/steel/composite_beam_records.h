// The input of the composite-beam drawer. Lengths are in the unit that the canvas names; heights are measured upward
// from the steel beam's mid-depth.

#pragma once

#include "zyrdrawbase/members/steel/deck_ribs.h"
#include "zyrdrawbase/records/section.h"
#include "zyrdrawbase/records/steel_parts.h"

namespace zyr {

/// Any other value gives an empty picture.
enum class CompositeBeamView : int { Section = 0, Vibration = 1, Forces = 2 };

/// Any other value outlines the slab on one side, and places no bars along the beam.
enum class CompositeSlabReach : int { BothSides = 0, OneSide = 1 };

/// Any other value draws no connector.
enum class CompositeConnector : int { Studs = 0, Channel = 1 };

} // namespace zyr

/// One layer of slab bars. It counts as given when it has a name and a spacing.
struct ZYRDRAW_COMPBEAM_SLAB_BAR {
    CString strName; ///< of the bar size
    double dSpacing = 0;
    double dCover = 0; ///< from the nearer face of the slab to the bars that cross the beam
    double dDia = 0;
};

struct ZYRDRAW_COMPBEAM_SLAB {
    double dThk = 0; ///< overall, the ribs of a deck included
    double dWidth = 0;
    bool bRebar = false; ///< the bars are given; they are not drawn in a slab on a deck
    ZYRDRAW_COMPBEAM_SLAB_BAR barTop;
    ZYRDRAW_COMPBEAM_SLAB_BAR barBottom;
};

/// A channel that serves as shear connector.
struct ZYRDRAW_SECT_CHANNEL {
    ZYRDRAW_SECT sect;   ///< its depth, its flange thickness and, in strMemo, its name
    double dLength = 0;  ///< across the beam
    double dSpacing = 0; ///< along the beam
};

/// The result of a floor-vibration check. Frequencies are in Hz, accelerations in per cent of gravity.
struct ZYRDRAW_VIB {
    bool bCheck = false; ///< the result is drawn in blue, else in red
    double dFreq = 0;
    double dFreqGuide = 0; ///< of the upright guide line
    double dAccel = 0;
    double dAccelGuide = 0; ///< of the level guide line
};

struct ZYRDRAW_COMPBEAM_FORC {
    double dPos = 0;   ///< height of the line of action
    double dForce = 0; ///< compression is positive; 0 marks the neutral axis
};

/// The internal forces. Without any force other than 0, a schematic diagram is drawn.
struct ZYRDRAW_COMPBEAM_DIAGRAM {
    CString strUnit;     ///< written after each force
    double dScale = 1.0; ///< length per force; the drawer works out its own
    CArray<ZYRDRAW_COMPBEAM_FORC> arrForce;
};

struct ZYRDRAW_SECT_COMPOSITEBEAM {
    zyr::CompositeBeamView nDrawType = zyr::CompositeBeamView::Section;
    ZYRDRAW_SECT sectBeam; ///< its sizes start with depth, flange width, web and flange thickness
    zyr::CompositeSlabReach nSlabType = zyr::CompositeSlabReach::BothSides;
    ZYRDRAW_COMPBEAM_SLAB slab;
    bool bDeck = false;                                 ///< the slab is cast on a profiled steel deck
    zyr::DeckRibs nDeckDir = zyr::DeckRibs::AcrossBeam; ///< any other value is outlined as AlongBeam
    double dDeckHeight = 0;                             ///< of the ribs
    double dDeckBottom = 0;                             ///< width of a trough's bottom, and of a rib's top
    double dDeckTop = 0;                                ///< width of a trough at the top of the ribs
    double dDeckThk = 0;                                ///< of the sheet
    zyr::CompositeConnector nConnType = zyr::CompositeConnector::Studs;
    ZYRDRAW_SECT_STUDBOLT stud; ///< rows of one to three studs are drawn
    ZYRDRAW_SECT_CHANNEL channel;
    ZYRDRAW_VIB vib;
    ZYRDRAW_COMPBEAM_DIAGRAM diagram;
};
