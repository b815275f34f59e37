// The interactive view: a dialog in which the user zooms, pans, draws, selects and moves the units of a model.

#pragma once

#include "window/dialog.h"
#include "zyrdrawbase/frame/zyrdrawbase_drawview_connector.h"
#include "zyrdrawbase/model/entities.h"
#include "zyrdrawbase/model/zyrdrawbase_drawctrl.h"
#include "zyrdrawbase/records/string_record.h"

#include <cmath>

namespace zyr {

/// What the mouse does. The modes without a remark only show their name and pass the mouse on as notices.
enum ViewMode : int {
    ModeNone = 0,
    ModeView = 1,   ///< the left button pans, the right one zooms
    ModeSelect = 2, ///< the left button picks, moves or draws a rubber band; the middle one pans
    ModePoint = 3,  ///< one click
    ModeLine = 4,   ///< start, end
    ModeArrowLine = 5,
    ModeCircle = 6, ///< centre, point on the circle
    ModeDonut = 7,
    ModeEllipse = 8,
    ModeRect = 9,
    ModeArc = 10,       ///< start, point on the arc, end
    ModeArcByEnds = 11, ///< start, end, point on the arc
    ModePolyline = 12,  ///< vertices; a click on the first closes it, a double click or Escape leaves it open
    ModePolygon = 13,
    ModeArrowPolyline = 14,
    ModeText = 15,
    ModeDimension = 16,
    ModeDimAngle = 17,
    ModeDimLeaderline = 18,
};

/// The letters of the axis symbol, and whether it stands at the model's origin or where `Set_AxisLocal` says.
enum ViewAxes : int {
    ViewAxesOff = 0,
    GlobalXY = 1,
    GlobalYZ = 2,
    GlobalXZ = 3,
    LocalXY = 4,
    LocalYZ = 5,
    LocalXZ = 6
};

/// Any other grid mode is hidden but can be snapped to.
enum ViewGrid : int { GridOff = 0, GridShown = 1 };

/// Which edits give a typed arc besides its start and end.
enum TypedArc : int { ArcByPoint = 1, ArcByBulge = 2, ArcByRadius = 3 };

/// Which point of a polyline is being typed; negative for none.
enum TypedVertex : int { FirstVertex = 0, LastVertex = 1, CurrentVertex = 2 };

} // namespace zyr

/// Shows and edits `m_DrawCtrl`. The view has no message map: the host derives a dialog from it, forwards that
/// dialog's messages to the `On_` handlers, with points in client coordinates, and may replace any phase of editing.
///
///     class CPlanView : public CZyrDrawBase_DrawView {
///         void OnPaint() override { On_Paint(); }
///         ...
///     };
///     view.On_InitDialog(&dialog, kPlaceholderId);
///     view.m_DrawCtrl.AddDrawUnit(1, T_ZYR_LINE_R_GROUP{{{0, 0}, {100, 50}}}, {.selectable = true});
///     view.Set_Fit();
///     view.Set_Mode(zyr::ModeSelect);
///
/// A CPoint is in device units; a T_ZYR_POINT is in model units, and its z is ignored. Whatever changes the picture
/// repaints it at once, unless said otherwise.
class CZyrDrawBase_DrawView : public CDialog {
public:
    CZyrDrawBase_DrawView(UINT nIDTemplate, CWnd* pParent);

    /// Lays the view over the control nID of the parent, and creates it the first time. False when there is no such
    /// control or the dialog cannot be created.
    bool On_InitDialog(CWnd* pParent, UINT nID);
    bool On_InitDialog(CWnd* pParent, UINT nID, const CString& strTemplate);

    // The host's objects. None is owned, and any may be null

    void Set_WndConnector(CZyrDrawBase_DrawView_Connector* connector) { m_pConnector = connector; }
    void Set_WndModeText(CStatic* text) { m_pModeText = text; }
    void Set_WndCoordText(CStatic* text) { m_pCoordText = text; }
    void Set_WndPointEdit(CEdit* point) { m_pPointEdit = point; }
    void Set_WndLineEdit(CEdit* start, CEdit* end) { m_pLineEdit = {start, end}; }
    /// The check box says that the arc sweeps at most 180 degrees.
    void Set_WndArcEdit(CEdit* start, CEdit* second, CEdit* end, CEdit* bulge, CEdit* radius, CButton* check);
    void Set_WndCircleEdit(CEdit* centre, CEdit* point, CEdit* radius) { m_pCircleEdit = {centre, point, radius}; }
    void Set_WndPolylineEdit(CEdit* first, CEdit* last, CEdit* current) { m_pPolylineEdit = {first, last, current}; }

