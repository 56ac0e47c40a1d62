#include "ShellCommands.h"

#include <shellapi.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MessageTexts.h"
#include "WideText.h"
#include "report/ReportWriter.h"
#include "text/Cp1251.h"
#include "trace/Trace.h"

// toch.mht on Windows, the page toch.html where browsers show the help
static const char HelpDocumentName[] = TOCH_HELP_DOCUMENT;
// The installed data folder as seen from the program's folder; empty where
// the help is installed beside the program.
static const char HelpFolderFromProgram[] = TOCH_HELP_FOLDER_FROM_PROGRAM;

static const char* const ShellFailedCaption = "Ошибка"_cp1251;

// The report's own code page, and the name of its Unicode copy in the
// temporary folder
static const UINT ReportCodePage = 1251;
static const char PrintCopyName[] = "toch-Result.txt";

// The shell's answer: above 32 when it took the file.
static bool ShellTookIt(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result) > 32;
}

static bool IsFile(const WideText& path)
{
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The program's folder up to its last separator, or empty when the
// program's path cannot be had whole.
static WideText ProgramFolder()
{
    WCHAR path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return WideText();
    WideText folder(path, length);
    std::size_t separator = folder.find_last_of(ToWide("\\/"));
    return separator == WideText::npos ? WideText() : folder.substr(0, separator + 1);
}

// Where the help document lies; its bare name when it lies nowhere, so the
// shell finds nothing and says so.
static WideText HelpDocumentPath()
{
    WideText name = ToWide(HelpDocumentName);
    if (IsFile(name)) return name;
    WideText folder = ProgramFolder();
    if (folder.empty()) return name;
    for (const WideText& path : {folder + name, folder + ToWide(HelpFolderFromProgram) + name})
        if (IsFile(path)) return path;
    return name;
}

void OpenHelp(HWND owner)
{
    WideText path = HelpDocumentPath();
    if (!ShellTookIt(ShellExecuteW(owner, ToWide("open").c_str(), path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)))
        MessageBox1251(owner, HelpFailedText, ShellFailedCaption, MB_ICONERROR | MB_OK);
}

// The trace's file in the temporary folder, or empty when the folder's
// name cannot be had
static WideText TracePath()
{
    WCHAR folder[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return WideText();
    return WideText(folder, length) + ToWide(TraceFileName);
}

static bool WriteTrace(const CalcRecord& r, const WideText& path)
{
    std::string page = TracePage(r);
    std::ofstream file(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    file.write(page.data(), static_cast<std::streamsize>(page.size()));
    file.close();
    return static_cast<bool>(file);
}

void OpenTrace(HWND owner, const CalcRecord& r)
{
    WideText path = TracePath();
    if (path.empty() || !WriteTrace(r, path)) {
        MessageBox1251(owner, TraceNotWrittenText, ShellFailedCaption, MB_ICONERROR | MB_OK);
        return;
    }
    if (!ShellTookIt(ShellExecuteW(owner, ToWide("open").c_str(), path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)))
        MessageBox1251(owner, TraceNotShownText, ShellFailedCaption, MB_ICONERROR | MB_OK);
}

// UTF-16 little-endian with its byte-order mark, which Notepad reads
// whatever the system's code page.
static bool WriteUnicodeCopy(const std::string& report, const WideText& path)
{
    std::ofstream copy(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    static const char ByteOrderMark[] = { '\xFF', '\xFE' };
    copy.write(ByteOrderMark, sizeof ByteOrderMark);
    for (WCHAR unit : ToWide(report)) copy.put(static_cast<char>(unit & 0xFF)).put(static_cast<char>(unit >> 8));
    copy.close();
    return static_cast<bool>(copy);
}

WideText ReportToPrint()
{
    if (GetACP() == ReportCodePage) return ToWide(ReportFileName);
    std::ifstream file(ReportFileName, std::ios::binary);
    if (!file) return WideText();
    std::string report((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return WideText();
    WCHAR folder[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return WideText();
    WideText path = WideText(folder, length) + ToWide(PrintCopyName);
    return WriteUnicodeCopy(report, path) ? path : WideText();
}

void PrintReport(HWND owner)
{
    WideText path = ReportToPrint();
    if (path.empty() || !ShellTookIt(ShellExecuteW(owner, ToWide("print").c_str(), path.c_str(), nullptr, nullptr, SW_HIDE)))
        MessageBox1251(owner, PrintFailedText, ShellFailedCaption, MB_ICONERROR | MB_OK);
}
