// toch-calc: the cutting conditions of turning jobs from the command line,
// one job from options or a batch from CSV, over the calculator's own
// calculation.
#include "CsvBatch.h"
#include "ExitCodes.h"
#include "HostSystem.h"
#include "JobColumns.h"
#include "MessageText.h"
#include "words/Messages.h"
#include "SingleJob.h"
#include "machine/LathesFile.h"
#include "text/Cp1251.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#ifndef TOCH_VERSION
// Used when the build does not define TOCH_VERSION. It goes to a %s in main, so a definition from
// outside must be a C string too.
#define TOCH_VERSION "unknown"
#endif

// Kept untranslated: this is initialised before main runs, hence before PrepareMessages. PrintHelp
// passes it to Translated when the text is printed.
static const char* const UsageText = MessageId(
    "Usage: toch-calc [--lathes FILE] [--explain] [--report PATH] [--trace FILE] JOB OPTIONS... [--]\n"
    "       toch-calc [--lathes FILE] --csv FILE [--explain] [CSV FORMAT...] [--]\n"
    "Works out the cutting conditions of a turning operation: depth of cut, feed,\n"
    "cutting speed, spindle speed, actual speed, cutting force, cutting power,\n"
    "whether the lathe can take it, and the main time, exactly as the calculator\n"
    "window does.\n");

