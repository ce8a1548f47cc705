/*
 * Fills an XlsxSharedStrings table by parsing its XML part. SharedStringsReader, a friend of the
 * table, appends each string's text to the shared buffer and records where that string ends. Read
 * clears the table first, so a repeated read starts empty.
 */
#include "xlsx_shared_strings.h"

#include <algorithm>

#include "xml_stream.h"

// Each <si> is one string: the text of its <t> elements, directly or in rich-text runs <r>,
// without the phonetic guides <rPh> that East Asian workbooks add.
class SharedStringsReader : public XmlHandler {
public:
    explicit SharedStringsReader(XlsxSharedStrings& table) : table_(table) {}

    void StartElement(std::string_view name, const char**) override
    {
        if (name == "si") {
            inString_ = true;
            // Marks where this string begins in text_, so its length can be measured as pieces of
            // text arrive.
            start_ = table_.text_.size();
        } else if (name == "rPh") {
            inPhonetic_ = true;
        } else if (name == "t") {
            inText_ = inString_ && !inPhonetic_;
        }
    }
    void EndElement(std::string_view name) override
    {
        if (name == "si") {
            // An <si> with no text still gets an end, so indices stay aligned with the workbook's.
            table_.ends_.push_back(table_.text_.size());
            inString_ = false;
        } else if (name == "rPh") {
            inPhonetic_ = false;
        } else if (name == "t") {
            inText_ = false;
        }
    }
    void Text(std::string_view text) override
    {
        if (!inText_)
            return;
        // Each string keeps at most kMaxStringBytes + 1 bytes: with 65530 kept, a 20-byte piece
        // adds 7, and later pieces add nothing.
        const std::size_t kept = XlsxSharedStrings::kMaxStringBytes + 1;
        const std::size_t length = table_.text_.size() - start_;
        table_.text_.append(text.substr(0, kept - std::min(length, kept)));
        // Going past the table's bound stops the parse with a message that gives the bound in MB.
        if (table_.text_.size() > XlsxSharedStrings::kMaxTotalBytes)
            Stop("its shared strings take more than " +
                 std::to_string(XlsxSharedStrings::kMaxTotalBytes >> 20) + " MB");
    }

private:
    XlsxSharedStrings& table_;
    bool inString_ = false;
    bool inPhonetic_ = false;
    bool inText_ = false;
    std::size_t start_ = 0;
};

bool XlsxSharedStrings::Read(const XlsxArchive& archive, const std::string& part,
                             std::string& error)
{
    text_.clear();
    ends_.clear();
    SharedStringsReader reader(*this);
    return ParseXmlPart(archive, part, reader, error);
}
