// The CSV reader on its own: RFC 4180 records, line numbers, broken records and where the
// reading goes on after them, whatever the size of the chunks the bytes arrive in; and how much
// of a file its byte source has handed on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "csv_reader.h"

namespace {

struct Record {
    std::uint64_t line;
    std::vector<std::string> fields;
    bool broken;
    bool operator==(const Record&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Record& r)
{
    out << "line " << r.line << (r.broken ? " broken" : "") << ":";
    for (const std::string& field : r.fields)
        out << " [" << field << "]";
    return out;
}

std::vector<Record> ReadAll(const std::string& bytes, std::size_t chunk)
{
    const auto source = ByteSource::FromMemory(bytes, chunk);
    CsvReader reader(*source);
    CsvRecord record;
    std::vector<Record> records;
    while (reader.Next(record))
        records.push_back(
            {record.line, {record.fields.begin(), record.fields.end()}, !record.problem.empty()});
    return records;
}

struct ReaderCase {
    const char* name;
    std::string bytes;
    std::vector<Record> expected;
};

const ReaderCase kCases[] = {
    {"plain_lf", "a,b\n1,2\n", {{1, {"a", "b"}, false}, {2, {"1", "2"}, false}}},
    {"crlf_and_no_final_break", "a,b\r\n1,2", {{1, {"a", "b"}, false}, {2, {"1", "2"}, false}}},
    {"lone_cr_ends_a_line", "a\rb\r", {{1, {"a"}, false}, {2, {"b"}, false}}},
    {"empty_fields_count", ",\n,,x\n", {{1, {"", ""}, false}, {2, {"", "", "x"}, false}}},
    {"blank_lines_are_skipped_but_counted", "a\n\n\r\nb\n", {{1, {"a"}, false}, {4, {"b"}, false}}},
    {"quoted_comma_quote_and_break",
     "\"a,1\",\"say \"\"hi\"\"\",\"x\r\ny\"\nnext\n",
     {{1, {"a,1", "say \"hi\"", "x\r\ny"}, false}, {3, {"next"}, false}}},
    {"empty_quoted_field", "\"\",x\n", {{1, {"", "x"}, false}}},
    {"quote_inside_plain_field", "ab\"c,d\ne\n", {{1, {"ab\"c", "d"}, true}, {2, {"e"}, false}}},
    {"text_after_closing_quote", "\"ab\"c,d\ne\n", {{1, {"abc", "d"}, true}, {2, {"e"}, false}}},
    {"unclosed_quote_ends_with_its_line",
     "id,a\n\"B,1500\nC,1500\nD,\"\"\n",
     {{1, {"id", "a"}, false},
      {2, {"B,1500"}, true},
      {3, {"C", "1500"}, false},
      {4, {"D", ""}, false}}},
    {"unclosed_quote_on_the_last_line", "a\n\"b", {{1, {"a"}, false}, {2, {"b"}, true}}},
    {"unclosed_quote_after_a_closed_multiline_field",
     "\"x\ny\",\"open\nz\n",
     {{1, {"x\ny", "open"}, true}, {3, {"z"}, false}}},
    {"separator_first_and_last", ",a,\n,\n", {{1, {"", "a", ""}, false}, {2, {"", ""}, false}}},
    {"quote_late_in_a_line", "a,b,\"c\"\nd\n", {{1, {"a", "b", "c"}, false}, {2, {"d"}, false}}},
    {"lone_cr_late_in_a_line", "a,b\rc,d\n", {{1, {"a", "b"}, false}, {2, {"c", "d"}, false}}},
    {"crlf_late_in_a_line", "a,b\r\nc\n", {{1, {"a", "b"}, false}, {2, {"c"}, false}}},
};

void PrintTo(const ReaderCase& c, std::ostream* out)
{
    *out << c.name;
}

class CsvReaderCases : public testing::TestWithParam<ReaderCase> {};

TEST_P(CsvReaderCases, ReadsTheRecordsInAnyChunkSize)
{
    const ReaderCase& c = GetParam();
    for (const std::size_t chunk :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{1} << 16})
        EXPECT_EQ(ReadAll(c.bytes, chunk), c.expected) << "chunk " << chunk;
}

INSTANTIATE_TEST_SUITE_P(Rfc4180, CsvReaderCases, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(CsvReader, ReportsAnOverlongRowAndGoesOn)
{
    const std::string longField(CsvReader::kMaxRecordBytes + 10, 'x');
    const std::vector<Record> records = ReadAll("a\n" + longField + ",1\nb\n", 4096);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[1].broken);
    EXPECT_EQ(records[1].line, 2u);
    EXPECT_EQ(records[2], (Record{3, {"b"}, false}));
}

// A line of plain fields that arrives whole is split in one piece, one that does not (or holds
// a quote or a carriage return) byte by byte: both must give the same records. Chunks of one
// byte never hold a whole line; a chunk of a megabyte always does.
std::vector<Record> ReadPiecemealAndWhole(const std::string& bytes)
{
    const std::vector<Record> piecemeal = ReadAll(bytes, 1);
    EXPECT_EQ(ReadAll(bytes, std::size_t{1} << 20), piecemeal);
    return piecemeal;
}

TEST(CsvReader, RowsAtTheLengthLimitReadTheSameWholeOrPiecemeal)
{
    const std::size_t limit = CsvReader::kMaxRecordBytes;
    struct LimitCase {
        const char* name;
        std::string line;
        bool broken;
    };
    const LimitCase cases[] = {
        {"AtTheLimit", std::string(limit - 2, 'x') + ",1", false},
        {"OneOver", std::string(limit - 1, 'x') + ",1", true},
        // The empty last field is never measured: a byte over still reads.
        {"OneOverEndingInASeparator", std::string(limit, 'x') + ",", false},
        {"TwoOverEndingInASeparator", std::string(limit + 1, 'x') + ",", true},
    };
    for (const LimitCase& c : cases) {
        const std::vector<Record> records = ReadPiecemealAndWhole("a\n" + c.line + "\nb\n");
        ASSERT_EQ(records.size(), 3u) << c.name;
        EXPECT_EQ(records[1].broken, c.broken) << c.name;
        EXPECT_EQ(records[2], (Record{3, {"b"}, false})) << c.name;
    }
}

TEST(CsvReader, GeneratedRowsReadTheSameWholeOrPiecemeal)
{
    // Short lines from a few bytes, the separators and quotes among them, by a fixed generator.
    const char kBytes[] = {'a', 'b', ' ', ',', ',', '"', '\r', '\n', '\n', '\n'};
    std::uint32_t state = 12345;
    std::string bytes;
    for (int i = 0; i < 20000; ++i) {
        state = state * 1103515245u + 12345u;
        bytes += kBytes[(state >> 16) % sizeof kBytes];
    }
    EXPECT_GT(ReadPiecemealAndWhole(bytes).size(), 1000u);
}

TEST(CsvReader, AQuoteOpenPastTheLimitIsReadAgainFromItsNextLine)
{
    std::string bytes = "\"open\n";
    for (int i = 0; i < 20000; ++i)
        bytes += "row" + std::to_string(i) + "\n";
    const std::vector<Record> records = ReadAll(bytes, 1000);
    ASSERT_EQ(records.size(), 20001u);
    EXPECT_TRUE(records[0].broken);
    EXPECT_EQ(records[1], (Record{2, {"row0"}, false}));
    EXPECT_EQ(records[20000], (Record{20001, {"row19999"}, false}));
}

// Only a record whose quoted field runs over lines says where that quote opened: the messages
// about a broken row name it.
TEST(CsvReader, AQuoteOverLinesIsToldOnlyForItsOwnRecord)
{
    const auto source = ByteSource::FromMemory("a,\"x\ny\"\nb,c\n", 4);
    CsvReader reader(*source);
    CsvRecord record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.quoteOpenedOn, 1u);
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.line, 3u);
    EXPECT_EQ(record.quoteOpenedOn, 0u);
}

