#include "WizardBar.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "DialogPixels.h"
#include "MessageTexts.h"
#include "ReportCommands.h"
#include "ShellCommands.h"
#include "UiState.h"
#include "WindowPages.h"
#include "WideText.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "core/TextNumber.h"
#include "text/Cp1251.h"
#include "resource.h"

static const char* const InputStepCaption = "Ввод данных"_cp1251;
static const char* const ResultsStepCaption = "Результаты расчёта"_cp1251;
static const char* const CommaWarningCaption = "Ошибка"_cp1251;
static const char* const FieldWarningCaption = "Ошибка"_cp1251;

// The whole-number fields, read from their edits, and their names in
// warnings; the strength is named by the label beside it (Sigma or HB).
static const struct { int controlId; const char* name; } WholeNumberFields[] = {
    { IDC_INPUT_STRENGTH,             nullptr },
    { IDC_INPUT_CLEARANCE_ANGLE,      "Задний угол"_cp1251 },
    { IDC_INPUT_RAKE_ANGLE,           "Передний угол"_cp1251 },
    { IDC_INPUT_INCLINATION_ANGLE,    "Угол наклона главной режущей кромки"_cp1251 },
    { IDC_INPUT_APPROACH_ANGLE,       "Главный угол в плане"_cp1251 },
    { IDC_INPUT_MINOR_APPROACH_ANGLE, "Вспомогательный угол в плане"_cp1251 },
};

// Name of the third dimension before a cutter type is chosen
static const char* const ExtentFieldName = "Длина (припуск, ширина)"_cp1251;

// The step button that is shown stands here, in pixels of the bar at the
// standard dialog font
enum { StepButtonX = 427, StepButtonY = 8 };

// The decimal texts the calculation parses, in the order they are searched
// for a comma (atof would stop at one), with their edits.
static const struct { const char* text; int controlId; } CommaCheckedFields[] = {
    { calcRecord.partDiameterText,  IDC_INPUT_PART_DIAMETER },
    { calcRecord.blankDiameterText, IDC_INPUT_BLANK_DIAMETER },
    { calcRecord.noseRadiusText,    IDC_INPUT_NOSE_RADIUS },
    { calcRecord.extentText,        IDC_INPUT_EXTENT },
};

// The edit of the first decimal text with a comma; 0 when none has one.
static int FieldWithComma()
{
    for (const auto& field : CommaCheckedFields)
        if (std::strchr(field.text, ',')) return field.controlId;
    return 0;
}

// The keyboard goes to the field the user must correct, its text selected.
static void FocusInputField(int controlId)
{
    SendMessageW(inputPage, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(inputPage, controlId)), TRUE);
}

static std::string InputText(int controlId)
{
    std::string text(static_cast<std::size_t>(GetWindowTextLengthW(GetDlgItem(inputPage, controlId))) + 1, '\0');
    text.resize(GetDlgItemText1251(inputPage, controlId, text.data(), static_cast<int>(text.size())));
    return text;
}

// A field that would not be read as typed: its edit and its name in the
// warning; control 0 when every field is read as typed.
struct MisreadField {
    int controlId;
    std::string name;
    bool wholeNumber;
};

// A whole-number field must hold a whole number, and the number of a
// decimal field must take its whole text. Empty fields are 0.
static MisreadField FieldNotReadAsTyped()
{
    for (const auto& field : WholeNumberFields) {
        int value;
        bool outOfRange;
        if (!ReadWholeNumber(InputText(field.controlId).c_str(), value, outOfRange))
            return { field.controlId, field.name ? field.name : InputText(IDC_INPUT_STRENGTH_LABEL), true };
    }

    int cutter = FindListEntry(CutterTypeList, calcRecord.cutterType);
    const struct { const char* text; int controlId; const char* name; } decimalFields[] = {
        { calcRecord.partDiameterText,  IDC_INPUT_PART_DIAMETER,  "Диаметр детали"_cp1251 },
        { calcRecord.blankDiameterText, IDC_INPUT_BLANK_DIAMETER, "Диаметр заготовки"_cp1251 },
        { calcRecord.extentText,        IDC_INPUT_EXTENT,
          cutter == NoListEntry ? ExtentFieldName : ExtentMeanings[cutter].reportCaption },
        { calcRecord.noseRadiusText,    IDC_INPUT_NOSE_RADIUS,    "Радиус вершины"_cp1251 },
    };
    for (const auto& field : decimalFields)
        if (!DecimalReadsWhole(field.text)) return { field.controlId, field.name, false };
    return { 0, std::string(), false };
}

