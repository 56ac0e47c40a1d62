// The three things the calculation needs of the pages, named by what they
// stand for: the window ties them to its controls (ui/PageBinding.cpp);
// tests, the benchmark and the fuzzer serve them with small fakes that keep
// what they are shown.
#ifndef TOCH_PAGES_H
#define TOCH_PAGES_H

#include "core/CalcRecord.h"
#include "core/ResultFields.h"

class Pages {
public:
    // Is the radio button of the input page that chooses this checked?
    virtual bool InputButtonChecked(WorkMaterial material) = 0;
    virtual bool InputButtonChecked(MachiningMode mode) = 0;

    // Replace the whole text of the results page's control showing field.
    virtual void SetResultText(const ResultField& field, const char* text) = 0;

    // Modal stop box owned by the results page, one OK button.
    virtual void ShowErrorBox(const char* text, const char* caption) = 0;

protected:
    ~Pages() = default;
};

#endif