    /// Takes a zyr::ViewMode. Drops the unit under construction and keeps the selection.
    void Set_Mode(int mode);
    int Get_Mode() const { return m_nMode; }
    /// Take virtual-key codes.
    void KeyDown(UINT nChar);
    void KeyUp(UINT nChar);

    // Navigation

    void Get_GenuineCoord(CPoint point, double& x, double& y) const;
    void Get_DisplayCoord(double x, double y, CPoint& point) const;
    /// A ratio above 1 enlarges; `point` keeps its place. A zoom beyond the limits of the scale is ignored.
    void Zoom_Ratio(CPoint point, double ratio);
    /// One step, about a point or about the model's origin. Three steps double or halve.
    void Zoom_In(CPoint point);
    void Zoom_Out(CPoint point);
    void Zoom_In();
    void Zoom_Out();
    void Set_Fit();
    /// Takes a zyr::MirrorMode. A mirrored view neither shows its grid nor snaps to it.
    void Set_MirrorMode(int mode);
    /// Takes a zyr::ViewGrid and the spacings in model units.
    void Set_GridMode(int mode, double dx, double dy);
    /// The distance is in device units, and is shared by all models.
    void Set_Snap(bool objectSnap, bool gridSnap, int distance);
    bool Get_OpjectSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const;
    bool Get_GridSnapPoint(CPoint point, CPoint& snapPoint, T_ZYR_POINT& snapPointR) const;

    /// Takes a zyr::ViewAxes, and the length and width of an arrow in device units.
    void Set_AxisMode(int mode, int length, int size, bool capital);
    void Set_AxisLocal(const T_ZYR_POINT& origin, const T_ZYR_POINT& dirX, const T_ZYR_POINT& dirY);

    // Typed input sets the preview, from values or from the edits; the next click goes on from there. It is ignored
    // in another kind's mode and while a message is handled. `phase` counts the clicks taken; negative leaves it

    void Set_CurrUnit_Point(const T_ZYR_POINT& point);
    void Set_CurrUnit_Point();
    void Set_CurrUnit_Line(const T_ZYR_POINT& start, const T_ZYR_POINT& end, int phase);
    void Set_CurrUnit_Line(int phase);
    void Set_CurrUnit_Circle(const T_ZYR_POINT& centre, const T_ZYR_POINT& point, int phase);
    /// byRadius 1 reads the radius edit in place of the point edit.
    void Set_CurrUnit_Circle(int phase, int byRadius);
    void Set_CurrUnit_Arc(const T_ZYR_POINT& start, const T_ZYR_POINT& through, const T_ZYR_POINT& end, int phase);
    /// The bulge is the arc's height over its chord; a positive one lies to the right of the way from start to end.
    void Set_CurrUnit_Arc_Bugle(const T_ZYR_POINT& start, const T_ZYR_POINT& end, double bulge, int phase);
    void Set_CurrUnit_Arc_Radius(const T_ZYR_POINT& start, const T_ZYR_POINT& end, double radius, bool minor,
                                 int phase);
    /// `kind` is a zyr::TypedArc.
    void Set_CurrUnit_Arc(int phase, int kind);
    /// `which` is a zyr::TypedVertex.
    void Set_CurrUnit_Polyline(T_ZYR_POINT first, T_ZYR_POINT last, T_ZYR_POINT current, int which);
    void Set_CurrUnit_Polyline(int which);
    /// Drops the gesture in progress, in any mode.
    void Clear_CurrUnit();

    /// Reads "x, y". False unless there is exactly one comma, with something on either side; a non-number reads as 0.
    static bool Get_CoordFromString(const CString& text, double& x, double& y);
    /// These three are false for a null control.
    static bool Get_CoordFromEdit(const CEdit* edit, double& x, double& y);
    static bool Get_ValueFromEdit(const CEdit* edit, double& value);
    static bool Get_ValueFromChkBox(const CButton* box, bool& isChecked);

