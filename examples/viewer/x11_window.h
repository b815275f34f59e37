// A window on an X display that shows a bitmap and reports mouse and keys.

#pragma once

#include "event.h"
#include "graphics/bitmap.h"

#include <memory>
#include <string>

class X11Window {
public:
    /// Throws when there is no display with 24-bit colour.
    X11Window(const std::string& title, CSize size);
    ~X11Window();

    /// Waits for an event. One of the kind Ignored may still call for the picture to be shown again.
    Event NextEvent();
    bool HasEvent() const;
    void Show(CBitmap picture);

private:
    struct Connection; // keeps the macros of Xlib out of the other files
    std::unique_ptr<Connection> m_connection;
};
