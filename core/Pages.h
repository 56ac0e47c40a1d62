// The three things the calculation needs of the pages. The window build
// serves them with the Win32 pages; tests and the command-line calculator
// serve them on their own.
#ifndef TOCH_PAGES_H
#define TOCH_PAGES_H

// Is radio button buttonId of the input page checked?
bool InputButtonChecked(int buttonId);

// Replace the whole text of control controlId of the results page.
void SetResultText(int controlId, const char* text);

// Modal stop box owned by the results page, one OK button.
void ShowErrorBox(const char* text, const char* caption);

#endif