// Prints the whole help to standard output in sections, with a table made from JobColumns between
// the fixed texts. It calls AcceptedTexts, so main runs PrepareJobColumns first.
static void PrintHelp()
{
    std::fputs(Translated(UsageText), stdout);
    // This must stay an fputs: the list of separators in the text holds a %, which printf would
    // read as the start of a conversion.
    std::fputs(Translated(
        "\nModes:\n"
        "  --csv FILE         compute one job per CSV row of FILE (- for standard input);\n"
        "                     CSV with the results on standard output\n"
        "  JOB OPTIONS        compute one job and print the results page\n"
        "\nCSV input (with --csv): its separator (a comma, a semicolon or a tab) is found\n"
        "from the header, its character set from its bytes (a byte order mark or UTF-8\n"
        "text: UTF-8; else Windows-1251, said on standard error), and a number may have\n"
        "a decimal comma wherever the comma cannot be the separator (12,5 in a ';' or\n"
        "tab file, \"12,5\" quoted in a comma file). To say it instead:\n"
        "  --input-separator CHAR  the input's fields separated by CHAR, as --separator\n"
        "                     takes it\n"
        "  --encoding NAME    the input's character set: utf-8 or cp1251 (Windows-1251)\n"
        "\nCSV output (with --csv; UTF-8 always, by default commas and decimal points):\n"
        "  --separator CHAR   fields separated by CHAR, a tab or one of the marks\n"
        "                     !#$%&'()*,/:;<=>?@[\\]^_`{|}~ (--separator ';')\n"
        "  --decimal-comma    numbers with a decimal comma (12,5), fields that hold the\n"
        "                     separator quoted\n"
        "  --bom              the output starts with a UTF-8 byte order mark\n"
        "  --excel            as a spreadsheet with Russian settings reads it:\n"
        "                     --separator ';' --decimal-comma --bom (a --separator given\n"
        "                     as well is the one used)\n"
        "\nOptions:\n"
        "  --explain          also show every working value behind the results (with --csv:\n"
        "                     one more column per value, after the fixed columns)\n"
        "  --report PATH      also write the report \"Result.txt\" (Windows-1251) to PATH\n"
        "                     (- for standard output, after the results)\n"
        "  --trace FILE       also write the trace of the job, its calculation step by step,\n"
        "                     as one HTML page to FILE (- for standard output, instead of\n"
        "                     the results)\n"
        "  --lathes FILE      also know the lathes of the passport file FILE, as the window\n"
        "                     knows those of its lathes.txt (the format is in the help\n"
        "                     document); without it only the three built-in lathes\n"
        "  -h, --help         show this help and exit\n"
        "  -V, --version      show the version and exit\n"
        "  --                 ends the options\n"
        "\nAn option's value is the next argument, or follows an equals sign (--extent=100);\n"
        "a value that starts with -- goes only after an equals sign.\n"
        "\nJob options (CSV column in brackets); an option left out is left empty:\n"), stdout);
    // The loop index is both the JobColumn value and the index into JobColumns, so the table's
    // rows must be in the order of the enum.
    for (int column = 0; column < JobColumnCount; ++column) {
        const JobColumnInfo& info = JobColumns[column];
        // Joined into one string first, so that %-24s pads the option and VALUE together and the
        // meanings line up. A text longer than 24 characters is not cut, it only pushes its
        // meaning to the right.
        std::string option = std::string("--") + info.optionName + " VALUE";
        std::printf("  %-24s %s [%s]\n", option.c_str(), Translated(info.meaning), info.csvName);
        // The accepted texts get a line of their own: the empty string fills the option's 24
        // places, and three blanks instead of one set them two places to the right of the meaning.
        // A column with no such list gets no second line.
        std::string accepted = AcceptedTexts(static_cast<JobColumn>(column));
        if (!accepted.empty()) std::printf("  %-24s   %s\n", "", accepted.c_str());
    }
    std::fputs(Translated(
        "\nValues are taken as the input page takes them: list texts as the lists show\n"
        "them (UTF-8; letter case aside: roughing, carbonsteel and т15к6 are taken), or\n"
        "empty for nothing chosen; material and mode empty mean CarbonSteel and\n"
        "Roughing, as a fresh input page has them checked; the tool grade must be one\n"
        "the list offers for the work material; decimal numbers with a point (12.5;\n"
        "blanks around them allowed) and no more characters than the calculator keeps\n"
        "(7, nose radius 3); whole numbers for the strength and the angles (45, -5,\n"
        "+10; blanks around them allowed); an empty number is 0. A value the window\n"
        "would cut, misread or refuse is rejected with a message.\n"
        "\nCSV: a header row names the columns, in any order, all seventeen required;\n"
        "RFC 4180 quoting, lines ending in LF, CR LF or CR, empty lines skipped. Output:\n"
        "one row per input row, in order: every input column as it came, in the input's\n"
        "order, then operationKind, depthOfCut, feed, cuttingSpeed, spindleSpeed,\n"
        "actualSpeed, cuttingForce, cuttingPower, verdict, mainTime, as the results page\n"
        "shows them, valid (1 when the final check passes), error (why not) and warning\n"
        "(a spindle speed or feed the lathe's series lifted); then the working values\n"
        "(--explain). A result column the input has already (a result file read again)\n"
        "is filled in its place, not repeated. Standard output\n"
        "is flushed whenever toch-calc waits for more input, so a job piped in is\n"
        "answered at once.\n"
        "A rejected row is reported on standard error with its line and column, and\n"
        "goes out in its place with empty results and the reason in its error column;\n"
        "every other row is computed. A row that breaks the CSV rules ends with its line\n"
        "(a quoted field left open, with the line it opens on) and goes out as an error\n"
        "row in its place; the lines after it are read again. Messages show control\n"
        "characters and bytes that are not UTF-8 escaped (\\t, \\x1B, \\xFF).\n"
        "\nExit status:\n"
        "  0  every job computed and passed the final check\n"
        "  1  a job or a CSV row was rejected by the input checks, or --lathes refused a lathe\n"
        "  2  bad command line (a bad --separator or --encoding among them), unreadable\n"
        "     input (a --lathes file missing or unreadable among it), or a bad CSV header\n"
        "     (a required column missing or given twice, a name that is not UTF-8)\n"
        "  3  every job computed, but one failed the final check (valid 0)\n"
        "  4  the results or the report could not be written\n"
        "\nExamples:\n"), stdout);
    // The examples do not go through Translated, so they are the same in every language. The
    // Cyrillic values are list texts in UTF-8.
    std::fputs("  toch-calc --cutter проходной --grade Т15К6 --lathe 16К20 --material CarbonSteel \\\n"
                      "            --strength 600 --mode Roughing --blank прокат --part-diameter 50 \\\n"
                      "            --blank-diameter 55 --extent 100 --rake 10 --clearance 8 --approach 45 \\\n"
                      "            --minor-approach 15 --nose-radius 1\n"
                      "  toch-calc --csv jobs.csv > results.csv\n"
                      "  toch-calc --csv jobs.csv --excel > results.csv\n", stdout);
}

