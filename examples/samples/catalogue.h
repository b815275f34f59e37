// The catalogue of realistic input records, which serves the gallery, the viewer, the benchmarks and the tests.

#pragma once

#include "samples/alteration.h"
#include "zyrdrawbase/records/canvas.h"

#include <concepts>
#include <functional>
#include <string>
#include <vector>

class CDC;
class CZyrDrawBase_DrawCtrl;

namespace zyr::samples {

/// Where a sample is drawn. In a metafile the y axis points up; the logical units are as large as on a bitmap.
struct Canvas {
    CDC* dc = nullptr;
    CRect rect;
    bool metafile = false;
    CZyrDrawBase_DrawCtrl* model = nullptr; ///< when set, it asks for a copy of the drawer's units and formats

    /// The settings of a typical host, for records in millimetres.
    CanvasSettings Settings() const;
    /// Maps `frame`, in logical units of its own with y up, onto the whole canvas, so that it fills the bitmap and the
    /// metafile alike whatever the size of their units.
    CDC& Show(const CRect& frame) const;
    /// Hands a finished drawing over to `model`. Samples that do so can be opened in the viewer.
    void Keep(const CZyrDrawBase_DrawCtrl& drawer) const;
};

struct Sample {
    std::string family;
    std::string name;
    CSize size;
    /// Applies the alteration to a copy of the record and draws that. False when the entry point reports a failure.
    std::function<bool(const Canvas&, Alteration&)> draw;

    std::string Path() const { return family + "/" + name; }
    /// Draws the record as it is, at the sample's size.
    bool Draw(CDC& dc, bool metafile = false) const;
    /// Fills an empty model with the sample's units and formats. False for a sample that does not hand them over.
    bool FillModel(CZyrDrawBase_DrawCtrl& model) const;
};

/// All samples, by family and name.
const std::vector<Sample>& Catalogue();

/// Adds samples to the catalogue when the program starts:
///
///     const Family kColumns("rc", [](const Family& rc) {
///         rc.Add("column_round", RoundColumn(), &CZyrDrawBaseURCO::DRAW_KURCO);
///         rc.Add("column_axes", RoundColumn(), [](const Canvas& canvas, auto& column) { ... });
///     });
class Family {
public:
    static constexpr CSize kDefaultSize{800, 600};

    Family(std::string name, void (*addSamples)(const Family&));

    /// `draw(canvas, record)` returns nothing, or false for a failure.
    template <class Record, std::invocable<const Canvas&, Record&> Draw>
    void Add(std::string name, Record record, Draw draw, CSize size = kDefaultSize) const
    {
        Register({m_name, std::move(name), size, [record, draw](const Canvas& canvas, Alteration& alteration) {
                      Record copy = record;
                      alteration.ApplyTo(copy);
                      if constexpr (std::is_void_v<decltype(draw(canvas, copy))>)
                          return draw(canvas, copy), true;
                      else
                          return static_cast<bool>(draw(canvas, copy));
                  }});
    }

    /// For an entry point that takes a context and the record, on a new drawer with the typical settings.
    template <class Record, class Drawer, class Result, class Parameter>
    void Add(std::string name, Record record, Result (Drawer::*entry)(CDC*, Parameter), CSize size = kDefaultSize) const
    {
        const auto draw = [entry](const Canvas& canvas, Record& input) {
            Drawer drawer;
            drawer.Set_Canvas(canvas.Settings());
            bool isDrawn = true;
            if constexpr (std::is_void_v<Result>)
                (drawer.*entry)(canvas.dc, input);
            else
                isDrawn = static_cast<bool>((drawer.*entry)(canvas.dc, input));
            canvas.Keep(drawer);
            return isDrawn;
        };
        Add(std::move(name), std::move(record), draw, size);
    }

    /// For a picture without an input record.
    void Add(std::string name, std::function<void(const Canvas&)> draw, CSize size = kDefaultSize) const;

private:
    static void Register(Sample sample);

    std::string m_name;
};

/// Writes a sample into an enhanced metafile, 100 logical units to the inch. False when drawing or writing fails.
bool WriteMetafile(const Sample& sample, const CString& path);

} // namespace zyr::samples
