// A host's view that is worked by a script of events, and that writes down the notices it gets.

#pragma once

#include "graphics/recording.h"
#include "support/units.h"
#include "zyrdrawbase/frame/zyrdrawbase_drawview.h"

#include <functional>
#include <gmock/gmock.h>

namespace zyr::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// 400 x 300 pixels at scale 1, with the model's origin at (100, 200): the pixel (110, 180) is the point (10, 20).
class ViewTest : public testing::Test, public CZyrDrawBase_DrawView, public CZyrDrawBase_DrawView_Connector {
protected:
    static constexpr UINT kPlaceholderId = 7;
    static constexpr UnitOptions kEditable{.convertNow = true, .snapMode = 1, .selectable = true, .userFlag = true};

    ViewTest() : CZyrDrawBase_DrawView(1, nullptr)
    {
        m_frame.Create({500, 500, 1000, 1000});
        m_placeholder.Create({10, 20, 410, 320}, &m_frame, kPlaceholderId);
        On_InitDialog(&m_frame, kPlaceholderId);
        Set_WndConnector(this);
        Set_Snap(false, false, 5);
        Paper() = {100, 200};
    }

    T_ZYR_PAPER_FORMAT& Paper() { return m_DrawCtrl.m_paperFormat; }
    COLORREF Pixel(int x, int y) const { return GetRaster().GetPixel(x, y); }
    static std::string Text(const CWnd& control) { return ToUtf8(control.GetWindowTextW()); }

    UINT AddLine(const T_ZYR_POINT& from, const T_ZYR_POINT& to, const UnitOptions& options = kEditable)
    {
        return m_DrawCtrl.AddDrawUnit(1, T_ZYR_LINE_R_GROUP{{from, to}}, options);
    }

    void MoveTo(CPoint point) { On_MouseMove(0, point); }
    void Press(CPoint point)
    {
        MoveTo(point);
        On_LButtonDown(0, point);
    }
    void Release(CPoint point)
    {
        MoveTo(point);
        On_LButtonUp(0, point);
    }
    void Drag(CPoint from, CPoint to)
    {
        Press(from);
        Release(to);
    }
    void Click(std::initializer_list<CPoint> points)
    {
        for (const CPoint point : points)
            Drag(point, point);
    }
    void Type(UINT key)
    {
        On_KeyDown(key, 1, 0);
        On_KeyUp(key, 1, 0);
    }

    /// The notices since the last call, as "7 (30, 40)", or "13" for one at (0, 0).
    std::vector<std::string> Notices() { return std::exchange(m_notices, {}); }

    /// What one of the drawing operations of the view puts on a context.
    template <class Primitive>
    std::vector<Primitive> Drawn(const std::function<void()>& draw)
    {
        RecordingDC dc;
        m_DrawCtrl.SetCDC(&dc);
        draw();
        m_DrawCtrl.SetCDC(nullptr);
        return dc.All<Primitive>();
    }

    CWnd m_frame;
    CStatic m_placeholder;
    std::function<void(UINT)> m_onNotice;

private:
    void OnPaint() override { On_Paint(); }

    void UpdateCompleteObjectData(UINT kind, double x, double y, CDialog* view) override
    {
        EXPECT_EQ(view, this);
        m_notices.push_back(ToUtf8(Format(x == 0 && y == 0 ? L"%d" : L"%d (%g, %g)", kind, x, y)));
        if (m_onNotice)
            m_onNotice(kind);
    }
    void UpdateSelectObjectData(UINT kind, double /*x*/, double /*y*/) override
    {
        m_notices.push_back("selection " + std::to_string(kind));
    }

    std::vector<std::string> m_notices;
};

} // namespace zyr::test
