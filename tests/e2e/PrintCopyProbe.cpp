// What the window prints under Wine: on the Russian code page "Result.txt"
// itself; on any other, a UTF-16 copy with its byte-order mark in the
// temporary folder, while "Result.txt" keeps its Windows-1251 bytes. Run
// by the native tests under both locales (e2e.wine.*.PrintCopy). Prints
// what is wrong and exits with 1 if anything is.
#include "ShellCommands.h"
#include "report/ReportWriter.h"
#include "text/Cp1251.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

static const char* const ReportBytes = "Тип резца: проходной\r\nОбработка возможна\r\n"_cp1251;

static std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

int main()
{
    WCHAR folder[MAX_PATH + 1];
    DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH || !SetCurrentDirectoryW(folder)) {
        std::printf("no temporary folder to work in\n");
        return 1;
    }
    std::ofstream(ReportFileName, std::ios::binary) << ReportBytes;

    WideText printed = ReportToPrint();
    std::string wrong;
    if (FileBytes(ReportFileName) != ReportBytes) wrong += "the report itself changed\n";
    if (GetACP() == 1251) {
        if (printed != ToWide(ReportFileName)) wrong += "not the report itself printed\n";
    } else if (printed.empty()) {
        wrong += "no copy to print\n";
    } else {
        std::string expected = "\xFF\xFE";
        for (WCHAR unit : ToWide(ReportBytes)) expected += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        if (printed.compare(0, length, folder) != 0) wrong += "the copy is not in the temporary folder\n";
        if (FileBytes(std::filesystem::path(printed)) != expected) wrong += "the copy is not the report in UTF-16\n";
        std::filesystem::remove(std::filesystem::path(printed));
    }
    std::filesystem::remove(ReportFileName);
    std::printf("code page %u: %s", GetACP(), wrong.empty() ? "printed as it should be\n" : wrong.c_str());
    return wrong.empty() ? 0 : 1;
}
