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

// What a record is compared by, owning its texts so that it outlives the reader and buffer it came
// from. Expected values are written in the order of these members, so a new member or another
// order changes what each row of the tables below means.
struct ReadRecord {
    std::vector<std::string> fields;
    long                     line;
    bool                     blank;
    std::string              fault;  // empty when none
    std::size_t              faultField;

    // Every member counts, faultField too: a record without a fault must still report field 0 to
    // equal the expected rows.
    bool operator==(const ReadRecord&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadRecord. It puts each field between angle brackets, which keeps an empty field visible: the
// fields a and empty print as <a><>.
static void PrintTo(const ReadRecord& r, std::ostream* out)
{
    *out << "line " << r.line << (r.blank ? " blank" : "") << " [";
    for (const std::string& f : r.fields) *out << "<" << f << ">";
    *out << "]";
    if (!r.fault.empty()) *out << " fault in field " << r.faultField << ": " << r.fault;
}

// Has to match the reader's wording to the letter: the tables expect it, and ReadAll recognises by
// it the records for which the reader had to look ahead to the end of the input.
static const char* const Unclosed = "a quoted field is not closed";

// needed: the bytes the reader must hold at once, when its buffer holds
// the whole input: those of the longest record, line end included, or, for
// a quoted field never closed, all from its record to the input's end.
static std::vector<ReadRecord> ReadAll(const std::string& input, std::size_t capacity, std::size_t* needed = nullptr)
{
    std::vector<ReadRecord> records;
    std::FILE* file = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), file);
    // The reader works on the descriptor and knows nothing of the stdio buffer, so the bytes must
    // be flushed to the file first. Writing has left the shared offset at the end, hence the seek
    // back to the start.
    std::fflush(file);
    int descriptor = fileno(file);
    lseek(descriptor, 0, SEEK_SET);
    CsvReader reader(descriptor, capacity);
    reader.encodingKnown = true;  // bytes as they are: the encoding found has its own test
    CsvRecord record;
    std::size_t start = 0;  // of the record in the input
    while (ReadCsvRecord(reader, record)) {
        // The descriptor's offset tells how far the reader has fetched; taking off the bytes still
        // unread in its buffer gives where the record ended. With 12 bytes fetched and 6 of them
        // unread, the record ended at byte 6.
        std::size_t consumed = static_cast<std::size_t>(lseek(descriptor, 0, SEEK_CUR)) - (reader.end - reader.begin);
        bool leftOpen = record.fault && std::string(record.fault) == Unclosed;
        // A quote left open gives a record of one line, but the reader could know that only after
        // searching the rest of the input for the closing quote. For a, LF, "b,c, LF, d, LF the
        // second record starts at byte 2 of 9, so it needs 7 bytes and not the 5 of its own line.
        std::size_t length = leftOpen ? input.size() - start : consumed - start;
        if (needed) *needed = std::max(*needed, length);
        start = consumed;
        // A null fault becomes an empty text here, as a std::string cannot be made from a null
        // pointer.
        ReadRecord r{ {}, record.line, record.blank, record.fault ? record.fault : "", record.faultField };
        // The fields are views that own nothing, and the reader and the record are gone when this
        // function returns, so each text is copied.
        for (std::string_view field : record.fields) r.fields.emplace_back(field);
        records.push_back(r);
    }
    // A failed read ends the loop just as the end of the input does; this tells them apart.
    EXPECT_EQ(reader.readError, 0);
    std::fclose(file);
    return records;
}

struct ReaderCase {
    const char*             name;
    std::string             input;
    std::vector<ReadRecord> expected;
};

