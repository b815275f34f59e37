// viewer [FAMILY/NAME | --list]: plays the host of the interactive view, on a sample of the catalogue.

#include "samples/catalogue.h"
#include "viewer_frame.h"
#include "x11_window.h"

#include <algorithm>
#include <iostream>

using zyr::samples::Catalogue;
using zyr::samples::Sample;

namespace {

// Opens one catalogue sample in a window and feeds it events until the user quits, or lists the
// samples that can be opened. Both paths depend on FillModel, which reports whether a sample
// yields a drawing model. Failures in View surface as exceptions, which main prints before
// returning 1; a wrong argument count returns 2.
constexpr const char* kDefaultSample = "rc/column_rectangular";
constexpr CSize kWindowSize(900, 680);

void ListSamples()
{
    for (const Sample& sample : Catalogue()) {
        if (CZyrDrawBase_DrawCtrl drawing; sample.FillModel(drawing))
            std::cout << sample.Path() << '\n';
    }
}

bool IsQuit(const Event& event)
{
    // Letter keys have their capital's code, so this matches Q with or without Shift.
    return event.kind == Event::Kind::Close || (event.kind == Event::Kind::KeyDown && event.key == 'Q');
}

void View(const std::string& path)
{
    // The iterator is compared with the end from another call, so Catalogue must keep returning
    // the same container.
    const auto sample = std::ranges::find(Catalogue(), path, &Sample::Path);
    if (sample == Catalogue().end())
        throw std::runtime_error("there is no sample \"" + path + "\"; --list names those that open here");
    CZyrDrawBase_DrawCtrl drawing;
    if (!sample->FillModel(drawing))
        throw std::runtime_error("the sample \"" + path +
                                 "\" hands over no drawing model to edit; scripts/gallery draws its picture, and "
                                 "--list names the samples that open here");

    ViewerFrame frame(drawing, kWindowSize);
    X11Window window("ZyrDrawBase: " + path, kWindowSize);
    for (Event event = window.NextEvent(); !IsQuit(event); event = window.NextEvent()) {
        frame.Handle(event);
        // Redraws only once the queue is empty, so a burst of mouse moves costs one picture
        // instead of one per event.
        if (!window.HasEvent()) {
            frame.RedrawWindow();
            window.Show(frame.GetRaster());
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: viewer [FAMILY/NAME | --list]\n";
        return 2;
    }
    try {
        const std::string argument = argc > 1 ? argv[1] : kDefaultSample;
        argument == "--list" ? ListSamples() : View(argument);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "viewer: " << error.what() << '\n';
        return 1;
    }
}