    // The selection, as in the model

    void AddSelectedKey(UINT key);
    void AddSelectedKey(const CArray<UINT>& keys);
    void DelSelectedKey(UINT key);
    void DelSelectedKey(const CArray<UINT>& keys);
    void RemoveAllSelectedKey();
    void Set_SelectedKeyList(const CArray<UINT>& keys, bool redraw);
    void Set_SelectedLinkKeyList(const CArray<UINT>& linkKeys, bool redraw);
    int Get_SelectedKeyList(CArray<UINT>& keys) const { return m_DrawCtrl.Get_SelectedKeyList(keys); }
    int Get_SelectedLinkKeyList(CArray<UINT>& linkKeys) const { return m_DrawCtrl.Get_SelectedLinkKeyList(linkKeys); }
    bool IsSelected(UINT key) const { return m_DrawCtrl.IsSelected(key); }
    /// Takes a zyr::SelectionMode; does not repaint.
    void Set_SelectDrawType(int mode) { m_DrawCtrl.m_selectionMode = mode; }

    /// Rebuild and drop the marks on coincident units; neither repaints.
    void OverlapChecking();
    void Clear_OverlapUnit();

    /// Writes the units and the axis symbol, fitted into a frame of that size in 0.01 mm. Pens and texts grow by the
    /// whole number of times that the frame holds the view. True when the file was written.
    virtual bool Make_EmfFile(const T_ZYR_STR_D& file, int width, int height);

    CZyrDrawBase_DrawCtrl m_DrawCtrl; ///< the drawing that is shown and edited

protected:
    /// One preview unit of every kind but charts.
    using PreviewUnits =
        std::tuple<CZyrDrawClass_Point, CZyrDrawClass_Line, CZyrDrawClass_ArrowLine, CZyrDrawClass_Circle,
                   CZyrDrawClass_Donut, CZyrDrawClass_Ellipse, CZyrDrawClass_Rect, CZyrDrawClass_Arc,
                   CZyrDrawClass_Polyline, CZyrDrawClass_Polygon, CZyrDrawClass_ArrowPolyline, CZyrDrawClass_Text,
                   CZyrDrawClass_Dimension, CZyrDrawClass_DimAngle, CZyrDrawClass_DimLeaderline>;

    // clang-format off
    struct LineEdits { CEdit *start, *end; };
    struct ArcEdits { CEdit *start, *second, *end, *bulge, *radius; };
    struct CircleEdits { CEdit *centre, *point, *radius; };
    struct PolylineEdits { CEdit *first, *last, *current; };
    // clang-format on

    static constexpr int kOverlapsChecked = 1; ///< see m_nOverlapMode

    // The handlers to which the deriving dialog forwards its messages

