// The calculation's three page operations, served by the Win32 pages.
#include "WindowPages.h"

#include "PageBinding.h"
#include "UiState.h"
#include "WideText.h"
#include "core/CalcRecord.h"
#include "pass/CalculationPass.h"

namespace {

// Holds no state of its own: the methods reach the controls through inputPage and resultsPage, so
// both windows must exist before a pass runs.
class WindowPages : public Pages {
public:
    bool InputButtonChecked(WorkMaterial material) override { return ButtonChecked(InputButtonId(material)); }
    bool InputButtonChecked(MachiningMode mode) override { return ButtonChecked(InputButtonId(mode)); }

    void SetResultText(const ResultField& field, const char* text) override
    {
        SetDlgItemText1251(resultsPage, ResultControlId(field), text);
    }

    void ShowErrorBox(const char* text, const char* caption) override
    {
        MessageBox1251(resultsPage, text, caption, MB_ICONERROR | MB_OK);
    }

private:
    static bool ButtonChecked(int buttonId)
    {
        // BM_GETCHECK answers BST_UNCHECKED, which is 0, for a clear button, so a reply other than
        // 0 counts as chosen.
        return SendDlgItemMessageW(inputPage, buttonId, BM_GETCHECK, 0, 0) != 0;
    }
};

}

bool CalculateOnPages()
{
    WindowPages pages;
    return CalculationPass(calcRecord, pages);
}