// Reports a bad command line on standard error and returns the exit status. It does not end the
// program, so callers write "return UsageError(...)".
static int UsageError(const std::string& message)
{
    // The message goes through %s and not as the format itself, because it may quote an argument
    // that holds a %.
    std::fprintf(stderr, "toch-calc: %s\n%s\n", message.c_str(), Translated("Try 'toch-calc --help' for more information."));
    return ExitUsage;
}

// Index of the job input whose option has exactly this name, letter case included, or -1. The name
// comes without its leading "--" and without any "=VALUE".
static int FindJobOption(std::string_view name)
{
    for (int column = 0; column < JobColumnCount; ++column)
        if (name == JobColumns[column].optionName) return column;
    return -1;
}

// A value that would be taken for an option: one that starts with "--".
// Negative numbers ("-5") are values.
static bool LooksLikeOption(std::string_view arg) { return arg.substr(0, 2) == "--"; }

// What the system says of an error, in Windows-1251 as the passport file's
// messages are
static const char* SystemReasonCp1251(int error)
{
    // Static so that the returned pointer outlives the call. The next call overwrites the text, so
    // a caller that needs it longer must copy it. A reason with no Windows-1251 form is replaced
    // by the error number in digits.
    static std::string reason;
    if (!Utf8ToCp1251(ErrorText(error), reason)) reason = std::to_string(error);
    return reason.c_str();
}

// The lathes of the passport file join the built-in ones; each refused
// lathe is reported, in the user's language (the window's Russian words, or
// English).
static LathesFileOutcome LoadLathes(const char* path, bool& anyRefused)
{
    // Static, so the words still exist after this function returns.
    static LathesFileWords words;
    // The whole set is copied first and systemReason is set after it; the other way round the copy
    // would overwrite the function pointer.
    words = RussianUser() ? RussianLathesFileWords : EnglishLathesFileWords;
    words.systemReason = SystemReasonCp1251;
    SayLathesFileIn(words);
    // Two forms of the name are needed: the file is opened by path as given, while the messages
    // get a Windows-1251 form. A name that has no such form appears in them as "--lathes".
    std::string shownPath = ShownText(path), fileName;
    if (!Utf8ToCp1251(shownPath, fileName)) fileName = "--lathes";
    std::vector<std::string> refusals;
    LathesFileOutcome outcome = LoadLathesFile(path, fileName.c_str(), refusals);
    // Refusals are in Windows-1251 and are turned into UTF-8 for standard error. They are printed
    // whatever the outcome, so the caller need not repeat them.
    for (const std::string& refusal : refusals)
        std::fprintf(stderr, "toch-calc: %s\n", Cp1251ToUtf8(refusal).c_str());
    anyRefused = !refusals.empty();
    return outcome;
}

// Options of the CSV format, as given
struct CsvFormatOptions {
    // Null means not given. An empty value such as "--separator=" is not null, so it counts as
    // given and is then refused by ChooseSeparator.
    const char* separator = nullptr;
    const char* inputSeparator = nullptr;
    const char* encoding = nullptr;
    bool        decimalComma = false;
    bool        byteOrderMark = false;
    bool        excel = false;

    // Lets main refuse these options when there is no --csv. A new CSV format option must be added
    // here too, or it would be silently ignored for a single job.
    bool AnyGiven() const { return separator || inputSeparator || encoding || decimalComma || byteOrderMark || excel; }
};

