// JSON schedules: an array of objects, or JSON Lines (one object per line). Each pane's object
// is cut out of the stream on its own and then parsed, so memory holds one pane at a time and
// a broken object costs only its own row. Numbers keep their text, so that the same field
// rules read them as read a CSV cell. The keys of glasscheck's own results that are no inputs
// are passed over, so that its JSON output reads as the schedule it holds.
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>

#include "result_columns.h"
#include "schedule_reader.h"
#include "text_util.h"

namespace {

constexpr std::size_t kMaxElementBytes = 64 * 1024;
constexpr int kNumberOverflow = 406; // nlohmann's id for a number beyond the double range
constexpr int kEndless = -2;         // CutElement: no end within kEndlessRecordBytes

ReadFailure EndlessFailure(std::uint64_t line)
{
    return ReadFailure{"the element on line " + std::to_string(line) + " runs on for more than " +
                       std::to_string(kEndlessRecordBytes >> 20) +
                       " MB: this is not a JSON schedule (binary or endless input?)"};
}

class PaneObjectHandler : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit PaneObjectHandler(RawPane& pane) : pane_(pane) {}

    void Begin()
    {
        depth_ = 0;
        column_.reset();
        sawObject_ = false;
        for (std::string& value : values_)
            value.clear();
    }

    // Called after a successful parse, or after an error, to point the pane at the values.
    void Finish()
    {
        for (int i = 0; i < kColumnCount; ++i)
            pane_.text[i] = values_[i];
        if (!sawObject_ && pane_.problems.empty())
            pane_.problems.push_back("this element is not an object with the pane's columns");
    }

    const std::string& LastErrorToken() const { return errorToken_; }
    std::size_t LastErrorEnd() const { return errorEnd_; }
    int LastErrorId() const { return errorId_; }

    bool null() override { return Value(""); }
    bool boolean(bool value) override { return Value(value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override { return Integer(value); }
    bool number_float(number_float_t, const string_t& text) override { return Value(text); }
    bool string(string_t& value) override { return Value(value); }
    bool binary(binary_t&) override { return Value(""); }

    bool start_object(std::size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        if (depth_ != 1)
            return true;
        column_ = FindColumn(name);
        if (!column_ && IsResultColumn(name))
            return true; // a figure of a results file read back: not an input
        if (!column_) {
            pane_.problems.push_back("unknown key " + QuoteForMessage(name) + "; did you mean \"" +
                                     std::string(Nearest(name)) +
                                     "\"? (glasscheck --list-columns shows them all)");
        } else if (pane_.present[IndexOf(*column_)]) {
            pane_.problems.push_back("the key " + std::string(InfoOf(*column_).name) +
                                     " appears twice");
            column_.reset();
        }
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override
    {
        errorId_ = error.id;
        errorToken_ = token;
        errorEnd_ = position;
        if (error.id != kNumberOverflow) {
            std::string what = error.what();
            // "[json.exception.parse_error.101] parse error at line 1, column 8: …" → the part
            // after the position, which is about the object, not the file.
            const std::size_t colon = what.find(": ");
            if (colon != std::string::npos)
                what = what.substr(colon + 2);
            pane_.problems.push_back("not readable as JSON: " + CleanForOutput(what));
        }
        return false;
    }

private:
    // The column nearest to an unknown key, worked out once for each name: in a schedule of a
    // million objects one misspelt key would otherwise be compared with every column name a
    // million times. Names beyond the first few hundred are worked out each time, so that a
    // file of ever new keys cannot fill memory.
    std::string_view Nearest(const std::string& name)
    {
        constexpr std::size_t kNamesKept = 256;
        if (const auto known = nearest_.find(name); known != nearest_.end())
            return known->second;
        const std::string_view nearest = NearestColumnName(name);
        if (nearest_.size() < kNamesKept)
            nearest_.emplace(name, nearest);
        return nearest;
    }

    template <typename Number> bool Integer(Number value)
    {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value).ptr;
        return Value(std::string_view(text, static_cast<std::size_t>(end - text)));
    }

    bool Value(std::string_view text)
    {
        if (depth_ == 1 && column_) {
            values_[IndexOf(*column_)] = text;
            pane_.present[IndexOf(*column_)] = true;
            column_.reset();
        }
        return true;
    }

    bool Open(bool isObject)
    {
        if (depth_ == 0 && isObject)
            sawObject_ = true;
        if (depth_ == 1 && column_) {
            pane_.problems.push_back("the value of " + std::string(InfoOf(*column_).name) + " is " +
                                     (isObject ? "an object" : "a list") +
                                     ", not a number or a text");
            column_.reset();
        }
        ++depth_;
        return true;
    }

    bool Close()
    {
        --depth_;
        return true;
    }

    RawPane& pane_;
    std::array<std::string, kColumnCount> values_;
    std::optional<Column> column_; // the column of the key just read
    std::unordered_map<std::string, std::string_view> nearest_;
    int depth_ = 0;
    bool sawObject_ = false;
    std::string errorToken_;
    std::size_t errorEnd_ = 0;
    int errorId_ = 0;
};

// Follows a JSON text byte by byte to tell what lies inside its strings.
struct StringTracker {
    bool inString = false;
    bool escaped = false;

    // Takes the next byte; true when it belongs to a string, its quotes included.
    bool Take(char ch)
    {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == '\\')
                escaped = true;
            else if (ch == '"')
                inString = false;
            return true;
        }
        inString = ch == '"';
        return inString;
    }
};

