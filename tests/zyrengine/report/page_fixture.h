// A page engine on a recording context, where a letter is half as wide as high: 18 x 36 in the content font.

#pragma once

#include "graphics/recording.h"
#include "zyrdrawbase/report/zyrdrawbase_textpagedraw.h"

#include <gmock/gmock.h>

namespace zyr::test {

/// Logs "[" for the start of a page and "]" for its end.
class RecordingPrinter : public RecordingDC {
public:
    int StartPage() override { return Log('['); }
    int EndPage() override { return Log(']'); }

    std::string log;
    int result = 1;

private:
    int Log(char call)
    {
        log += call;
        return result;
    }
};

inline ZYRDRAW_TEXT_PAGE ChapterOf(CArray<ZYRDRAW_TEXT_UNIT> units)
{
    return {.paras = {{.units = std::move(units)}}};
}

class PageTest : public testing::Test {
protected:
    PageTest() { engine.SetCDC(&dc); }

    /// Each text that is not blank as "text@x,y", without its outer blanks.
    std::vector<std::string> Placed() const
    {
        std::vector<std::string> placed;
        for (page::Text text : dc.All<page::Text>()) {
            if (!text.text.Trim().IsEmpty())
                placed.push_back(ToUtf8(Format(L"%s@%g,%g", text.text, text.position.x, text.position.y)));
        }
        return placed;
    }

    /// The first text that reads so, apart from outer blanks.
    page::Text Find(const CString& wanted) const
    {
        for (page::Text text : dc.All<page::Text>()) {
            if (text.text.Trim() == wanted)
                return text;
        }
        throw std::runtime_error("not drawn: " + ToUtf8(wanted));
    }

    RecordingPrinter dc;
    CZyrDrawBase_TextPageDraw engine;
};

} // namespace zyr::test
