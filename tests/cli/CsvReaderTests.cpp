// The streaming CSV reader on its own: every record of an input, read
// through buffers small enough that records straddle their edges, must be
// what the same input gives through a buffer that holds it whole.
#include "CsvReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

struct ReadRecord {
    std::vector<std::string> fields;
    long                     line;
    bool                     blank;
    std::string              fault;  // empty when none
    std::size_t              faultField;

    bool operator==(const ReadRecord&) const = default;
};

static void PrintTo(const ReadRecord& r, std::ostream* out)
{
    *out << "line " << r.line << (r.blank ? " blank" : "") << " [";
    for (const std::string& f : r.fields) *out << "<" << f << ">";
    *out << "]";
    if (!r.fault.empty()) *out << " fault in field " << r.faultField << ": " << r.fault;
}

// longest: the bytes of the longest record, line end included, when the
// buffer holds the whole input
static std::vector<ReadRecord> ReadAll(const std::string& input, std::size_t capacity, std::size_t* longest = nullptr)
{
    std::vector<ReadRecord> records;
    std::FILE* file = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), file);
    std::fflush(file);
    int descriptor = fileno(file);
    lseek(descriptor, 0, SEEK_SET);
    CsvReader reader(descriptor, capacity);
    CsvRecord record;
    std::size_t start = 0;  // of the record in the input
    while (ReadCsvRecord(reader, record)) {
        std::size_t consumed = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_CUR)) - (reader.end - reader.begin);
        if (longest) *longest = std::max(*longest, consumed - start);
        start = consumed;
        ReadRecord r{ {}, record.line, record.blank, record.fault ? record.fault : "", record.faultField };
        for (std::string_view field : record.fields) r.fields.emplace_back(field);
        records.push_back(r);
    }
    EXPECT_EQ(reader.readError, 0);
    std::fclose(file);
    return records;
}

struct ReaderCase {
    const char*             name;
    std::string             input;
    std::vector<ReadRecord> expected;
};

static const char* const Unclosed = "a quoted field is not closed";
static const char* const AfterQuote = "characters follow the closing quote of a field";
static const char* const QuoteInside = "a quote stands inside a field that does not start with one";