// Compared as text with what the reader reports, so a change of its wording has to be made here
// too.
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
    { "a carriage return inside a field", "x\na\rb,c\nd,e\r\r\n",
      { { { "x" }, 1, false, "", 0 }, { { "a\rb", "c" }, 2, false, "", 0 }, { { "d", "e\r" }, 3, false, "", 0 } } },
    { "a carriage return first makes CR line ends", "a\rb,c\nd,e\r\r\n",
      { { { "a" }, 1, false, "", 0 }, { { "b", "c\nd", "e" }, 2, false, "", 0 }, { { "" }, 3, true, "", 0 },
        { { "\n" }, 4, false, "", 0 } } },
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
    { "a quote left open ends with its line", "a\n\"b,c\nd\n",
      { { { "a" }, 1, false, "", 0 }, { { "b,c" }, 2, false, Unclosed, 0 }, { { "d" }, 3, false, "", 0 } } },
    { "a quote left open after a closed one with a line break", "\"x\ny\",\"open\nmore\nlast",
      { { { "x\ny", "open" }, 1, false, Unclosed, 1 }, { { "more" }, 3, false, "", 0 },
        { { "last" }, 4, false, "", 0 } } },
    { "a quote left open on the last line", "a\n\"b",
      { { { "a" }, 1, false, "", 0 }, { { "b" }, 2, false, Unclosed, 0 } } },
    { "a byte order mark before a quoted field", "\xEF\xBB\xBF\"a\",b\nc\n",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c" }, 2, false, "", 0 } } },
    { "a byte order mark before a blank line", "\xEF\xBB\xBF\n",
      { { { "" }, 1, true, "", 0 } } },
    { "the start of a byte order mark is text", "\xEF\xBB,a\n",
      { { { "\xEF\xBB", "a" }, 1, false, "", 0 } } },
    { "a byte order mark further on is text", "a\n\xEF\xBB\xBF""b\n",
      { { { "a" }, 1, false, "", 0 }, { { "\xEF\xBB\xBF""b" }, 2, false, "", 0 } } },
    { "CR line ends", "a,b\rc,d\r",
      { { { "a", "b" }, 1, false, "", 0 }, { { "c", "d" }, 2, false, "", 0 } } },
    { "CR line ends, the last line without one", "a,b\r\rc,d",
      { { { "a", "b" }, 1, false, "", 0 }, { { "" }, 2, true, "", 0 }, { { "c", "d" }, 3, false, "", 0 } } },
    { "CR line ends with quoted fields", "\"a\rb\",\"c\"\r\"d\"\r",
      { { { "a\rb", "c" }, 1, false, "", 0 }, { { "d" }, 3, false, "", 0 } } },
    { "with CR line ends an LF is text", "a\rb\nc,d\r\ne\r",
      { { { "a" }, 1, false, "", 0 }, { { "b\nc", "d" }, 2, false, "", 0 }, { { "\ne" }, 3, false, "", 0 } } },
    { "CR line ends and a quote left open", "\"a\rb\rc\r",
      { { { "a" }, 1, false, Unclosed, 0 }, { { "b" }, 2, false, "", 0 }, { { "c" }, 3, false, "", 0 } } },
    { "CR LF first: a lone CR later is text", "a\r\nb\rc\n",
      { { { "a" }, 1, false, "", 0 }, { { "b\rc" }, 2, false, "", 0 } } },
    { "a lone CR first, in a quoted field", "\"a\rb\"\nc\r",
      { { { "a\rb" }, 1, false, AfterQuote, 0 } } },
    { "faults keep the line count", "\"x\ny\"z,1\nq\"\nok\n",
      { { { "x\ny" }, 1, false, AfterQuote, 0 }, { { "q" }, 3, false, QuoteInside, 0 },
        { { "ok" }, 4, false, "", 0 } } },
};

// A failing case is shown by its name, not by its raw bytes.
static void PrintTo(const ReaderCase& c, std::ostream* out) { *out << c.name; }

class CsvReaderCase : public testing::TestWithParam<ReaderCase> {};

// The first reading, with a buffer far larger than any input here, checks the records and measures
// the room they need; the others must then give the same. For "plain lines" the input has 12 bytes
// and the longest record 6, so the buffers tried are of 7 to 13 bytes. Since needed is at most the
// size of the input, the loop runs at least once.
TEST_P(CsvReaderCase, GivesTheRecordsWhateverTheBufferSize)
{
    const ReaderCase& c = GetParam();
    std::size_t needed = 0;
    EXPECT_EQ(ReadAll(c.input, 1 << 20, &needed), c.expected);
    // Every buffer with room for what the reader needs and one byte more,
    // which tells whether a line end follows
    for (std::size_t capacity = needed + 1; capacity <= c.input.size() + 1; ++capacity)
        EXPECT_EQ(ReadAll(c.input, capacity), c.expected) << "buffer of " << capacity;
}

// Makes each row of the table a test of its own, so a new row needs no other change.
INSTANTIATE_TEST_SUITE_P(Inputs, CsvReaderCase, testing::ValuesIn(ReaderCases));

// The limit in the text is fixed wording: the same words are expected below from a buffer of 16
// bytes.
static const char* const Overlong = "the record is longer than the reader takes (1 MiB)";
static const char* const OverlongQuote =
    "the record is longer than the reader takes (1 MiB): a quoted field opened on this line is not closed within it";

struct OverlongCase {
    const char*             name;
    std::string             input;
    std::vector<ReadRecord> expected;  // read through a buffer of 16 bytes
};