    void On_Paint();
    static bool On_EraseBkgnd(CDC* /*dc*/) { return true; }
    void On_LButtonDown(UINT nFlags, CPoint point);
    void On_LButtonUp(UINT nFlags, CPoint point);
    void On_LButtonDblClk(UINT nFlags, CPoint point);
    void On_MButtonDown(UINT nFlags, CPoint point);
    void On_MButtonUp(UINT nFlags, CPoint point);
    void On_MButtonDblClk(UINT nFlags, CPoint point);
    void On_RButtonDown(UINT nFlags, CPoint point);
    void On_RButtonUp(UINT nFlags, CPoint point);
    void On_RButtonDblClk(UINT nFlags, CPoint point);
    void On_MouseMove(UINT nFlags, CPoint point);
    bool On_MouseWheel(UINT nFlags, short zDelta, CPoint point);
    void On_KeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void On_KeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);

    void DoDataExchange(CDataExchange* /*exchange*/) override {}
    /// Sets the view's own formats, and format 1 and the selection formats of the model.
    virtual void Set_EntityFormat();

    // What lies over the model: axis symbol, grid, snap box, preview, rubber band and overlap marks

    virtual void Axis_Draw();
    virtual void Grid_Draw();
    virtual void Snap_Draw();
    virtual void Curr_Draw();
    virtual void Select_Draw();
    virtual void Overlap_Draw();
    virtual void Snap_RemoveDrawData();
    virtual void Curr_RemoveDrawData();
    virtual void Select_RemoveDrawData();
    virtual void Overlap_RemoveDrawData();
    /// Converts between a model point and its device offset from the paper origin.
    virtual void AxisOrgPoint_ConvertDrawData(bool toDevice, CZyrDrawBase_DrawCtrl* model, CPoint& offset,
                                              T_ZYR_POINT& point);
    virtual void AxisOrgPoint_ConvertDrawData(bool toDevice);
    virtual void Curr_ConvertDrawData(bool toDevice);
    /// Paints the axis symbol on the model's context. A local one stands at originOffset if that is known.
    virtual void Draw_AxisUnit(CZyrDrawBase_DrawCtrl* model, int mode, int length, int size, bool capital,
                               const T_ZYR_DRAW_FORMAT& format, bool originKnown, CPoint originOffset,
                               T_ZYR_POINT origin, const T_ZYR_POINT& dirX, const T_ZYR_POINT& dirY);

    virtual void Move_Pan(CPoint point);
    /// A drag of 50 pixels towards the upper left doubles the size that the drawing had at the press.
    virtual void Move_Zoom(CPoint point);

    // The phases of editing. Arc_B is the arc whose second click is its end

    // The mouse moves before the first click
    virtual void Before_CurrUnit_Select(CPoint point);
    virtual void Before_CurrUnit_Point(CPoint point);
    virtual void Before_CurrUnit_Line(CPoint point);
    virtual void Before_CurrUnit_Arc(CPoint point);
    virtual void Before_CurrUnit_Arc_B(CPoint point);
    virtual void Before_CurrUnit_Circle(CPoint point);
    virtual void Before_CurrUnit_Polyline(CPoint point);

    // The first click
    virtual void Start_CurrUnit_Select(CPoint point);
    virtual void Start_CurrUnit_Point(CPoint /*point*/) {}
    virtual void Start_CurrUnit_Line(CPoint point);
    virtual void Start_CurrUnit_Arc(CPoint point);
    virtual void Start_CurrUnit_Arc_B(CPoint point);
    virtual void Start_CurrUnit_Circle(CPoint point);
    virtual void Start_CurrUnit_Polyline(CPoint point);

    // A click between the first and the last
    virtual void Pass_CurrUnit_Select(CPoint /*point*/) {}
    virtual void Pass_CurrUnit_Point(CPoint /*point*/) {}
    virtual void Pass_CurrUnit_Line(CPoint /*point*/) {}
    virtual void Pass_CurrUnit_Arc(CPoint point);
    virtual void Pass_CurrUnit_Arc_B(CPoint point);
    virtual void Pass_CurrUnit_Circle(CPoint /*point*/) {}
    virtual void Pass_CurrUnit_Polyline(CPoint point);

    // The mouse moves after a click
    virtual void InProgress_CurrUnit_Select(CPoint point);
    virtual void InProgress_CurrUnit_Point(CPoint /*point*/) {}
    virtual void InProgress_CurrUnit_Line(CPoint point);
    virtual void InProgress_CurrUnit_Arc(CPoint point);
    virtual void InProgress_CurrUnit_Arc_B(CPoint point);
    virtual void InProgress_CurrUnit_Circle(CPoint point);
    virtual void InProgress_CurrUnit_Polyline(CPoint point);

    // The last click. The units that it adds can neither be picked nor snapped to
    virtual void Complete_CurrUnit_Select(CPoint point);
    virtual void Complete_CurrUnit_Point(CPoint point);
    virtual void Complete_CurrUnit_Line(CPoint point);
    virtual void Complete_CurrUnit_Arc(CPoint point);
    virtual void Complete_CurrUnit_Arc_B(CPoint point);
    virtual void Complete_CurrUnit_Circle(CPoint point);
    virtual void Complete_CurrUnit_Polyline(CPoint point, bool close);

    // Build the preview in model units; a figure without extent leaves it as it is
    virtual void Make_CurrUnit_Point(const T_ZYR_POINT& point);
    virtual void Make_CurrUnit_Line(const T_ZYR_POINT& start, const T_ZYR_POINT& end);
    virtual void Make_CurrUnit_Arc(const T_ZYR_POINT& start, const T_ZYR_POINT& through, const T_ZYR_POINT& end);
    virtual void Make_CurrUnit_Arc_B(const T_ZYR_POINT& start, const T_ZYR_POINT& end, const T_ZYR_POINT& through);
    virtual void Make_CurrUnit_Circle(const T_ZYR_POINT& centre, const T_ZYR_POINT& point);
    virtual void Make_CurrUnit_Polyline(const T_ZYR_POLYLINE_R& vertices, const T_ZYR_POINT& cursor, bool withCursor);

    virtual void Make_SnapGroup(CPoint point);
    virtual void Make_SelectRectGroup(CPoint corner, CPoint opposite);
    /// Fills the preview with shifted copies of the selected movable units.
    virtual void Make_CurrUnit_SelectMove(CPoint from, CPoint to);
    /// Sends a zyr::ViewNotice to the connector.
    virtual void Run_UpdateCompleteObjectData(UINT nKind, double x, double y);
    virtual void Display_CoordText(CPoint point);
    virtual void Display_ModeText();
    /// Moves a device point and its model point onto a unit's point or else a grid point, if one is near.
    virtual void Change_SnapPoint(CPoint& point, T_ZYR_POINT& modelPoint);

    template <zyr::UnitKind Kind>
    zyr::EntityClass<Kind>& CurrUnit()
    {
        return std::get<zyr::EntityClass<Kind>>(m_CurrUnit);
    }

    UINT m_nIDTemplate;
    bool m_bCreated = false;
    CWnd* m_pParentWnd;
    CRect m_rcView{0, 0, 300, 300}; ///< the drawing's part of the client area
    COLORREF m_crBack = zyr::kWhite;
    bool m_bMsgBusy = false; ///< a handler is running
    double m_dTolerance = 1e-7;
    double m_dFitMargin = 0.05; ///< on every side, as a fraction of the view
    double m_dZoomFactor = std::pow(2.0, 1.0 / 3.0);
    bool m_bObjectSnap = false;
    bool m_bGridSnap = false;
    bool m_bZoomEnable = true;
    bool m_bSelectEnable = true;
    int m_nOverlapMode = 0; ///< the marks are drawn unless it is 0, and kept up to date when it is kOverlapsChecked
    int m_nMode = zyr::ModeNone;
    int m_nDrawFormatKey = 1; ///< the model's formats for new units
    int m_nTextFormatKey = 1;
    int m_nDimFormatKey = 1;

    // What is held down. Of the buttons, only the one pressed last counts
    bool m_bShiftKey = false;
    bool m_bCtrlKey = false;
    bool m_bLButton = false;
    bool m_bMButton = false;
    bool m_bRButton = false;

    // The gesture in progress
    int m_nPhase = 0;   ///< the clicks taken so far
    CPoint m_ptSaveOrg; ///< the paper format when a pan or a drag zoom began
    double m_dSaveScaleX = 0;
    double m_dSaveScaleY = 0;
    CPoint m_ptStart; ///< the first click
    T_ZYR_POINT m_dFirst;
    CPoint m_ptSecond; ///< the second click, or a polyline's last fixed one
    T_ZYR_POINT m_dSecond;
    T_ZYR_POLYLINE_R m_PolyVertex; ///< a polyline's fixed vertices
    bool m_bHitUnit = false;       ///< the press of a selection hit a unit
    bool m_bHitSelected = false;   ///< and that unit was selected already

    CZyrDrawBase_DrawView_Connector* m_pConnector = nullptr;
    CStatic* m_pModeText = nullptr;
    CStatic* m_pCoordText = nullptr;
    CEdit* m_pPointEdit = nullptr;
    LineEdits m_pLineEdit{};
    ArcEdits m_pArcEdit{};
    CButton* m_pArcCheck = nullptr;
    CircleEdits m_pCircleEdit{};
    PolylineEdits m_pPolylineEdit{};

    int m_nAxisMode = zyr::ViewAxesOff;
    int m_nAxisLength = 0;
    int m_nAxisSize = 0;
    bool m_bAxisCapital = true;
    T_ZYR_DRAW_FORMAT m_AxisFormat;
    bool m_bAxisOrgKnown = false; ///< m_ptAxisOrg is up to date; only a deriving dialog sets it
    CPoint m_ptAxisOrg;           ///< the local origin, counted from the paper origin
    T_ZYR_POINT m_AxisOrg;
    T_ZYR_POINT m_dAxisDirX{1, 0};
    T_ZYR_POINT m_dAxisDirY{0, 1};

    int m_nGridMode = zyr::GridOff;
    double m_dGridX = 0;
    double m_dGridY = 0;
    T_ZYR_DRAW_FORMAT m_GridFormat;

    T_ZYR_DRAW_FORMAT m_SnapFormat;
    T_ZYR_RECT_GROUP m_SnapGroup;
    T_ZYR_DRAW_FORMAT m_SelectFormat;
    T_ZYR_RECT_GROUP m_SelectGroup; ///< the rubber band

    T_ZYR_DRAW_FORMAT m_CurrPointFormat;
    T_ZYR_DRAW_FORMAT m_CurrDrawFormat;
    T_ZYR_TEXT_FORMAT m_CurrTextFormat;
    T_ZYR_DIMENSION_FORMAT m_CurrDimFormat;
    PreviewUnits m_CurrUnit;

    T_ZYR_DIMENSION_FORMAT m_OverlapFormat;
    T_ZYR_DIMLEADERLINE_GROUP m_OverlapGroup;

