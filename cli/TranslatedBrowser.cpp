// The browser page's words from toch-calc's catalogue (the reasons of a failed job
// in the trace): Russian, as the window that shows them.
#include "Messages.h"

const char* Translated(const char* english) { return InRussian(english); }
