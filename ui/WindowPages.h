// The calculation run on the window's pages.
#ifndef TOCH_WINDOW_PAGES_H
#define TOCH_WINDOW_PAGES_H

// One calculation pass over the program's record: the material and mode
// buttons read from the input page, the results shown on the results page.
// Returns whether the results passed the final check.
bool CalculateOnPages();

#endif
