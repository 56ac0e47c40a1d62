/*
 * Builds the help page by replacing markers in a template with generated pieces of HTML.
 * MakeHelpFragments gathers the named pieces first, then FillTemplate copies the page across and
 * puts a piece in place of each marker. The names must agree both ways: a marker without a piece
 * and a piece without a marker are both errors.
 */
#include "HelpFragments.h"

#include <set>

static const std::string_view MarkerStart = "<!--toch:";
static const std::string_view MarkerEnd = "-->";

// Head and cells go in as they stand, so they must already be HTML when the caller fills the
// table.
std::string TableHtml(const HtmlTable& table)
{
    // The heading row in <thead>: a printed table repeats it on every page.
    std::string html = "<table id=\"" + table.id + "\">\n<thead><tr>";
    for (const std::string& cell : table.head) html += "<th>" + cell + "</th>";
    html += "</tr></thead>\n<tbody>\n";
    for (const std::vector<std::string>& row : table.rows) {
        html += "<tr>";
        for (const std::string& cell : row) html += "<td>" + cell + "</td>";
        html += "</tr>\n";
    }
    html += "</tbody>\n</table>\n";
    return html;
}

bool MakeHelpFragments(std::vector<Fragment>& fragments, std::string& error)
{
    AddTableFragments(fragments);
    AddMessageFragments(fragments);
    return AddWorkedExample(fragments, error);
}

bool FillTemplate(std::string_view page, const std::vector<Fragment>& fragments, std::string& html,
                  std::string& error)
{
    std::set<std::string> used;
    html.clear();
    std::size_t at = 0;
    for (;;) {
        std::size_t start = page.find(MarkerStart, at);
        if (start == std::string_view::npos) break;
        std::size_t end = page.find(MarkerEnd, start);
        if (end == std::string_view::npos) {
            error = "a marker is not closed: " + std::string(page.substr(start, 40));
            return false;
        }
        // Spaces inside the marker count as part of the name, which has to match a fragment's name
        // exactly.
        std::string name(page.substr(start + MarkerStart.size(), end - start - MarkerStart.size()));
        const Fragment* found = nullptr;
        for (const Fragment& fragment : fragments)
            if (fragment.name == name) found = &fragment;
        if (!found) {
            error = "the template asks for an unknown part: " + name;
            return false;
        }
        used.insert(name);
        html.append(page.substr(at, start - at));
        html += found->html;
        at = end + MarkerEnd.size();
    }
    html.append(page.substr(at));
    // A new fragment can't be dropped silently because the template was not given a marker for it.
    for (const Fragment& fragment : fragments)
        if (!used.count(fragment.name)) {
            error = "the template has no place for the part " + fragment.name;
            return false;
        }
    return true;
}
