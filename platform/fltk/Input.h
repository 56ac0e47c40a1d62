// The mouse and the keyboard: each event as the toolkit told it, made into
// the messages Windows would queue for the window under the mouse or with
// the focus only once the program has taken every message of the events
// before it, as Windows reads its input (a click that drops a list lands in
// the list however soon the next click follows it).
#ifndef TOCH_PLATFORM_FLTK_INPUT_H
#define TOCH_PLATFORM_FLTK_INPUT_H

#include <windows.h>

#include <FL/x.H>

#include <string>

namespace desktop {

struct Input {
    HWND window;          // the top-level window it came to
    int event;            // FL_PUSH, FL_DRAG, FL_RELEASE, FL_MOVE, FL_MOUSEWHEEL, FL_KEYDOWN or FL_KEYUP
    int x, y;             // in the client area
    int button, clicks, dy;
    int key, state;       // Fl::event_key(), Fl::event_state()
    std::string text;     // Fl::event_text()
    XEvent raw;           // the display's key or button event, type 0 for others
};

// The program waits for input: the next event that waits is made into
// messages; false when none waits (or a paste waits for its text).
bool TakePendingInput();

// The events not yet made into messages go back to the display's queue,
// for a loop of the toolkit's own (a menu's) to take.
void GivePendingInputBack();

}

#endif