// Is a the name b (in lower case), in any letter case?
static bool SameName(std::string_view a, const char* b)
{
    // Stops at the first difference or at the end of the shorter name; the names are equal only if
    // both end together. "UTF-8" matches "utf-8", but "utf" stops at i = 3 with '-' still left in
    // b and does not. The cast is needed because tolower is undefined for negative char values.
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return i == a.size() && !b[i];
}

// Separators that no field's own characters can be taken for: a letter,
// digit or blank is in texts, and a point, minus or plus in numbers.
static const char SeparatorsAllowed[] = "!#$%&'()*,/:;<=>?@[\\]^_`{|}~";

static bool IsSeparatorAllowed(unsigned char c)
{
    // The test for 0 is needed because strchr also finds the terminating zero of the list, and
    // ChooseSeparator passes 0 for a text of the wrong length.
    return c == '\t' || (c != 0 && std::strchr(SeparatorsAllowed, c));
}

// The separator an option (name) gives; false, with the reason, for one
// it cannot be.
static bool ChooseSeparator(const char* name, std::string_view given, char& separator, std::string& message)
{
    // Only a text of exactly one byte can be a separator. An empty text, the two characters \t or
    // a non-ASCII character in UTF-8 becomes 0 here and is refused below.
    unsigned char c = given.size() == 1 ? static_cast<unsigned char>(given[0]) : 0;
    if (!IsSeparatorAllowed(c)) {
        message = Filled(Translated("%s takes a tab or one of %s (as %s ';'), not '%s'"),
                         { name, SeparatorsAllowed, name, ShownText(given) });
        return false;
    }
    // Written only on success, so after a refusal the caller's separator is unchanged.
    separator = static_cast<char>(c);
    return true;
}

// The format the options ask for; false, with the reason, for a value it
// cannot take.
static bool ChooseCsvFormat(const CsvFormatOptions& options, CsvFormat& format, std::string& message)
{
    // The --excel settings go in first so that an explicit --separator replaces the semicolon,
    // wherever the two stand on the command line: --excel with --separator=, gives commas, still
    // with decimal commas and a byte order mark.
    if (options.excel) {
        format.separator = ';';
        format.decimalComma = true;
        format.byteOrderMark = true;
    }
    if (options.separator && !ChooseSeparator("--separator", options.separator, format.separator, message))
        return false;
    if (options.inputSeparator
        && !ChooseSeparator("--input-separator", options.inputSeparator, format.inputSeparator, message))
        return false;
    // The switches only turn a setting on. Copying the flag instead would undo what --excel has
    // just set.
    if (options.decimalComma) format.decimalComma = true;
    if (options.byteOrderMark) format.byteOrderMark = true;
    if (options.encoding) {
        std::string_view encoding = options.encoding;
        // Set for either character set, since a given utf-8 must differ from no --encoding at all.
        // For utf-8 fromCp1251 keeps its default.
        format.encodingGiven = true;
        if (SameName(encoding, "cp1251") || SameName(encoding, "windows-1251")) {
            format.fromCp1251 = true;
        } else if (!SameName(encoding, "utf-8") && !SameName(encoding, "utf8")) {
            message = Filled(Translated("unknown encoding '%s' for --encoding; one of: utf-8, cp1251"), { ShownText(encoding) });
            return false;
        }
    }
    return true;
}

