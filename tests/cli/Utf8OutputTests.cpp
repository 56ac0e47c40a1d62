// Every byte toch-calc writes is UTF-8, whatever bytes it is given: over a
// hostile batch (every byte value in every kind of column, Windows-1251,
// escape sequences, malformed UTF-8, broken records, results that are not
// finite), with and without --explain, in single-job mode, for bad
// command lines and for --help. Its messages carry no control character
// but their line ends.
#include "CsvText.h"
#include "MessageText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

// The offset of the first byte of text that is not UTF-8 (RFC 3629), or
// npos; decoded character by character.
static std::size_t FirstNonUtf8(const std::string& text)
{
    // Each pass decodes one character and moves i by that character's whole length, so i stands on
    // what must be a lead byte. Any fault returns the offset of the lead byte, even when a later
    // byte of the sequence is the bad one.
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up get length 0. 0xC0 and 0xC1
        // pass here as leads of two bytes and are caught below, because what they encode is too
        // small for two bytes.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                           : lead >= 0xF0 && lead < 0xF8 ? 4 : 0;
        // The second test stops a sequence cut off by the end of the text before the loop below
        // reads past it.
        if (length == 0 || i + length > text.size()) return i;
        // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t character = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if (next < 0x80 || next >= 0xC0) return i;
            character = character * 64 + (next - 0x80);
        }
        // Indexed by length: the smallest character that needs that many bytes. C0 AF decodes to
        // 0x2F, below 0x80, so it is refused as overlong; ED A0 80 gives 0xD800, a surrogate; F4
        // 90 80 80 gives 0x110000, past the last character.
        const char32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (character < least[length] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF)) return i;
        i += length;
    }
    return std::string::npos;
}

// The first control character of a message text other than a line end, or npos
static std::size_t FirstControl(const std::string& text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 the controls U+0080 to U+009F are the pairs C2 80 to C2 9F. A lone byte in that
        // range may be part of an ordinary letter, so the lead C2 has to be seen first.
        bool c1 = byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) return i;
    }
    return std::string::npos;
}

// Needs a real offset: npos would make substr throw. The callers may still stream it
// unconditionally, because gtest evaluates the streamed message only when the check fails.
static std::string Around(const std::string& text, std::size_t at)
{
    std::size_t from = at < 40 ? 0 : at - 40;
    return "at byte " + std::to_string(at) + ": ..." + text.substr(from, 80) + "...";
}

// What the hostile values are made of
static std::vector<std::string> HostileTexts()
{
    std::vector<std::string> texts;
    // Each byte value stands between two ASCII letters, so a lead byte is left without its
    // continuation and a NUL lies inside the text rather than at its end.
    for (int b = 0; b < 256; ++b) {
        std::string text = "x";
        text += static_cast<char>(b);
        texts.push_back(text + "y");
    }
    // Some literals are split in two because a hex escape takes in every hex digit that follows
    // it: "\x9B31m" would be read as one escape.
    const char* const more[] = {
        "\x1B[2J\x1B]0;title\x07", "\xC2\x9B" "31m", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80",
        "\xF8\x88\x80\x80\x80", "\xE2\x80", "\x80\xBF",
        "\xEF\xF0\xEE\xF5\xEE\xE4\xED\xEE\xE9",  // "проходной" in Windows-1251
        "T15K6", "16K20", "\xEF\xBB\xBF" "проходной", "проходной\xFF", "1e999", "-2", "\xD0",
    };
    for (const char* text : more) texts.push_back(text);
    return texts;
}

// One good row comes first, then 273 texts in six columns make 1638 rows, then rows with results
// that are not finite, then broken records. "note" is not among the tool's input columns, so it
// tests text in a column the calculation has no use for.
static std::string HostileCsv()
{
    std::vector<std::string> columns = InputColumns;
    columns.push_back("note");
    std::vector<CsvJob> rows = { ThroughTurningJob() };
    for (const std::string& text : HostileTexts())
        for (const char* column : { "cutterType", "workMaterial", "partDiameter", "rakeAngle", "noseRadius", "note" })
            rows.push_back(With(ThroughTurningJob(), { { column, text } }));
    // Results and working values that are not finite
    rows.push_back(With(ThroughTurningJob(), { { "materialStrength", "0" } }));
    rows.push_back(With(ThroughTurningJob(), { { "extent", "1e999" } }));
    rows.push_back(With(ThroughTurningJob(), { { "cutterType", "расточной" }, { "blankDiameter", "-2" } }));
    std::string csv = CsvOf(rows, columns);
    // From here on the records are joined by hand, since they must stay malformed: text after a
    // closing quote, the wrong separator, lines of 2 MiB, and a quote left open.
    csv += "\"\x1B[2J\xFF,broken\"x\n";
    csv += "a;b;\xFF\x1B;\n";
    csv += std::string(1 << 21, '\xFF') + "\n";
    csv += "\"\x1B\xFF" + std::string(1 << 21, '\x9B') + "\n";
    // Stays last, because an open quote can take in whatever follows it.
    csv += "\"never closed\x1B\xFF,\n";
    return "\xEF\xBB\xBF" + csv;
}

