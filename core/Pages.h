// The three things the calculation needs of the pages. The window serves
// them with its Win32 pages; tests, the benchmark and the fuzzer with small
// fakes that keep what they are shown.
#ifndef TOCH_PAGES_H
#define TOCH_PAGES_H

class Pages {
public:
    // Is radio button buttonId of the input page checked?
    virtual bool InputButtonChecked(int buttonId) = 0;

    // Replace the whole text of control controlId of the results page.
    virtual void SetResultText(int controlId, const char* text) = 0;

    // Modal stop box owned by the results page, one OK button.
    virtual void ShowErrorBox(const char* text, const char* caption) = 0;

protected:
    ~Pages() = default;
};

#endif