// Reads all the options first, then settles the CSV format, loads the lathes, prepares the column
// texts, and only then prints the help, runs a batch or computes one job. A bad argument or format
// value therefore ends the run before any file is opened. Checks of which options go together come
// after the lathes are loaded.
int main(int argc, char** argv)
{
    PrepareStandardStreams();
    // Needed before the option loop, which already calls Translated for its errors.
    PrepareMessages();
    // Every option value kept below is a pointer into these strings, so the vector must stay alive
    // and unchanged until the job or batch is done.
    const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    const int count = static_cast<int>(arguments.size());

    SingleJob job;
    CsvFormatOptions csvOptions;
    const char* csvPath = nullptr;
    const char* lathesPath = nullptr;
    bool wantHelp = false;
    bool anyJobOption = false;
    bool optionsEnded = false;

    // The switches of the CSV format
    const struct { const char* arg; bool* flag; } CsvSwitches[] = {
        { "--decimal-comma", &csvOptions.decimalComma },
        { "--bom",           &csvOptions.byteOrderMark },
        { "--excel",         &csvOptions.excel },
    };

    for (int i = 1; i < count; ++i) {
        std::string_view arg = arguments[i];
        // toch-calc takes no arguments but options.
        if (optionsEnded) return UsageError(Filled(Translated("unexpected argument '%s' after '--'"), { ShownText(arg) }));
        if (arg == "-h" || arg == "--help") {
            // Only noted here, so that the rest of the line is still read: --help --lathes FILE
            // lists the accepted texts after that file is loaded, and a later bad argument is
            // still an error.
            wantHelp = true;
            continue;
        }
        if (arg == "-V" || arg == "--version") {
            std::printf("toch-calc %s\n", TOCH_VERSION);
            // Ends at once, unlike --help: arguments after --version are not looked at, while an
            // error before it has already been reported.
            return ExitOk;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--explain") {
            job.explain = true;
            continue;
        }
        bool* flag = nullptr;
        // The whole argument must match, so "--bom=1" is not taken as a switch and goes on to the
        // name lookup below.
        for (const auto& csvSwitch : CsvSwitches)
            if (arg == csvSwitch.arg) flag = csvSwitch.flag;
        if (flag) {
            if (*flag) return UsageError(Filled(Translated("option '%s' given twice"), { std::string(arg) }));
            *flag = true;
            continue;
        }
        // Catches plain words and single-dash arguments. "-5" is accepted only as the value after
        // an option, where it is consumed before it could get here.
        if (arg.substr(0, 2) != "--") return UsageError(Filled(Translated("unexpected argument '%s'"), { ShownText(arg) }));

        // --name VALUE or --name=VALUE
        std::string_view name = arg.substr(2);
        const char* value = nullptr;
        // Only the first equals sign divides, so --csv=a=b.csv names the file a=b.csv. For
        // --extent=100 the name is "extent=100" with the sign at 6, and the value starts at 2 + 6
        // + 1 = 9, at "100". Pointing into the argument itself keeps the value valid after the
        // loop.
        std::size_t equals = name.find('=');
        if (equals != std::string_view::npos) {
            value = arguments[i].c_str() + 2 + equals + 1;
            name = name.substr(0, equals);
        }
        int column = FindJobOption(name);
        // The place where this option's value is kept, so that job inputs, paths and format
        // options share the checks below. Null means that no option has this name.
        const char** slot = column >= 0        ? &job.values[column]
                          : name == "csv"       ? &csvPath
                          : name == "lathes"    ? &lathesPath
                          : name == "report"    ? &job.reportPath
                          : name == "trace"     ? &job.tracePath
                          : name == "separator" ? &csvOptions.separator
                          : name == "input-separator" ? &csvOptions.inputSeparator
                          : name == "encoding"  ? &csvOptions.encoding
                                                : nullptr;
        if (!slot) return UsageError(Filled(Translated("unknown option '--%s'"), { ShownText(name) }));
        if (!value) {
            if (i + 1 >= count) return UsageError(Filled(Translated("option '--%s' needs a value"), { std::string(name) }));
            // Without this, "--rake --clearance 8" would take "--clearance" as the rake and then
            // stumble over the 8. A bare "--" is refused here as well; a single "-" passes, as the
            // file options need it for the standard streams.
            if (LooksLikeOption(arguments[i + 1]))
                return UsageError(Filled(Translated("option '--%s' needs a value; '%s' after it is an option (a value that "
                                                    "starts with -- goes as --%s=VALUE)"),
                                         { std::string(name), ShownText(arguments[i + 1]), std::string(name) }));
            value = arguments[++i].c_str();
        }
        // A slot that is not null was filled earlier. An empty value fills it too, so "--rake=
        // --rake 10" is a repeat.
        if (*slot) return UsageError(Filled(Translated("option '--%s' given twice"), { std::string(name) }));
        *slot = value;
        anyJobOption = anyJobOption || column >= 0;
    }

    CsvFormat csvFormat;
    std::string formatMessage;
    // Checked even without --csv and before --help is answered, so a bad --encoding is an error in
    // either case.
    if (!ChooseCsvFormat(csvOptions, csvFormat, formatMessage)) return UsageError(formatMessage);

    // A passport file that cannot be read is unreadable input, as a missing one.
    bool lathesRefused = false;
    // Without --lathes the outcome counts as read and nothing is refused, so the checks below need
    // no separate case.
    LathesFileOutcome lathesOutcome = lathesPath ? LoadLathes(lathesPath, lathesRefused) : LathesFileRead;
    if (lathesOutcome == NoLathesFile)
        std::fprintf(stderr, "toch-calc: %s\n",
                     Filled(Translated("cannot open %s: %s"), { ShownText(lathesPath), ErrorText(ENOENT) }).c_str());
    // An unreadable file stops the run, while a file that was read with some lathes refused goes
    // on and only affects the exit status.
    if (lathesOutcome != LathesFileRead) return ExitUsage;
    PrepareJobColumns();
    if (wantHelp) {
        PrintHelp();
        // The help is printed in full even when a lathe was refused; only the status tells the
        // difference.
        return lathesRefused ? ExitRejectedInput : ExitOk;
    }

    // A refused lathe says so in the exit status of a run that went well.
    auto withLathes = [lathesRefused](int code) { return lathesRefused && code == ExitOk ? ExitRejectedInput : code; };
    if (csvPath) {
        // Options that belong to a single job are refused before the CSV file is opened, so no row
        // is computed for a command line that is wrong.
        if (anyJobOption) return UsageError(Translated("--csv takes the jobs from the file; job options do not go with it"));
        if (job.reportPath) return UsageError(Translated("--report writes the report of one job; it does not go with --csv"));
        if (job.tracePath) return UsageError(Translated("--trace writes the trace of one job; it does not go with --csv"));
        bool standardInput = std::strcmp(csvPath, "-") == 0;
        int input = standardInput ? StandardInputDescriptor : OpenInputFile(csvPath);
        // A negative descriptor means the file could not be opened, and errno gives the reason.
        if (input < 0) {
            std::fprintf(stderr, "toch-calc: %s\n",
                         Filled(Translated("cannot open %s: %s"), { ShownText(csvPath), ErrorText(errno) }).c_str());
            return ExitUsage;
        }
        ExitCode code = RunCsvBatch(input, standardInput ? "stdin" : csvPath, job.explain, csvFormat);
        // Only a file opened here is closed; standard input was already open when the program
        // started.
        if (!standardInput) CloseInputFile(input);
        // A refused lathe turns only a status of 0 into 1. If a row failed the final check the
        // status stays 3, and a failed write stays 4.
        return withLathes(code);
    }
    if (csvOptions.AnyGiven())
        return UsageError(Translated("the CSV format options (--separator, --input-separator, --encoding, --decimal-comma, "
                                     "--bom, --excel) go with --csv"));
    // One job option is enough to go on; the inputs left out stay null in job.values.
    if (!anyJobOption) return UsageError(Translated("nothing to calculate: give the job options or --csv FILE"));
    // Each may go to standard output alone, but together they would mix the HTML page with the
    // report in one stream.
    if (job.tracePath && job.reportPath && std::strcmp(job.tracePath, "-") == 0 && std::strcmp(job.reportPath, "-") == 0)
        return UsageError(Translated("--trace - and --report - cannot both go to standard output"));
    return withLathes(RunSingleJob(job));
}
