// toch-help: makes the help page toch.html from its template, with the
// handbook tables, the limits, the message texts and the worked example
// taken from the program itself.
//
// Usage: toch-help TEMPLATE OUTPUT
#include "HelpFragments.h"

#include <cstdio>
#include <fstream>
#include <iterator>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: toch-help TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "toch-help: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    std::vector<Fragment> fragments;
    std::string html, error;
    if (!MakeHelpFragments(fragments, error) || !FillTemplate(page, fragments, html, error)) {
        std::fprintf(stderr, "toch-help: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << html;
    out.close();
    if (!out) {
        std::fprintf(stderr, "toch-help: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
