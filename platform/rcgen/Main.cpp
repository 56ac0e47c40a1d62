// Usage: toch-rcgen SCRIPT.rc OUTPUT.cpp [-I DIR]...
#include "ResourceScript.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    std::string script, output;
    std::vector<std::string> includeFolders;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "-I" && i + 1 < argc) includeFolders.push_back(argv[++i]);
        else if (script.empty()) script = arg;
        else if (output.empty()) output = arg;
    }
    if (script.empty() || output.empty()) {
        std::cerr << "usage: toch-rcgen SCRIPT.rc OUTPUT.cpp [-I DIR]...\n";
        // Status 2 marks a wrong call, 1 a failure at work.
        return 2;
    }
    // Binary mode hands the script's bytes on unchanged, line ends included.
    std::ifstream in(script, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << script << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string generated, error;
    if (!CompileResourceScript(script, text.str(), includeFolders, generated, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    // Opened only once the script has compiled, so a script with errors leaves an earlier output
    // as it was.
    std::ofstream out(output, std::ios::binary);
    out << generated;
    // A file that did not open shows here too, as writing to it leaves the stream failed.
    if (!out) {
        std::cerr << "cannot write " << output << "\n";
        return 1;
    }
    return 0;
}
