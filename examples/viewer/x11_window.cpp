// A window on an X display that shows a bitmap and reports mouse and keys.

#include "x11_window.h"

#include "window/wnd.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <stdexcept>

namespace {

// Opens one X connection with one window, turns its events into the viewer's own Event values and
// copies bitmaps to the screen. The constructor sets up the display and window that the other
// methods rely on. NextEvent takes from Xlib's queue, leaves buttons to Connection::Translate,
// which sorts out the wheel and double clicks, and maps keys through VirtualKey. Only the last
// press is carried from one event to the next.
constexpr int kDepth = 24;
constexpr int kBitsPerPixel = 32;
constexpr Time kDoubleClickTime = 400; // milliseconds
constexpr int kDoubleClickReach = 3;

/// 0 for a key that the viewer has no use for.
UINT VirtualKey(KeySym symbol)
{
    switch (symbol) {
    case XK_Shift_L:
    case XK_Shift_R:
        return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R:
        return VK_CONTROL;
    case XK_Escape:
        return VK_ESCAPE;
    case XK_Delete:
        return VK_DELETE;
    case XK_Tab:
        return VK_TAB;
    default:
        // Virtual keys name letters by their capitals, so XK_c gives 'C'.
        return symbol >= XK_a && symbol <= XK_z ? static_cast<UINT>('A' + symbol - XK_a) : 0;
    }
}

// A cleared first press has button 0, which no real press carries, so it can't start a double
// click.
bool IsDoubleClick(const XButtonEvent& first, const XButtonEvent& second)
{
    return first.button == second.button && second.time - first.time <= kDoubleClickTime &&
           std::abs(second.x - first.x) <= kDoubleClickReach && std::abs(second.y - first.y) <= kDoubleClickReach;
}

} // namespace

struct X11Window::Connection {
    Event Translate(const XButtonEvent& click);

    // Closing the display also destroys its window, so the window needs no release of its own.
    std::unique_ptr<Display, decltype(&XCloseDisplay)> display{XOpenDisplay(nullptr), XCloseDisplay};
    Window window = 0;
    XButtonEvent lastPress{};
};

Event X11Window::Connection::Translate(const XButtonEvent& click)
{
    const CPoint point(click.x, click.y);
    const bool isPress = click.type == ButtonPress;
    if (isPress && (click.button == Button4 || click.button == Button5))
        return {click.button == Button4 ? Event::Kind::WheelUp : Event::Kind::WheelDown, point};
    if (click.button > Button3)
        return {};

    const auto button = static_cast<Event::Button>(click.button - Button1);
    if (!isPress)
        return {Event::Kind::Release, point, button};
    const bool isDouble = IsDoubleClick(lastPress, click);
    // Clearing the press after a double click makes a third quick click a plain Press instead of a
    // second double click.
    lastPress = isDouble ? XButtonEvent{} : click;
    return {isDouble ? Event::Kind::DoubleClick : Event::Kind::Press, point, button};
}

X11Window::X11Window(const std::string& title, CSize size) : m_connection(std::make_unique<Connection>())
{
    Display* const display = m_connection->display.get();
    if (!display || DefaultDepth(display, DefaultScreen(display)) != kDepth)
        throw std::runtime_error("cannot open an X display with 24-bit colour");

    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, size.cx, size.cy, 0, 0, 0);
    m_connection->window = window;
    XStoreName(display, window, title.c_str());
    // With no background, the server doesn't blank exposed areas before the picture is drawn,
    // which would flicker.
    XSetWindowBackgroundPixmap(display, window, None);
    // Asking for this message makes the window manager send a ClientMessage on closing instead of
    // cutting the connection.
    Atom close = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &close, 1);
    XSelectInput(display, window,
                 ExposureMask | StructureNotifyMask | PointerMotionMask | ButtonPressMask | ButtonReleaseMask |
                     KeyPressMask | KeyReleaseMask);
    XMapWindow(display, window);
}

// Defined here because unique_ptr needs the complete Connection to delete it.
X11Window::~X11Window() = default;

bool X11Window::HasEvent() const
{
    return XPending(m_connection->display.get()) > 0;
}

Event X11Window::NextEvent()
{
    Display* const display = m_connection->display.get();
    XEvent event;
    XNextEvent(display, &event);
    // Each move repaints the view, so of a run of moves only the last is passed on.
    for (XEvent next; event.type == MotionNotify && HasEvent(); XNextEvent(display, &event)) {
        // HasEvent has made sure that this doesn't block. A press between two moves ends the run,
        // so the order of events is kept.
        XPeekEvent(display, &next);
        if (next.type != MotionNotify)
            break;
    }

    switch (event.type) {
    case ClientMessage:
        return {Event::Kind::Close};
    case ConfigureNotify:
        return {.kind = Event::Kind::Resize, .size = {event.xconfigure.width, event.xconfigure.height}};
    case MotionNotify:
        return {Event::Kind::Move, {event.xmotion.x, event.xmotion.y}};
    case ButtonPress:
    case ButtonRelease:
        return m_connection->Translate(event.xbutton);
    case KeyPress:
    case KeyRelease:
        // Index 0 gives the key's symbol without Shift, so letters arrive in lower case, as
        // VirtualKey expects.
        return {.kind = event.type == KeyPress ? Event::Kind::KeyDown : Event::Kind::KeyUp,
                .key = VirtualKey(XLookupKeysym(&event.xkey, 0))};
    default:
        return {};
    }
}

void X11Window::Show(CBitmap picture)
{
    Display* const display = m_connection->display.get();
    const int screen = DefaultScreen(display);
    XImage* const image = XCreateImage(display, DefaultVisual(display, screen), kDepth, ZPixmap, 0,
                                       reinterpret_cast<char*>(picture.Pixels().data()), picture.Width(),
                                       picture.Height(), kBitsPerPixel, 0);
    if (!image)
        return;
    // XCreateImage assumes the server's byte order, but these pixels are in the host's.
    image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
    XPutImage(display, m_connection->window, DefaultGC(display, screen), image, 0, 0, 0, 0, picture.Width(),
              picture.Height());
    image->data = nullptr; // the pixels are the bitmap's
    XDestroyImage(image);
}
