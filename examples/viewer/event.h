// What the window system reports, in the terms of the view.

#pragma once

#include "framework/geometry.h"
#include "framework/types.h"

struct Event {
    enum class Kind { Ignored, Close, Resize, Move, Press, Release, DoubleClick, WheelUp, WheelDown, KeyDown, KeyUp };
    enum class Button { Left, Middle, Right };

    Kind kind = Kind::Ignored;
    CPoint point; ///< of the mouse
    Button button = Button::Left;
    UINT key = 0; ///< a virtual-key code
    CSize size;   ///< of the window after a resize
};