static void WarnOfField(HWND bar, const MisreadField& field)
{
    char text[256];
    std::snprintf(text, sizeof text, field.wholeNumber ? WholeNumberWarning : DecimalWarning, field.name.c_str());
    MessageBox1251(bar, text, FieldWarningCaption, MB_ICONWARNING | MB_OK);
}

static void SetButton(HWND bar, int buttonId, bool enabled, int showCommand)
{
    HWND button = GetDlgItem(bar, buttonId);
    EnableWindow(button, enabled);
    ShowWindow(button, showCommand);
}

static void MoveToStepButtonPlace(HWND bar, int buttonId)
{
    HWND button = GetDlgItem(bar, buttonId);
    RECT size;
    GetClientRect(button, &size);
    POINT place = DialogPixels(bar, StepButtonX, StepButtonY);
    MoveWindow(button, place.x, place.y, size.right, size.bottom, TRUE);
}

static void OnDone()
{
    AskAndSaveReport("");
}

// The results page is shown before the pass so it fills while it runs;
// the keyboard goes on from "Готово !". After a warning it goes to the
// field to correct.
static void OnNext(HWND bar)
{
    if (onResultsPage || !pagesCreated) return;
    if (int field = FieldWithComma()) {
        MessageBox1251(bar, CommaWarningText, CommaWarningCaption, MB_ICONWARNING | MB_OK);
        FocusInputField(field);
        return;
    }
    MisreadField misread = FieldNotReadAsTyped();
    if (misread.controlId) {
        WarnOfField(bar, misread);
        FocusInputField(misread.controlId);
        return;
    }
    EnableReportCommands(true);
    SetDlgItemText1251(bar, IDC_WIZARD_STEP, ResultsStepCaption);
    MessageBeep(MB_ICONINFORMATION);
    ShowWindow(inputPage, SW_HIDE);
    ShowWindow(resultsPage, SW_SHOW);

    resultsValid = CalculateOnPages();

    EnableWindow(GetDlgItem(bar, IDC_WIZARD_BACK), TRUE);
    SetButton(bar, IDC_WIZARD_NEXT, false, SW_HIDE);
    SetButton(bar, IDC_WIZARD_DONE, true, SW_SHOW);
    MoveToStepButtonPlace(bar, IDC_WIZARD_DONE);
    SendMessageW(bar, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(bar, IDC_WIZARD_DONE)), TRUE);
    onInputPage   = false;
    onResultsPage = true;
}

// The keyboard goes on from the cutter-type list.
static void OnBack(HWND bar)
{
    if (onInputPage || !pagesCreated) return;
    EnableReportCommands(false);
    SetDlgItemText1251(bar, IDC_WIZARD_STEP, InputStepCaption);
    ShowWindow(resultsPage, SW_HIDE);
    ShowWindow(inputPage, SW_SHOW);

    EnableWindow(GetDlgItem(bar, IDC_WIZARD_BACK), FALSE);
    SetButton(bar, IDC_WIZARD_NEXT, true, SW_SHOW);
    SetButton(bar, IDC_WIZARD_DONE, false, SW_HIDE);
    MoveToStepButtonPlace(bar, IDC_WIZARD_NEXT);
    SendMessageW(inputPage, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(inputPage, IDC_INPUT_CUTTER_TYPE)), TRUE);
    onResultsPage = false;
    onInputPage   = true;
}

static void OnCommand(HWND bar, int commandId)
{
    switch (commandId) {
    case IDC_WIZARD_HELP: OpenHelp(bar); break;
    case IDC_WIZARD_DONE: OnDone(); break;
    case IDC_WIZARD_NEXT: OnNext(bar); break;
    case IDC_WIZARD_BACK: OnBack(bar); break;
    }
}

INT_PTR CALLBACK WizardBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: SetDlgItemText1251(bar, IDC_WIZARD_STEP, InputStepCaption); return TRUE;
    case WM_COMMAND:    OnCommand(bar, LOWORD(wParam)); return 0;
    }
    return 0;
}