// A record cut short at a quote that never closes ends on the quote's line, also when a quote
// over lines before it in the record closed: the message then names the lines that quote took.
TEST(CsvReader, ARecordCutAtAnUnclosedQuoteEndsOnTheQuotesLine)
{
    for (const std::string_view text : {"a\n\"x\ny\",\"z\nb\n", "a\n\"x\ny\",\"z"}) {
        const auto source = ByteSource::FromMemory(text, 4);
        CsvReader reader(*source);
        CsvRecord record;
        ASSERT_TRUE(reader.Next(record));
        ASSERT_TRUE(reader.Next(record));
        EXPECT_EQ(record.line, 2u);
        EXPECT_EQ(record.quoteOpenedOn, 2u);
        EXPECT_EQ(record.lastLine, 3u) << text;
        EXPECT_FALSE(record.problem.empty());
    }
}

// Taken, not fetched: the file is read in large chunks, and a schedule of a few chunks would
// otherwise stand at 100 % from its first rows to its last.
TEST(ByteSource, TellsHowMuchOfAFileIsTaken)
{
    char path[] = "/tmp/byte-source-test-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    const std::string bytes(200000, 'x');
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    close(fd);
    std::string error;
    const auto source = ByteSource::Open(path, error);
    ASSERT_TRUE(source) << error;
    EXPECT_EQ(source->PercentRead(), 0);
    for (int i = 0; i < 100000; ++i)
        source->Get();
    EXPECT_EQ(source->PercentRead(), 50);
    source->Unread("xx"); // put back: waiting to be taken again
    EXPECT_EQ(source->PercentRead(), 49);
    while (source->Get() != ByteSource::kEnd) {
    }
    EXPECT_EQ(source->PercentRead(), 100);
    std::remove(path);

    // Bytes whose end is not known beforehand have no share to tell.
    EXPECT_EQ(ByteSource::FromMemory(bytes, 4096)->PercentRead(), std::nullopt);
}

} // namespace