// A record too long comes back as one fault with no fields, and WholeRecord in place of a field's
// number. An open quote at the point where the buffer is full chooses the second text. In "a long
// quoted field over lines" the closing quote is byte 16, the last that fits, so it cannot yet be
// told from the first of a doubled pair. Likewise 15 letters and a CR fill the buffer, leaving no
// byte to show whether an LF follows. Line numbers go on as if the record had been read.
static const OverlongCase OverlongCases[] = {
    { "a long line", "a,b\n" + std::string(40, 'x') + ",y\nc,d\n",
      { { { "a", "b" }, 1, false, "", 0 }, { {}, 2, false, Overlong, WholeRecord }, { { "c", "d" }, 3, false, "", 0 } } },
    { "a long line after a quoted line break", "\"a\nb\"," + std::string(40, 'x') + "\nc\n",
      { { {}, 1, false, Overlong, WholeRecord }, { { "c" }, 3, false, "", 0 } } },
    { "a long quoted field", "a\n\"" + std::string(40, 'x') + "\"\nc\n",
      { { { "a" }, 1, false, "", 0 }, { {}, 2, false, OverlongQuote, WholeRecord }, { { "c" }, 3, false, "", 0 } } },
    { "a quote left open on a long line", "a\n\"" + std::string(40, 'x') + "\nc\n",
      { { { "a" }, 1, false, "", 0 }, { {}, 2, false, OverlongQuote, WholeRecord }, { { "c" }, 3, false, "", 0 } } },
    // The lines after the one the quote opened on are read again.
    { "a long quoted field over lines", "\"a\nb," + std::string(10, 'x') + "\"\nc\n",
      { { {}, 1, false, OverlongQuote, WholeRecord }, { { "b", std::string(10, 'x') }, 2, false, QuoteInside, 1 },
        { { "c" }, 3, false, "", 0 } } },
    { "a long first line with CR line ends", std::string(40, 'x') + "\ra\r",
      { { {}, 1, false, Overlong, WholeRecord }, { { "a" }, 2, false, "", 0 } } },
    { "a long first line ending in the buffer's last byte", std::string(15, 'x') + "\rab\r",
      { { {}, 1, false, Overlong, WholeRecord }, { { "ab" }, 2, false, "", 0 } } },
    { "a long last line", "a\n" + std::string(40, 'x'),
      { { { "a" }, 1, false, "", 0 }, { {}, 2, false, Overlong, WholeRecord } } },
};

static void PrintTo(const OverlongCase& c, std::ostream* out) { *out << c.name; }

class CsvReaderOverlong : public testing::TestWithParam<OverlongCase> {};

