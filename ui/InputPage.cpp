#include "InputPage.h"

#include <cstring>

#include "UiState.h"
#include "WideText.h"
#include "core/CalcRecord.h"
#include "core/ListTexts.h"
#include "machine/MachinePassport.h"
#include "resource.h"

// The page's texts and the record fields that mirror them, in reading order.
// Each read takes at most the field's size less its terminating zero.
static const struct { int controlId; char* recordText; int textSize; } MirroredTexts[] = {
    { IDC_INPUT_EXTENT,         calcRecord.extentText,        sizeof calcRecord.extentText },
    { IDC_INPUT_PART_DIAMETER,  calcRecord.partDiameterText,  sizeof calcRecord.partDiameterText },
    { IDC_INPUT_BLANK_DIAMETER, calcRecord.blankDiameterText, sizeof calcRecord.blankDiameterText },
    { IDC_INPUT_NOSE_RADIUS,    calcRecord.noseRadiusText,    sizeof calcRecord.noseRadiusText },
    { IDC_INPUT_CUTTER_TYPE,    calcRecord.cutterType,        sizeof calcRecord.cutterType },
    { IDC_INPUT_BLANK_TYPE,     calcRecord.blankType,         sizeof calcRecord.blankType },
    { IDC_INPUT_TOOL_GRADE,     calcRecord.toolGrade,         sizeof calcRecord.toolGrade },
    { IDC_INPUT_MACHINE_MODEL,  calcRecord.machineModel,      sizeof calcRecord.machineModel },
    { IDC_INPUT_ROUGHNESS,      calcRecord.roughnessText,     sizeof calcRecord.roughnessText },
};

// The angle edits and their whole-number fields, in reading order (after the strength)
static const struct { int controlId; int* recordAngle; } MirroredAngles[] = {
    { IDC_INPUT_CLEARANCE_ANGLE,      &calcRecord.clearanceAngle },
    { IDC_INPUT_RAKE_ANGLE,           &calcRecord.rakeAngle },
    { IDC_INPUT_INCLINATION_ANGLE,    &calcRecord.inclinationAngle },
    { IDC_INPUT_APPROACH_ANGLE,       &calcRecord.approachAngle },
    { IDC_INPUT_MINOR_APPROACH_ANGLE, &calcRecord.minorApproachAngle },
};

// The edits take no more characters than their record fields keep, so what
// is typed is what is computed.
static const struct { int controlId; int maxChars; } EditLimits[] = {
    { IDC_INPUT_PART_DIAMETER,  sizeof calcRecord.partDiameterText - 1 },
    { IDC_INPUT_BLANK_DIAMETER, sizeof calcRecord.blankDiameterText - 1 },
    { IDC_INPUT_EXTENT,         sizeof calcRecord.extentText - 1 },
    { IDC_INPUT_NOSE_RADIUS,    sizeof calcRecord.noseRadiusText - 1 },
};

// The lists of fixed texts in the order they are filled, with their texts
// in the order added; the lathe list is filled after them.
static const struct { int controlId; const char* const* texts; int count; } InitialLists[] = {
    { IDC_INPUT_ROUGHNESS,     RoughnessList,                    RoughnessCount },
    { IDC_INPUT_BLANK_TYPE,    BlankTypeList,                    BlankTypeCount },
    { IDC_INPUT_CUTTER_TYPE,   CutterTypeList,                   CutterTypeCount },
    { IDC_INPUT_TOOL_GRADE,    ToolGradeList + SteelGradeFirst,  SteelGradeLast - SteelGradeFirst + 1 },
};

static const char SteelStrengthLabel[]    = "Sigma";
static const char CastIronHardnessLabel[] = "HB";

// The record mirrors the page: every field is read again on every message.
static void RefreshJobInputs(HWND page)
{
    for (const auto& text : MirroredTexts)
        GetDlgItemText1251(page, text.controlId, text.recordText, text.textSize);
    ParseNoseRadius(calcRecord);

    calcRecord.materialStrength =
        static_cast<int>(GetDlgItemInt(page, IDC_INPUT_STRENGTH, nullptr, TRUE));
    for (const auto& angle : MirroredAngles)
        *angle.recordAngle = static_cast<int>(GetDlgItemInt(page, angle.controlId, nullptr, TRUE));
}

static void AddListTexts(HWND page, int controlId, const char* const* texts, int count)
{
    for (int i = 0; i < count; ++i)
        AddListText1251(page, controlId, texts[i]);
}

// The built-in lathes, then those of the passport file; the list sorts them.
static void AddLatheModels(HWND page)
{
    for (int lathe = 0; lathe < KnownLatheCount(); ++lathe)
        AddListText1251(page, IDC_INPUT_MACHINE_MODEL, PassportOf(lathe)->model);
}