static std::vector<std::string> HostileHeaders()
{
    std::string names;
    // Every name ends in a comma, so an odd column can be appended directly.
    for (const std::string& column : InputColumns) names += column + ",";
    return {
        names + "\xC2\xE0\xEB\n",           // a name in Windows-1251
        names + "\"\x1B[2J\x07\"\n",        // control characters in a name
        names + "extent,\x1B\xFF\n",        // a column twice
        "\xFF\x1B;" + names + "\n",          // a required column missing, with ';'
        "\"\x1B\xFF" + names + "\n",         // a quote left open
        std::string(1 << 21, '\xFF') + "\n",  // too long
    };
}

// Batch runs pass false, and their standard output is checked for its encoding alone; where it
// holds messages or a report for people, true adds the control character check. Standard error
// gets both checks either way.
static void ExpectUtf8(const ToolRun& run, const std::string& what, bool outputIsMessages)
{
    std::size_t bad = FirstNonUtf8(run.out);
    EXPECT_EQ(bad, std::string::npos) << what << ": standard output " << Around(run.out, bad);
    bad = FirstNonUtf8(run.err);
    EXPECT_EQ(bad, std::string::npos) << what << ": standard error " << Around(run.err, bad);
    bad = FirstControl(run.err);
    EXPECT_EQ(bad, std::string::npos) << what << ": a control character on standard error " << Around(run.err, bad);
    if (outputIsMessages) {
        bad = FirstControl(run.out);
        EXPECT_EQ(bad, std::string::npos) << what << ": a control character on standard output " << Around(run.out, bad);
    }
}

TEST(Utf8Output, HostileBatchGivesUtf8Only)
{
    std::string csv = HostileCsv();
    for (const std::vector<std::string>& args : { std::vector<std::string>{ "--csv", "-" },
                                                  std::vector<std::string>{ "--csv", "-", "--explain" } }) {
        ToolRun run = RunTochCalc(args, csv);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("rows rejected"), std::string::npos);
        ExpectUtf8(run, args.back(), false);
    }
    std::vector<std::string> headers = HostileHeaders();
    for (std::size_t i = 0; i < headers.size(); ++i) {
        // The batch follows as data, so its own byte order mark and header line also arrive in the
        // middle of the input.
        ToolRun run = RunTochCalc({ "--csv", "-" }, headers[i] + csv);
        EXPECT_NE(run.exitCode, 0) << "header " << i;
        ExpectUtf8(run, "header " + std::to_string(i), false);
    }
}

TEST(Utf8Output, HostileFileNamesAreShownEscaped)
{
    // The name holds an escape, a byte that is not UTF-8 and a tab. The message must spell them
    // out: the one byte 0x1B becomes the four characters \x1B.
    std::string path = TemporaryPath("jobs\x1B[2J\xFF\t.csv");
    WriteFile(path, HostileCsv());
    ToolRun run = RunTochCalc({ "--csv", path });
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("jobs\\x1B[2J\\xFF\\t.csv:"), std::string::npos);
    ExpectUtf8(run, "file", false);
    ExpectUtf8(RunTochCalc({ "--csv", path + "\x1B missing" }), "missing file", true);
    ExpectUtf8(RunTochCalc(Plus(OptionsOf(ThroughTurningJob()), { "--report", TemporaryPath("\x1B\xFF/none.txt") })),
               "report", true);
}

TEST(Utf8Output, HostileOptionValuesGiveUtf8Only)
{
    // Collects all the texts into one long argument, so the three runs after the loop must stay
    // after it.
    std::string all;
    for (const std::string& text : HostileTexts()) {
        std::vector<std::string> args = { "--cutter", text, "--material", text, "--part-diameter", text,
                                          "--rake", text, "--nose-radius", text, "--explain" };
        ExpectUtf8(RunTochCalc(args), "options of " + ShownText(text), true);
        all += text;
    }
    ExpectUtf8(RunTochCalc({ "--" + all }), "an unknown option", true);
    ExpectUtf8(RunTochCalc({ all }), "an unexpected argument", true);
    ExpectUtf8(RunTochCalc({ "--cutter", "--" + all }), "a missing value", true);
}

TEST(Utf8Output, HelpAndExplanationsOfFailedJobsAreUtf8)
{
    ToolRun help = RunTochCalc({ "--help" });
    EXPECT_EQ(help.exitCode, 0);
    ExpectUtf8(help, "--help", true);
    // The same changes as the last rows of HostileCsv, now as single jobs: a failed job ends with
    // exit code 3, where a batch with rejected rows ends with 1.
    for (const CsvJob& changes : { CsvJob{ { "materialStrength", "0" } }, CsvJob{ { "extent", "1e999" } },
                                   CsvJob{ { "cutterType", "расточной" }, { "blankDiameter", "-2" } } }) {
        ToolRun run = RunTochCalc(Plus(OptionsOf(With(ThroughTurningJob(), changes)), { "--explain" }));
        EXPECT_EQ(run.exitCode, 3);
        ExpectUtf8(run, "--explain of " + changes.begin()->first, true);
    }
}