// The size of 16 is part of the cases: the lengths of their inputs are chosen against it, so
// another size needs other inputs.
TEST_P(CsvReaderOverlong, IsOneFaultAndTheReadingGoesOnAfterItsLine)
{
    EXPECT_EQ(ReadAll(GetParam().input, 16), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Records, CsvReaderOverlong, testing::ValuesIn(OverlongCases));

TEST(CsvReader, ReadErrorIsTold)
{
    // A directory can be opened for reading, but read() on it fails with EISDIR, which gives a
    // read error without any special device.
    int folder = open(testing::TempDir().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    CsvReader reader(folder);
    CsvRecord record;
    // The result is false for a failure as for the end of the input, so a caller has to look at
    // readError to know which it was.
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
    // The few bytes fit in the pipe's own buffer, so write returns at once and one thread can play
    // both ends.
    ASSERT_EQ(write(pipeEnds[1], "a,b\n", 4), 4);
    CsvReader reader(pipeEnds[0]);
    int waits = 0;
    // The hook has to leave something to read or close the pipe, else the read after it would
    // block for good. It does both: the line serves the second record, and the closed end lets the
    // third call see the end of the input.
    reader.beforeWaiting = [&] {
        ++waits;
        EXPECT_EQ(write(pipeEnds[1], "c,d\n", 4), 4);
        close(pipeEnds[1]);
    };
    CsvRecord record;
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    EXPECT_EQ(waits, 0) << "the first line was there";
    EXPECT_EQ(record.fields, (std::vector<std::string_view>{ "a", "b" }));
    // The pipe is empty but still open here, so a plain read would block: this is the moment for
    // the hook.
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    EXPECT_EQ(waits, 1);
    EXPECT_EQ(record.fields, (std::vector<std::string_view>{ "c", "d" }));
    // The writing end is closed, so this read finds the end of the input at once. A run of the
    // hook here would raise waits to 2 and show in the last check on it.
    EXPECT_FALSE(ReadCsvRecord(reader, record));
    EXPECT_EQ(reader.readError, 0);
    close(pipeEnds[0]);

    std::vector<ReadRecord> fromFile;
    std::FILE* file = std::tmpfile();
    std::fputs("a,b\nc,d\n", file);
    std::fflush(file);
    lseek(fileno(file), 0, SEEK_SET);
    // Four bytes hold one of the two lines, so the reader has to go back to the file for the
    // second, which gives the hook a chance to run.
    CsvReader fileReader(fileno(file), 4);  // a line at a time
    fileReader.beforeWaiting = [&] { ++waits; };
    while (ReadCsvRecord(fileReader, record)) {}
    // The count goes on from the pipe, so 1 means that the file added nothing.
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
    // The lead line takes lead + 1 bytes, so the first 24 bytes of the input end 23 - lead bytes
    // into rows: after 23 bytes with no lead, before the first one with a lead of 23. On the way
    // the edge falls between the two quotes of the doubled pair (lead 17) and between CR and LF
    // (lead 11). The input has at least 29 bytes, so it does not fit the buffer at any lead.
    for (std::size_t lead = 0; lead < 24; ++lead) {
        std::string input = std::string(lead, 'p') + "\n" + rows;
        std::vector<ReadRecord> records = ReadAll(input, 24);
        // Stops the test on a wrong count, as the loop below indexes the records by it.
        ASSERT_EQ(records.size(), 4u) << "lead " << lead;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ReadRecord shifted = expected[i];
            shifted.line += 1;
            EXPECT_EQ(records[i + 1], shifted) << "lead " << lead;
        }
    }
}

// The first record with a byte outside ASCII tells the encoding: UTF-8
// when its bytes are, else Windows-1251, from that record on; a byte
// order mark says UTF-8 before any.
TEST(CsvReader, FindsTheEncodingFromTheFirstRecordOutsideAscii)
{
    // C2 E0 EB is not UTF-8, since E0 cannot follow C2, so the first case settles on Windows-1251
    // and even D0 92, a good UTF-8 letter, is then read as two characters. In the second case D0
    // 92 comes first and settles UTF-8; the later C2 E0 EB is then handed over byte for byte.
    // Plain ASCII settles nothing, and the flag stays false.
    const struct {
        const char*              input;
        std::vector<std::string> fields;  // of every record, one each
        bool                     cp1251;
    } cases[] = {
        { "a\n\xC2\xE0\xEB\n\xD0\x92\n", { "a", "Вал", "Р’" }, true },
        { "a\n\xD0\x92\n\xC2\xE0\xEB\n", { "a", "В", "\xC2\xE0\xEB" }, false },
        { "\xEF\xBB\xBF" "a\n\xC2\xE0\xEB\n", { "a", "\xC2\xE0\xEB" }, false },
        { "a\nb\n", { "a", "b" }, false },
    };
    for (const auto& c : cases) {
        std::FILE* file = std::tmpfile();
        std::fputs(c.input, file);
        std::fflush(file);
        lseek(fileno(file), 0, SEEK_SET);
        // Unlike in ReadAll, encodingKnown is left as the reader sets it, so that the search for
        // the encoding takes place.
        CsvReader reader(fileno(file));
        CsvRecord record;
        std::vector<std::string> fields;
        while (ReadCsvRecord(reader, record)) fields.emplace_back(record.fields.at(0));
        EXPECT_EQ(fields, c.fields) << c.input;
        EXPECT_EQ(reader.foundCp1251, c.cp1251) << c.input;
        std::fclose(file);
    }
}

// The header read again with another separator, and the records after it
TEST(CsvReader, ReadsARecordAgainWithAnotherSeparator)
{
    std::FILE* file = std::tmpfile();
    std::fputs("\xEF\xBB\xBF\"a\";\"b,c\"\n1;2\n", file);
    std::fflush(file);
    lseek(fileno(file), 0, SEEK_SET);
    CsvReader reader(fileno(file), 16);  // the header moved to the front on the way
    CsvRecord record;
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    // Read with commas, the semicolon after "a" is a character after a closing quote.
    EXPECT_NE(record.fault, nullptr);
    // Works on the bytes of the record just read and takes none from the input: the line stays 1,
    // the fault is cleared and the next read gives the second line.
    RereadCsvRecord(reader, record, ';');
    EXPECT_EQ(record.fault, nullptr);
    EXPECT_EQ(std::vector<std::string_view>(record.fields), (std::vector<std::string_view>{ "a", "b,c" }));
    // The bytes are those of the record with its line end, without the byte order mark in front.
    EXPECT_EQ(LastRecordBytes(reader), "\"a\";\"b,c\"\n");
    EXPECT_EQ(record.line, 1);
    // No separator is given here, yet 1;2 has to come apart: the one from the second reading stays
    // in force for the records that follow.
    ASSERT_TRUE(ReadCsvRecord(reader, record));
    EXPECT_EQ(std::vector<std::string_view>(record.fields), (std::vector<std::string_view>{ "1", "2" }));
    EXPECT_EQ(record.line, 2);
    std::fclose(file);
}
