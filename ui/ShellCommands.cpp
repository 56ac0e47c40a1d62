#include "ShellCommands.h"

#include <shellapi.h>

#include <string>

#include "MessageTexts.h"
#include "report/ReportWriter.h"

static const char HelpDocumentName[] = "toch.mht";
// The installed data folder as seen from the program's folder; empty where
// the help is installed beside the program.
static const char HelpFolderFromProgram[] = TOCH_HELP_FOLDER_FROM_PROGRAM;

static const char ShellFailedCaption[] = "Ошибка";

// The shell's answer: above 32 when it took the file.
static bool ShellTookIt(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result) > 32;
}

static bool IsFile(const std::string& path)
{
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The program's folder up to its last separator, or empty when the
// program's path cannot be had whole.
static std::string ProgramFolder()
{
    char path[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
    if (length == 0 || length >= sizeof path) return std::string();
    std::string folder(path, length);
    std::size_t separator = folder.find_last_of("\\/");
    return separator == std::string::npos ? std::string() : folder.substr(0, separator + 1);
}

// Where the help document lies; its bare name when it lies nowhere, so the
// shell finds nothing and says so.
static std::string HelpDocumentPath()
{
    if (IsFile(HelpDocumentName)) return HelpDocumentName;
    std::string folder = ProgramFolder();
    if (folder.empty()) return HelpDocumentName;
    for (const std::string& path : {folder + HelpDocumentName, folder + HelpFolderFromProgram + HelpDocumentName})
        if (IsFile(path)) return path;
    return HelpDocumentName;
}

void OpenHelp(HWND owner)
{
    std::string path = HelpDocumentPath();
    if (!ShellTookIt(ShellExecuteA(owner, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)))
        MessageBoxA(owner, HelpFailedText, ShellFailedCaption, MB_ICONERROR | MB_OK);
}

void PrintReport(HWND owner)
{
    if (!ShellTookIt(ShellExecuteA(owner, "print", ReportFileName, nullptr, nullptr, SW_HIDE)))
        MessageBoxA(owner, PrintFailedText, ShellFailedCaption, MB_ICONERROR | MB_OK);
}
