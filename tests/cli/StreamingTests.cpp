// A program that writes a job to toch-calc and waits for its answer gets
// it at once: the output is flushed whenever toch-calc would wait for input.
#include "CsvText.h"
#include "RunTochCalc.h"

#include <gtest/gtest.h>

// Long enough for a loaded machine; the answer comes in milliseconds.
const int AnswerDeadlineSeconds = 60;

static std::string RowOf(const CsvJob& job)
{
    std::string csv = CsvOf({ job });
    return csv.substr(csv.find('\n') + 1);
}

struct StreamingCase {
    const char*              name;
    std::vector<std::string> args;
};

static const StreamingCase StreamingCases[] = {
    { "results", { "--csv", "-" } },
    { "results and working values", { "--csv", "-", "--explain" } },
};

TEST(CsvStreaming, EachRowIsAnsweredBeforeTheNextIsWritten)
{
    for (const StreamingCase& c : StreamingCases) {
        TochCalcSession session = StartTochCalc(c.args);
        WriteToTochCalc(session, CsvOf({ ThroughTurningJob() }));
        std::optional<std::string> header = ReadLineFromTochCalc(session, AnswerDeadlineSeconds);
        std::optional<std::string> first = ReadLineFromTochCalc(session, AnswerDeadlineSeconds);
        ASSERT_TRUE(header && first) << c.name << ": no answer while the input stays open";
        EXPECT_EQ(header->rfind("cutterType,", 0), 0u) << c.name;
        EXPECT_NE(first->find(",175.857,"), std::string::npos) << c.name << ": " << *first;

        // A rejected row is answered on standard error; the next good one still comes.
        WriteToTochCalc(session, RowOf(With(ThroughTurningJob(), { { "rakeAngle", "x" } })));
        WriteToTochCalc(session, RowOf(With(ThroughTurningJob(), { { "extent", "50" } })));
        std::optional<std::string> second = ReadLineFromTochCalc(session, AnswerDeadlineSeconds);
        ASSERT_TRUE(second) << c.name;
        EXPECT_NE(second->find(",50,"), std::string::npos) << c.name << ": " << *second;
        EXPECT_EQ(FinishTochCalc(session), 1) << c.name;
    }
}
