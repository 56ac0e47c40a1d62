// The generated parts of the help document. The template marks the place
// of each with <!--toch:NAME-->; every part is made from the program's own
// tables, texts and a real calculation, so the help cannot drift from them.
#ifndef TOCH_HELP_FRAGMENTS_H
#define TOCH_HELP_FRAGMENTS_H

#include "cli/JobColumns.h"

#include <string>
#include <string_view>
#include <vector>

struct Fragment {
    std::string name;
    std::string html;
};

// A table in HTML: one heading row, then its rows of cells (HTML already).
struct HtmlTable {
    std::string                           id;
    std::vector<std::string>              head;
    std::vector<std::vector<std::string>> rows;
};
std::string TableHtml(const HtmlTable& table);

// The handbook tables, the lathes, the inputs with their limits and the
// approach angles the allowance table covers.
void AddTableFragments(std::vector<Fragment>& fragments);

// The name of an input of the job, as the help names it, and its unit,
// "—" for a choice or a pure number (HTML).
std::string InputName(JobColumn column);
std::string InputUnit(JobColumn column);

// The texts of the window's message boxes, one part each.
void AddMessageFragments(std::vector<Fragment>& fragments);

// The worked example, one real pass over a hand-checked job from its inputs
// to the main time, and toch-calc's examples over the same job. False, with
// the reason, when the job cannot serve as the example.
bool AddWorkedExample(std::vector<Fragment>& fragments, std::string& error);

// Every part.
bool MakeHelpFragments(std::vector<Fragment>& fragments, std::string& error);

// The template with each marker replaced by its part. False, with the
// reason, for a marker no part has, or a part no marker asks for.
bool FillTemplate(std::string_view page, const std::vector<Fragment>& fragments, std::string& html,
                  std::string& error);

#endif
