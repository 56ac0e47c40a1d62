/*
 * Turns program texts and numbers into pieces of UTF-8 HTML. Texts in Windows-1251 are converted
 * first and escaped last, while numbers are formatted at a chosen number of decimals and, where
 * the shortest form is wanted, read back to see whether they still give the same value.
 */
#include "HtmlText.h"

#include "core/TextNumber.h"
#include "text/Cp1251.h"

#include <cmath>

std::string Html(std::string_view utf8)
{
    std::string out;
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string ProgramText(std::string_view cp1251)
{
    std::string utf8 = Cp1251ToUtf8(cp1251);
    std::string joined;
    bool lineBreak = false;
    for (char c : utf8) {
        if (c == '\n') {
            lineBreak = true;
        } else if (!(lineBreak && c == ' ')) {
            // A break and the blanks after it shrink to one blank, written when the next character
            // arrives: "a", a break, two blanks and "b" give "a b". Breaks at the start or end of
            // the text leave nothing.
            if (lineBreak && !joined.empty() && joined.back() != ' ') joined += ' ';
            joined += c;
            lineBreak = false;
        }
    }
    return Html(joined);
}

static std::string Fixed(double value, int decimals)
{
    char text[NumberTextSize];
    return Cp1251ToUtf8(std::string_view(text, FormatFixed(value, decimals, text)));
}

std::string ResultNumber(double value) { return Fixed(value, 3); }

static std::string ShortestUpTo(double value, int mostDecimals)
{
    // 0.25 fails to read back at 0 and 1 decimals and is returned at 2. A NaN equals nothing, so
    // it falls through to the last line.
    for (int decimals = 0; decimals < mostDecimals; ++decimals) {
        std::string text = Fixed(value, decimals);
        if (ParseDecimal(text.c_str()) == value) return text;
    }
    return Fixed(value, mostDecimals);
}

std::string TableNumber(double value) { return ShortestUpTo(value, 9); }

std::string WorkingNumber(double value) { return ShortestUpTo(value, 4); }

std::string BandText(const char* symbol, double lowerBound, bool hasLower, double upperBound)
{
    // symbol is inserted unescaped and so must already be HTML.
    bool hasUpper = std::isfinite(upperBound);
    if (hasLower && hasUpper) return TableNumber(lowerBound) + " &lt; " + symbol + " ≤ " + TableNumber(upperBound);
    if (hasUpper) return std::string(symbol) + " ≤ " + TableNumber(upperBound);
    if (hasLower) return std::string(symbol) + " &gt; " + TableNumber(lowerBound);
    return "любое";
}
