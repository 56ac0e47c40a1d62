// The resource generator: reads the program's resource script (the
// statements it uses: ICON, BITMAP, MENU, DIALOG/DIALOGEX with their
// controls, LANGUAGE, #include, #define, #pragma code_page), parses it into
// the resource model and writes that as the layer's resource tables. The
// version block and resources of a numbered type (the manifest) are
// Windows' own and are passed over. Anything else is an error naming the
// file and line.
#include "ResourceScript.h"

#include "ScriptParser.h"
#include "ScriptReader.h"
#include "TableWriter.h"

bool CompileResourceScript(const std::string& path, const std::string& text, const std::vector<std::string>& includeFolders,
                           std::string& generated, std::string& error)
{
    try {
        generated = rcgen::WriteTables(rcgen::ParseScript(rcgen::ReadScript(path, text, includeFolders)));
        return true;
    } catch (const rcgen::Failure& failure) {
        error = failure.what();
        return false;
    }
}