private:
    /// A place of the mouse, in both spaces.
    struct Cursor {
        CPoint device;
        T_ZYR_POINT model;
    };

    static CString Get_CoordText(double x, double y);
    static CString Get_ValueText(double value);
    static void ShowText(std::initializer_list<CEdit*> edits, const CString& text);
    static void ShowPoint(std::initializer_list<CEdit*> edits, const T_ZYR_POINT& point);

    template <class CreateWindow>
    bool PlaceOver(CWnd* parent, UINT id, const CreateWindow& create);
    template <class Visit>
    void ForEachPreview(const Visit& visit);
    void SetModelFormats();
    void Notify(zyr::ViewNotice notice, T_ZYR_POINT point = {});
    void DropGesture();

    T_ZYR_POINT ToModel(CPoint point) const;
    CPoint ToDevice(const T_ZYR_POINT& point) const;
    CPoint PaperOrigin() const;
    Cursor SnappedCursor(CPoint point);
    void ShowNewMapping();

    template <class... Parameters, class... Arguments>
    void ShowPreview(void (CZyrDrawBase_DrawView::*make)(Parameters...), const Arguments&... arguments);
    template <zyr::UnitKind Kind>
    void CompleteUnit(zyr::ViewNotice notice, const T_ZYR_POINT& point);
    T_ZYR_POINT TakeFirstClick(CPoint point);
    void ShowCircleTexts(const T_ZYR_POINT& point);
    void ShowUnbentArcTexts(std::initializer_list<CEdit*> edits, const T_ZYR_POINT& point);
    void ShowArcTexts(const T_ZYR_POINT& point, bool byEnds);
    void BeforeArc(CPoint point);
    void StartArc(CPoint point);
    void PassArc(CPoint point);
    void ArcInProgress(CPoint point, bool byEnds);
    bool ClosesPolyline(const Cursor& cursor) const;

    bool AcceptsTyping(zyr::ViewMode mode) const { return !m_bMsgBusy && m_nMode == mode; }
    void TypeFirstPoint(const T_ZYR_POINT& point);
    void TypePhase(int phase, int lastPhase);
    void TypeFirstVertex(const T_ZYR_POINT& vertex);
    void TypeLastVertex(const T_ZYR_POINT& vertex);

    void EndSelectGesture(CPoint point);
    void SelectInRubberBand(CPoint corner);
    void ToggleClickedUnit(CPoint point);
    void MoveSelection(const T_ZYR_POINT& shift);
    void CancelSelection();
    void DeleteSelection();

    void PressButton(bool& button);
    void ReleaseButton(bool& button);
    void BeginDrag(CPoint point);
    /// False when the mode has changed under a held button, whose press then saved nothing to pan or zoom from.
    bool IsDragBegun() const { return m_dragMode == m_nMode; }
    void DispatchLeftPress(CPoint point);
    void DispatchMove(CPoint point);
    void DispatchSelectMove(CPoint point);
    void DispatchDrawingMove(CPoint point);

    int m_dragMode = zyr::ModeNone; ///< in which the last press began a pan or a drag zoom
};