// JSON has an integer -0 that a parser reads as 0, where the field rule refuses the text
// "-0": the element's integer minus zeros become texts, so that both readings agree.
void QuoteMinusZeros(std::string& element)
{
    StringTracker strings;
    for (std::size_t i = 0; i < element.size(); ++i) {
        const char ch = element[i];
        if (strings.Take(ch))
            continue;
        const bool minusZero = ch == '-' && i + 1 < element.size() && element[i + 1] == '0';
        const char after = i + 2 < element.size() ? element[i + 2] : ' ';
        if (minusZero && after != '.' && after != 'e' && after != 'E' &&
            !(after >= '0' && after <= '9')) {
            element.replace(i, 2, "\"-0\"");
            i += 3;
        }
    }
}

// Parses one element into `pane`. A number beyond the double range stops nlohmann's parser;
// it is turned into a text and the element parsed again, so that the field rules judge it
// like any other text. An element with more such numbers than are turned is refused whole:
// a value that is not read never leaves its column to a default.
void ParseElement(std::string element, PaneObjectHandler& handler, RawPane& pane)
{
    constexpr int kNumbersTurned = 64;
    QuoteMinusZeros(element);
    const std::vector<std::string> kept = pane.problems;
    for (int turned = 0;; ++turned) {
        pane.problems = kept;
        pane.present.fill(false);
        handler.Begin();
        const bool parsed = nlohmann::json::sax_parse(element.begin(), element.end(), &handler);
        if (parsed || handler.LastErrorId() != kNumberOverflow)
            return;
        const std::string& token = handler.LastErrorToken();
        const std::size_t end = handler.LastErrorEnd();
        if (turned == kNumbersTurned || end < token.size() ||
            element.compare(end - token.size(), token.size(), token) != 0) {
            pane.problems.push_back("not readable as JSON: more than " +
                                    std::to_string(kNumbersTurned) +
                                    " numbers beyond the range of a double");
            return;
        }
        element.replace(end - token.size(), token.size(), "\"" + token + "\"");
    }
}

struct JsonScanner {
    ByteSource& in;
    std::uint64_t line = 1;

    int Get()
    {
        const int ch = in.Get();
        if (ch == '\n')
            ++line;
        return ch;
    }