// Room beside an item's text in a dropped list: the list's border and the
// item's margin on either side
enum { ListItemMarginPixels = 3 };

// The dropped list of lathes shows each name whole (a planner's own may be
// long); the closed list keeps its place and size.
static void FitLatheListWidth(HWND page)
{
    HWND list = GetDlgItem(page, IDC_INPUT_MACHINE_MODEL);
    HDC dc = GetDC(list);
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    int count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length <= 0) continue;
        WideText item(static_cast<std::size_t>(length) + 1, 0);
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
        SIZE size = {};
        if (GetTextExtentPoint32W(dc, item.c_str(), static_cast<int>(length), &size) && size.cx > widest) widest = size.cx;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(list, dc);
    int width = static_cast<int>(widest) + GetSystemMetrics(SM_CXVSCROLL) +
                2 * (GetSystemMetrics(SM_CXBORDER) + ListItemMarginPixels);
    SendMessageW(list, CB_SETDROPPEDWIDTH, static_cast<WPARAM>(width), 0);
}

static void OnInitDialog(HWND page)
{
    SendDlgItemMessageW(page, IDC_INPUT_CARBON_STEEL, BM_SETCHECK, BST_CHECKED, 0);
    SendDlgItemMessageW(page, IDC_INPUT_ROUGHING, BM_SETCHECK, BST_CHECKED, 0);
    for (const auto& list : InitialLists)
        AddListTexts(page, list.controlId, list.texts, list.count);
    AddLatheModels(page);
    FitLatheListWidth(page);
    SetDlgItemText1251(page, IDC_INPUT_STRENGTH_LABEL, SteelStrengthLabel);
    EnableWindow(GetDlgItem(page, IDC_INPUT_ROUGHNESS), FALSE);
    for (const auto& limit : EditLimits)
        SendDlgItemMessageW(page, limit.controlId, EM_LIMITTEXT, limit.maxChars, 0);
}

// The grades offered follow the work material; the choice made is dropped.
static void OfferToolGrades(HWND page, const char* strengthLabel, int firstGrade, int lastGrade)
{
    SetDlgItemText1251(page, IDC_INPUT_STRENGTH_LABEL, strengthLabel);
    SendDlgItemMessageW(page, IDC_INPUT_TOOL_GRADE, CB_RESETCONTENT, 0, 0);
    AddListTexts(page, IDC_INPUT_TOOL_GRADE, ToolGradeList + firstGrade, lastGrade - firstGrade + 1);
}

static void OnSteelChosen(HWND page)
{
    OfferToolGrades(page, SteelStrengthLabel, SteelGradeFirst, SteelGradeLast);
}

static void OnCastIronChosen(HWND page)
{
    OfferToolGrades(page, CastIronHardnessLabel, CastIronGradeFirst, CastIronGradeLast);
}

// Roughing asks for the blank type, finishing for the roughness.
static void OnMachiningModeChosen(HWND page, bool roughing)
{
    EnableWindow(GetDlgItem(page, IDC_INPUT_BLANK_TYPE), roughing);
    EnableWindow(GetDlgItem(page, IDC_INPUT_ROUGHNESS), !roughing);
}

// The record already holds the newly selected cutter type.
static void OnCutterTypeChosen(HWND page)
{
    int cutter = FindListEntry(CutterTypeList, calcRecord.cutterType);
    if (cutter != NoListEntry) SetDlgItemText1251(page, IDC_INPUT_EXTENT_LABEL, ExtentMeanings[cutter].inputLabel);
}

static void OnCommand(HWND page, int controlId, int notification)
{
    switch (controlId) {
    case IDC_INPUT_CARBON_STEEL:
    case IDC_INPUT_CHROMIUM_STEEL:      OnSteelChosen(page); break;
    case IDC_INPUT_GREY_CAST_IRON:
    case IDC_INPUT_MALLEABLE_CAST_IRON: OnCastIronChosen(page); break;
    case IDC_INPUT_ROUGHING:            OnMachiningModeChosen(page, true); break;
    case IDC_INPUT_FINISHING:           OnMachiningModeChosen(page, false); break;
    case IDC_INPUT_CUTTER_TYPE:
        if (notification == CBN_SELCHANGE) OnCutterTypeChosen(page);
        break;
    }
}

INT_PTR CALLBACK InputPageProc(HWND page, UINT message, WPARAM wParam, LPARAM)
{
    RefreshJobInputs(page);
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(page); return TRUE;
    case WM_COMMAND:    OnCommand(page, LOWORD(wParam), HIWORD(wParam)); return 0;
    }
    return 0;
}
