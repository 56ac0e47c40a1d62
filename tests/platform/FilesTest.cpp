// The layer's files (platform/src/Files.cpp): the program's path, file
// attributes, moving and deleting, as Wine does them.
#include "LayerFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// Each test sets a Win32 ANSI call against what the host itself reports: readlink for the
// program's path, std::filesystem and ReadFile for the rest. The attribute and move tests build
// real files in a TemporaryFolder under UTF-8 paths, then pass the same paths through
// headless::ToProgram before they reach the layer, so the Cyrillic names exercise the conversion
// back as well. The tests share no files or state.
TEST(Files, ModuleFileNameIsTheProgramsPathCutAsWineCutsIt)
{
    char expected[4096] = {};
    // readlink adds no terminating zero; the zeroed array and the byte held back supply the one
    // strlen needs.
    ASSERT_GT(readlink("/proc/self/exe", expected, sizeof expected - 1), 0);
    DWORD length = static_cast<DWORD>(std::strlen(expected));
    char path[4096];
    EXPECT_EQ(GetModuleFileNameA(nullptr, path, sizeof path), length);
    EXPECT_STREQ(path, expected);
    // Too small a buffer holds the first characters without a terminating
    // zero, and the size comes back.
    char small[9];
    // The buffer has nine bytes but the call is told eight, so a surviving '#' in the ninth shows
    // that nothing was written past the given size.
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 8), 8u);
    EXPECT_EQ(std::string(small, 9), std::string(expected, 8) + "#");
    // Here the characters fit but the zero does not. For a path of 20 characters, sizes 20 and 21
    // both return 20.
    EXPECT_EQ(GetModuleFileNameA(nullptr, path, length), length);
    EXPECT_EQ(GetModuleFileNameA(reinterpret_cast<HMODULE>(path), path, sizeof path), 0u);   // no other module
}

TEST(Files, AttributesTellFoldersFromFilesAsWineDoes)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.path + "/folder");
    WriteFile(folder.path + "/file.txt", "x");
    // Mode 0444 has no write bit for anyone, which the table expects as READONLY.
    WriteFile(folder.path + "/read-only.txt", "x", 0444);
    WriteFile(folder.path + U8(u8"/справка.mht"), "x");
    struct Case {
        std::string name;   // UTF-8
        DWORD attributes;
    };
    // Names are appended to the folder's path, so the empty one asks about the folder itself, and
    // the last treats a file as a folder.
    const Case cases[] = {
        {"", FILE_ATTRIBUTE_DIRECTORY},
        {"/folder", FILE_ATTRIBUTE_DIRECTORY},
        {"/file.txt", FILE_ATTRIBUTE_ARCHIVE},
        {"/read-only.txt", FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        {U8(u8"/справка.mht"), FILE_ATTRIBUTE_ARCHIVE},
        {"/missing.txt", INVALID_FILE_ATTRIBUTES},
        {"/file.txt/under", INVALID_FILE_ATTRIBUTES},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFileAttributesA(headless::ToProgram(folder.path + c.name).c_str()), c.attributes) << c.name;
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
}

// MoveFileExA replaces an existing file only when asked to, in one step, as
// Wine's does; a folder is never replaced by a file. DeleteFileA removes files.
TEST(Files, MoveReplacesOnlyWhenAskedAsWineDoes)
{
    TemporaryFolder folder;
    auto at = [&](const std::string& name) { return folder.path + "/" + name; };
    auto program = [&](const std::string& name) { return headless::ToProgram(at(name)); };
    WriteFile(at("new.txt"), "new");
    WriteFile(at(U8(u8"Отчёт.txt")), "earlier");
    std::filesystem::create_directory(at("folder"));

    // Both refused moves must leave new.txt in place, because the successful move below still
    // needs it.
    EXPECT_FALSE(MoveFileExA(program("new.txt").c_str(), program(U8(u8"Отчёт.txt")).c_str(), 0));
    EXPECT_EQ(ReadFile(at(U8(u8"Отчёт.txt"))), "earlier");
    EXPECT_FALSE(MoveFileExA(program("new.txt").c_str(), program("folder").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_TRUE(std::filesystem::is_directory(at("folder")));
    EXPECT_TRUE(MoveFileExA(program("new.txt").c_str(), program(U8(u8"Отчёт.txt")).c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_EQ(ReadFile(at(U8(u8"Отчёт.txt"))), "new");
    EXPECT_FALSE(std::filesystem::exists(at("new.txt")));
    EXPECT_FALSE(MoveFileExA(program("missing.txt").c_str(), program("other.txt").c_str(), MOVEFILE_REPLACE_EXISTING));
    EXPECT_FALSE(MoveFileExA(nullptr, program("other.txt").c_str(), 0));

    EXPECT_TRUE(DeleteFileA(program(U8(u8"Отчёт.txt")).c_str()));
    EXPECT_FALSE(std::filesystem::exists(at(U8(u8"Отчёт.txt"))));
    EXPECT_FALSE(DeleteFileA(program(U8(u8"Отчёт.txt")).c_str()));
    EXPECT_FALSE(DeleteFileA(program("folder").c_str()));
    EXPECT_FALSE(DeleteFileA(nullptr));
}

}