    int SkipBlanks()
    {
        int ch = Get();
        while (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r')
            ch = Get();
        return ch;
    }
};

// Cuts the next element of an array out of the stream, from `ch` (its first byte) up to the
// ',' or ']' that ends it, which is returned (or kEnd).
int CutElement(JsonScanner& scanner, int ch, std::string& element, bool& tooLarge)
{
    element.clear();
    tooLarge = false;
    int depth = 0;
    StringTracker strings;
    std::uint64_t scanned = 0;
    for (; ch != ByteSource::kEnd; ch = scanner.Get()) {
        if (++scanned > kEndlessRecordBytes)
            return kEndless;
        if (!strings.Take(static_cast<char>(ch))) {
            if (ch == '{' || ch == '[') {
                ++depth;
            } else if (ch == '}' || ch == ']') {
                if (depth == 0)
                    break;
                --depth;
            } else if (ch == ',' && depth == 0) {
                break;
            }
        }
        if (element.size() < kMaxElementBytes)
            element += static_cast<char>(ch);
        else
            tooLarge = true;
    }
    while (!element.empty() && (element.back() == ' ' || element.back() == '\t' ||
                                element.back() == '\n' || element.back() == '\r'))
        element.pop_back();
    return ch;
}

void EmitElement(const std::string& element, bool tooLarge, PaneObjectHandler& handler,
                 RawPane& pane, const PaneSink& sink)
{
    if (tooLarge)
        pane.problems.push_back("the object is larger than " + std::to_string(kMaxElementBytes) +
                                " bytes");
    else if (element.empty())
        pane.problems.push_back("an empty element (a comma with no pane after it?)");
    else
        ParseElement(element, handler, pane);
    handler.Finish();
    sink(pane);
}

void EmitProblem(const std::string& problem, std::uint64_t line, PaneObjectHandler& handler,
                 RawPane& pane, const PaneSink& sink)
{
    pane.Clear();
    handler.Begin();
    pane.line = line;
    pane.problems.push_back(problem);
    handler.Finish();
    sink(pane);
}

const char* const kCutShort = "the file ends inside the array (no closing ']'): it may have "
                              "been cut short";

ReadReport ReadArray(ByteSource& in, RawPane& pane, const PaneSink& sink)
{
    ReadReport report;
    PaneObjectHandler handler(pane);
    JsonScanner scanner{in};
    if (scanner.SkipBlanks() != '[') {
        report.failure = ReadFailure{
            "not a JSON schedule: it must be an array of objects, [{…}, {…}], or JSON Lines"};
        return report;
    }
    std::string element;
    std::uint64_t elements = 0;
    int ch = scanner.SkipBlanks();
    bool open = ch != ']';
    while (open) {
        if (ch == ByteSource::kEnd) {
            EmitProblem(kCutShort, scanner.line, handler, pane, sink);
            return report;
        }
        pane.Clear();
        handler.Begin();
        pane.line = scanner.line;
        pane.element = ++elements;
        bool tooLarge = false;
        const int end = CutElement(scanner, ch, element, tooLarge);
        if (end == kEndless) {
            report.failure = EndlessFailure(pane.line);
            return report;
        }
        if (end == ByteSource::kEnd)
            pane.problems.push_back(kCutShort);
        EmitElement(element, tooLarge, handler, pane, sink);
        if (end == ByteSource::kEnd)
            return report;
        open = end == ',';
        if (open)
            ch = scanner.SkipBlanks();
    }
    if (scanner.SkipBlanks() != ByteSource::kEnd)
        EmitProblem("text after the closing ']' of the array", scanner.line, handler, pane, sink);
    return report;
}

ReadReport ReadLines(ByteSource& in, RawPane& pane, const PaneSink& sink)
{
    PaneObjectHandler handler(pane);
    std::string element;
    std::uint64_t line = 0;
    for (int ch = in.Get(); ch != ByteSource::kEnd;) {
        ++line;
        element.clear();
        bool tooLarge = false;
        std::uint64_t scanned = 0;
        for (; ch != ByteSource::kEnd && ch != '\n'; ch = in.Get()) {
            if (++scanned > kEndlessRecordBytes)
                return ReadReport{EndlessFailure(line), {}};
            if (element.size() < kMaxElementBytes)
                element += static_cast<char>(ch);
            else
                tooLarge = true;
        }
        if (ch == '\n')
            ch = in.Get();
        if (!element.empty() && element.back() == '\r')
            element.pop_back();
        if (TrimBlanks(element).empty())
            continue;
        pane.Clear();
        handler.Begin();
        pane.line = line;
        EmitElement(element, tooLarge, handler, pane, sink);
    }
    return {};
}

// A zip package (a workbook, whatever its name) begins with a local file header.
bool StartsAsZip(ByteSource& input)
{
    constexpr std::string_view kZipSignature = "PK\x03\x04";
    std::string start;
    while (start.size() < kZipSignature.size() && input.Peek() != ByteSource::kEnd)
        start += static_cast<char>(input.Get());
    input.Unread(start);
    return start == kZipSignature;
}

} // namespace

ReadReport ReadJsonSchedule(ByteSource& input, std::string_view sourceName, ScheduleFormat format,
                            const PaneSink& sink)
{
    input.SkipByteOrderMark();
    RawPane pane;
    pane.source = sourceName;
    ReadReport report = format == ScheduleFormat::JsonArray ? ReadArray(input, pane, sink)
                                                            : ReadLines(input, pane, sink);
    if (!report.failure && !input.ReadError().empty())
        report.failure = ReadFailure{"reading stopped: " + input.ReadError()};
    return report;
}

ScheduleFormat GuessScheduleFormat(std::string_view path, ByteSource& input)
{
    const auto endsWith = [&](std::string_view suffix) {
        return path.size() >= suffix.size() &&
               AsciiLower(path.substr(path.size() - suffix.size())) == suffix;
    };
    if (endsWith(".csv"))
        return ScheduleFormat::Csv;
    if (endsWith(".jsonl") || endsWith(".ndjson"))
        return ScheduleFormat::JsonLines;
    if (endsWith(".xlsx") || StartsAsZip(input))
        return ScheduleFormat::Xlsx;

    // What is looked at is put back whole, the byte-order mark with it, so that the reader
    // skips one mark as it does in a file named on the command line, and no more.
    const std::string mark = input.SkipByteOrderMark() ? "\xEF\xBB\xBF" : "";
    std::string blanks;
    int ch = input.Get();
    // Blanks are looked past only so far: a file of nothing but blanks is no JSON.
    while ((ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') &&
           blanks.size() < kMaxElementBytes) {
        blanks += static_cast<char>(ch);
        ch = input.Get();
    }
    if (ch != ByteSource::kEnd)
        blanks += static_cast<char>(ch);
    input.Unread(mark + blanks);
    if (ch == '{')
        return ScheduleFormat::JsonLines;
    // A .json file that does not open with '[' is still read as JSON, to be told it is not.
    if (ch == '[' || endsWith(".json"))
        return ScheduleFormat::JsonArray;
    return ScheduleFormat::Csv;
}
