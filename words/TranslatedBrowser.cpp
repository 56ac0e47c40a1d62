// The browser page's words from the message catalogue (the reasons of a failed job
// in the trace): Russian, as the window that shows them.
#include "Messages.h"

const char* Translated(const char* english) { return InRussian(english); }
