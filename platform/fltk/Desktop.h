// The desktop backend: the layer's top-level windows shown as FLTK windows
// on the X display, the user's mouse and keys fed back as window messages.
#ifndef TOCH_PLATFORM_FLTK_DESKTOP_H
#define TOCH_PLATFORM_FLTK_DESKTOP_H

namespace desktop {

// Opens the display named by DISPLAY and installs the backend; false (and
// the headless backend stays) when there is no display to open.
bool Install();

}

#endif
