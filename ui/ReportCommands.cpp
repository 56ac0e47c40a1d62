/*
 * Guards, writes and confirms the report for the menu and the wizard bar. ResultsMayBeReported
 * checks the shared resultsValid flag, and WriteReportOrComplain then writes calcRecord without
 * checking it again, so callers must ask first.
 */
#include "ReportCommands.h"

#include <cstdio>
#include <string>

#include "MessageTexts.h"
#include "UiState.h"
#include "WideText.h"
#include "core/CalcRecord.h"
#include "report/ReportWriter.h"
#include "text/Cp1251.h"

static const char* const SaveQuestionCaption = "Сохранение"_cp1251;
static const char* const ReportFailedCaption = "Ошибка"_cp1251;
static const char* const NoResultsCaption    = "Ошибка"_cp1251;

bool ResultsMayBeReported(HWND owner)
{
    if (resultsValid) return true;
    MessageBox1251(owner, NoResultsText, NoResultsCaption, MB_ICONERROR | MB_OK);
    return false;
}

static std::FILE* OpenReportFile(const char* path, const char* mode) { return std::fopen(path, mode); }

static bool MoveReportOver(const char* from, const char* to)
{
    // Without the replace flag the move would fail whenever a report from an earlier save exists.
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != 0;
}

// Turns DeleteFileA's nonzero success into 0 and its failure into -1, the convention of
// std::remove.
static int RemoveReportFile(const char* path) { return DeleteFileA(path) ? 0 : -1; }

bool WriteReportOrComplain(HWND owner)
{
    static const FileCalls WindowFiles = { OpenReportFile, MoveReportOver, RemoveReportFile, nullptr };
    if (ReportWriter(calcRecord, WindowFiles)) return true;
    std::string text = std::string(ReportFailedTextBefore) + ReportFileName + ReportFailedTextAfter;
    MessageBox1251(owner, text.c_str(), ReportFailedCaption, MB_ICONERROR | MB_OK);
    return false;
}

void AskAndSaveReport(const char* confirmationCaption)
{
    if (!ResultsMayBeReported(wizardBar)) return;
    // No and Cancel both end here with nothing written.
    if (MessageBox1251(wizardBar, SaveQuestionText, SaveQuestionCaption, MB_ICONQUESTION | MB_YESNOCANCEL) != IDYES)
        return;
    // The confirmation appears only after a successful write; a failure has already shown its own
    // box.
    if (WriteReportOrComplain(wizardBar))
        MessageBox1251(wizardBar, SavedText, confirmationCaption, MB_ICONINFORMATION | MB_OK);
}