static const ReaderCase ReaderCases[] = {
    { "plain lines", "a,b,c\nd,e,f\n",
      { { { "a", "b", "c" }, 1, false, "", 0 }, { { "d", "e", "f" }, 2, false, "", 0 } } },
    { "last line without a line end", "a,b\nc,d",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c", "d" }, 2, false, "", 0 } } },
    { "CR LF line ends", "a,b\r\nc,d\r\n",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c", "d" }, 2, false, "", 0 } } },
    { "CR LF, the last line without one", "a,b\r\nc,d",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c", "d" }, 2, false, "", 0 } } },
    { "a carriage return ends the input", "a,b\r\nc,d\r",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c", "d" }, 2, false, "", 0 } } },
    { "a carriage return inside a field", "a\rb,c\nd,e\r\r\n",
      { { { "a\rb", "c" }, 1, false, "", 0 }, { { "d", "e\r" }, 2, false, "", 0 } } },
    { "empty fields", ",,\n,\n",
      { { { "", "", "" }, 1, false, "", 0 }, { { "", "" }, 2, false, "", 0 } } },
    { "blank lines", "a\n\n\r\nb\n",
      { { { "a" }, 1, false, "", 0 }, { { "" }, 2, true, "", 0 }, { { "" }, 3, true, "", 0 },
        { { "b" }, 4, false, "", 0 } } },
    { "quoted fields", "\"a,b\",\"\",c\r\n\"x\"\n",
      { { { "a,b", "", "c" }, 1, false, "", 0 }, { { "x" }, 2, false, "", 0 } } },
    { "doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\"\n",
      { { { "say \"hi\"", "\"" }, 1, false, "", 0 } } },
    { "line breaks inside quotes", "\"one\ntwo\",\"three\r\nfour\"\nnext\n",
      { { { "one\ntwo", "three\r\nfour" }, 1, false, "", 0 }, { { "next" }, 4, false, "", 0 } } },
    { "quoted last field, no line end", "a,\"b\"",
      { { { "a", "b" }, 1, false, "", 0 } } },
    { "quoted last field, CR at the end", "a,\"b\"\r",
      { { { "a", "b" }, 1, false, "", 0 } } },
    { "an empty quoted line is not blank", "\"\"\n",
      { { { "" }, 1, false, "", 0 } } },
    { "characters after a closing quote", "a,\"b\"c,d\ne\n",
      { { { "a", "b" }, 1, false, AfterQuote, 1 }, { { "e" }, 2, false, "", 0 } } },
    { "a quote inside a field", "a,b\"c,d\ne\n",
      { { { "a", "b" }, 1, false, QuoteInside, 1 }, { { "e" }, 2, false, "", 0 } } },
    { "a quote left open", "a\n\"b,c\nd\n",
      { { { "a" }, 1, false, "", 0 }, { { "b,c\nd\n" }, 2, false, Unclosed, 0 } } },
    { "faults keep the line count", "\"x\ny\"z,1\nq\"\nok\n",
      { { { "x\ny" }, 1, false, AfterQuote, 0 }, { { "q" }, 3, false, QuoteInside, 0 },
        { { "ok" }, 4, false, "", 0 } } },
};

static void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class CsvReaderCase : public testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderCase, GivesTheRecordsWhateverTheBufferSize)
{
    const ReaderCase& c = GetParam();
    std::size_t longest = 0;
    EXPECT_EQ(ReadAll(c.input, 1 << 20, &longest), c.expected);
    // Every buffer with room for the longest record and one byte more, which
    // tells whether a line end follows
    for (std::size_t capacity = longest + 1; capacity <= c.input.size() + 1; ++capacity)
        EXPECT_EQ(ReadAll(c.input, capacity), c.expected) << "buffer of " << capacity;
}

INSTANTIATE_TEST_SUITE_P(Inputs, CsvReaderCase, testing::ValuesIn(ReaderCases));

TEST(CsvReader, RecordLongerThanTheBufferIsSkippedToItsLineEnd)
{
    std::vector<ReadRecord> records = ReadAll("a,b\n" + std::string(40, 'x') + ",y\nc,d\n", 16);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{ "a", "b" }));
    EXPECT_EQ(records[1].line, 2);
    EXPECT_NE(records[1].fault.find("longer than the reader takes"), std::string::npos);
    EXPECT_EQ(records[2], (ReadRecord{ { "c", "d" }, 3, false, "", 0 }));
}

TEST(CsvReader, ReadErrorIsTold)
{
    int folder = open(testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    CsvReader reader(folder);
    CsvRecord record;
    EXPECT_FALSE(ReadCsvRecord(reader, record));
    EXPECT_EQ(reader.readError, EISDIR);
    close(folder);
}

// The hook runs when the reader would wait: here it writes the next line
// and ends the input, as a program answering toch-calc would.
TEST(CsvReader, BeforeWaitingRunsOnlyWhenTheInputMakesItWait)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    ASSERT_EQ(write(pipeEnds[1], "a,b\n", 4), 4);
    CsvReader reader(pipeEnds[0]);
    int waits = 0;
    reader.beforeWaiting = [&] {
        ++waits;
        EXPECT_EQ(write(pipeEnds[1], "c,d\n", 4), 4);
        close(pipeEnds[1]);
    };
    CsvRecord record;
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    EXPECT_EQ(waits, 0) << "the first line was there";
    EXPECT_EQ(record.fields, (std::vector<std::string_view>{ "a", "b" }));
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(record.fields, (std::vector<std::string_view>{ "c", "d" }));
    EXPECT_FALSE(ReadCsvRecord(reader, record));
    EXPECT_EQ(reader.readError, 0);
    close(pipeEnds[0]);

    std::vector<ReadRecord> fromFile;
    std::FILE* file = std::tmpfile();
    std::fputs("a,b\nc,d\n", file);
    std::fflush(file);
    lseek(fileno(file), 0, SEEK_SET);
    CsvReader fileReader(fileno(file), 4);  // a line at a time
    fileReader.beforeWaiting = [&] { ++waits; };
    while (ReadCsvRecord(fileReader, record)) {}
    EXPECT_EQ(waits, 1) << "a file never makes the reader wait";
    std::fclose(file);
}

TEST(CsvReader, RecordsStraddlingTheBufferEdgeInEveryPlace)
{
    // Rows of every mix, cut at every offset of a small buffer
    const std::string rows = "ab,\"c\"\"d\",e\r\n\"x\ny\",z\nlast,\"\"";
    const std::vector<ReadRecord> expected = {
        { { "ab", "c\"d", "e" }, 1, false, "", 0 },
        { { "x\ny", "z" }, 2, false, "", 0 },
        { { "last", "" }, 4, false, "", 0 },
    };
    for (std::size_t lead = 0; lead < 24; ++lead) {
        std::string input = std::string(lead, 'p') + "\n" + rows;
        std::vector<ReadRecord> records = ReadAll(input, 24);
        ASSERT_EQ(records.size(), 4u) << "lead " << lead;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ReadRecord shifted = expected[i];
            shifted.line += 1;
            EXPECT_EQ(records[i + 1], shifted) << "lead " << lead;
        }
    }
}
