// The names the scenarios may use: the #define lines of ui/resource.h and
// of the headers it includes, read from small header sets written here.
#include "ScenarioFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct HeaderFile {
    const char* path;   // under the project root
    const char* text;
};

// A case expects either ids or a failure; where failure is set, ids is not compared.
struct HeaderSet {
    const char* name;
    std::vector<HeaderFile> files;        // ui/resource.h first
    std::map<std::string, int> ids;       // what is read
    const char* failure;                  // or how the failure begins
};

// The values tell which file was read: in the_root_first, IDC_A is 1 under core/ and 2 under
// ui/core/, so only the root's copy gives the expected 1. In the circle, core/A.h includes both
// ui/resource.h and itself, and the reading must still end with both names.
const HeaderSet HeaderSets[] = {
    { "alone", { { "ui/resource.h", "#define IDM_A 101\n#define IDC_STATIC (-1)\n#define TOCH_RESOURCE_H\n" } },
      { { "IDM_A", 101 }, { "IDC_STATIC", -1 } }, nullptr },
    { "include_from_the_root",
      { { "ui/resource.h", "#define IDM_A 101\n#include \"core/PageControls.h\"\n#define IDM_B 102\n" },
        { "core/PageControls.h", "#ifndef PAGE_CONTROLS\n#define PAGE_CONTROLS\n#define IDC_INPUT_EXTENT (1020)\n#endif\n" } },
      { { "IDM_A", 101 }, { "IDC_INPUT_EXTENT", 1020 }, { "IDM_B", 102 } }, nullptr },
    { "include_beside_the_header",
      { { "ui/resource.h", "#include \"Menu.h\"\n" }, { "ui/Menu.h", "#define IDM_A 101\n" } },
      { { "IDM_A", 101 } }, nullptr },
    { "the_root_first",
      { { "ui/resource.h", "#include \"core/PageControls.h\"\n" },
        { "core/PageControls.h", "#define IDC_A 1\n" }, { "ui/core/PageControls.h", "#define IDC_A 2\n" } },
      { { "IDC_A", 1 } }, nullptr },
    { "nested_includes",
      { { "ui/resource.h", "#include \"core/PageControls.h\"\n" },
        { "core/PageControls.h", "#include \"core/Results.h\"\n#define IDC_A 1\n" },
        { "core/Results.h", "#define IDC_B 2\n" } },
      { { "IDC_A", 1 }, { "IDC_B", 2 } }, nullptr },
    { "included_twice_and_in_a_circle",
      { { "ui/resource.h", "#include \"core/A.h\"\n#include \"core/A.h\"\n#define IDC_R 3\n" },
        { "core/A.h", "#include \"ui/resource.h\"\n#include \"A.h\"\n#define IDC_A 1\n" } },
      { { "IDC_A", 1 }, { "IDC_R", 3 } }, nullptr },
    { "system_headers_left_alone",
      { { "ui/resource.h", "#include <windows.h>\n#define IDC_A 1\n" } }, { { "IDC_A", 1 } }, nullptr },
    { "missing_include",
      { { "ui/resource.h", "#define IDC_A 1\n#include \"core/PageControls.h\"\n" } }, {},
      "cannot find core/PageControls.h, included by " },
};

// GoogleTest finds this overload through the type's namespace and prints the name for a failing
// case instead of the bytes of the struct.
void PrintTo(const HeaderSet& set, std::ostream* out) { *out << set.name; }

class ResourceIds : public testing::TestWithParam<HeaderSet> {};

TEST_P(ResourceIds, FollowIncludes)
{
    const HeaderSet& set = GetParam();
    // mkdtemp replaces the six X in place, so root must be a writable string and afterwards holds
    // the real folder name.
    std::string root = (fs::temp_directory_path() / "toch-ids-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    for (const HeaderFile& file : set.files) {
        fs::path path = fs::path(root) / file.path;
        fs::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of the statement, so the text is on file before
        // ReadResourceIds opens it.
        std::ofstream(path) << file.text;
    }
    std::string header = root + "/ui/resource.h";
    if (set.failure) {
        try {
            ReadResourceIds(header);
            ADD_FAILURE() << "read without a failure";
        } catch (const ScenarioFailure& failure) {
            // rfind from position 0 can match only at the start, so this compares a prefix. The
            // rest of the message holds the temporary path, which differs from run to run.
            EXPECT_EQ(std::string(failure.what()).rfind(set.failure, 0), 0u) << failure.what();
        }
    } else {
        EXPECT_EQ(ReadResourceIds(header), set.ids);
    }
    fs::remove_all(root);
}

// The set names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ScenarioHeaders, ResourceIds, testing::ValuesIn(HeaderSets),
                         [](const testing::TestParamInfo<HeaderSet>& info) { return std::string(info.param.name); });

}
