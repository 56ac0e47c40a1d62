// The resource generator over any script text: it must never crash, and
// whatever it refuses it refuses with an error naming the script and a
// line the script has.
#include "ResourceScript.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The script stands in a folder of its own: headers of a few names and
    // images of a few bytes (the generator copies them unread). The
    // program's headers, read and evaluated anew for every input that
    // includes them, and its icon, written out as a table for every input
    // that names it, took most of the time.
    static const std::string path = TOCH_FUZZ_FOLDER "/fuzzed.rc";
    static const std::vector<std::string> includeFolders = {TOCH_FUZZ_FOLDER};
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string generated, error;
    if (CompileResourceScript(path, text, includeFolders, generated, error)) {
        if (generated.empty()) __builtin_trap();
        return 0;
    }
    // "path:line: what"
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (error.rfind(path + ":", 0) != 0) __builtin_trap();
    char* end = nullptr;
    long line = std::strtol(error.c_str() + path.size() + 1, &end, 10);
    if (line < 1 || static_cast<std::size_t>(line) > lines || !end || end[0] != ':' || end[1] != ' ' || !end[2]) __builtin_trap();
    return 0;
}
