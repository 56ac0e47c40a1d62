// The calculation's three page operations, served by the Win32 pages.
#include "WindowPages.h"

#include "UiState.h"
#include "WideText.h"
#include "core/CalcRecord.h"
#include "core/CalculationPass.h"

namespace {

class WindowPages : public Pages {
public:
    bool InputButtonChecked(int buttonId) override
    {
        return SendDlgItemMessageW(inputPage, buttonId, BM_GETCHECK, 0, 0) != 0;
    }

    void SetResultText(int controlId, const char* text) override
    {
        SetDlgItemText1251(resultsPage, controlId, text);
    }

    void ShowErrorBox(const char* text, const char* caption) override
    {
        MessageBox1251(resultsPage, text, caption, MB_ICONERROR | MB_OK);
    }
};

}

bool CalculateOnPages()
{
    WindowPages pages;
    return CalculationPass(calcRecord, pages);
}
