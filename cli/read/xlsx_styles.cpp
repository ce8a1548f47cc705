#include "xlsx_styles.h"

#include <map>

#include "text_util.h"
#include "xml_stream.h"

namespace {

// Built-in formats that show dates and times: 14-22 and 45-47 everywhere, 27-36 and 50-58 in
// Chinese, Japanese and Korean Excel (年月日, 时分 and the like).
bool IsBuiltInDateFormat(long id)
{
    return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) ||
           (id >= 50 && id <= 58);
}

// [h], [mm], [ss]: elapsed time. Other brackets hold a colour, a condition or a locale.
bool IsElapsedTime(std::string_view bracket)
{
    const std::string lower = AsciiLower(bracket);
    return !lower.empty() && lower.find_first_not_of(lower[0]) == std::string::npos &&
           (lower[0] == 'h' || lower[0] == 'm' || lower[0] == 's');
}

long ParseId(std::string_view text)
{
    long id = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9' || id > 1'000'000)
            return -1;
        id = id * 10 + (ch - '0');
    }
    return text.empty() ? -1 : id;
}

// <numFmts> defines format codes by id; <cellXfs> lists the cell styles, each with a format id.
// Other lists (<cellStyleXfs>, the <numFmt> of differential styles) are not cell styles.
class StylesReader : public XmlHandler {
public:
    std::map<long, bool> customIsDate;
    std::vector<long> formatOfStyle;

    void StartElement(std::string_view name, const char** attributes) override
    {
        ++depth_;
        if (name == "numFmts" || name == "cellXfs")
            list_ = {std::string(name), depth_};
        else if (depth_ == list_.depth + 1 && list_.name == "numFmts" && name == "numFmt")
            customIsDate[ParseId(XmlAttribute(attributes, "numFmtId"))] =
                IsDateFormat(XmlAttribute(attributes, "formatCode"));
        else if (depth_ == list_.depth + 1 && list_.name == "cellXfs" && name == "xf")
            formatOfStyle.push_back(ParseId(XmlAttribute(attributes, "numFmtId")));
    }
    void EndElement(std::string_view) override
    {
        if (depth_ == list_.depth)
            list_ = {};
        --depth_;
    }
    void Text(std::string_view) override {}

private:
    struct List {
        std::string name;
        int depth = -1;
    };
    int depth_ = 0;
    List list_;
};

} // namespace

bool IsDateFormat(std::string_view code)
{
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char ch = code[i];
        if (ch == '"') {
            const std::size_t close = code.find('"', i + 1);
            if (close == std::string_view::npos)
                return false;
            i = close;
        } else if (ch == '\\' || ch == '_' || ch == '*') {
            ++i; // an escaped character, or one that only pads
        } else if (ch == '[') {
            const std::size_t close = code.find(']', i + 1);
            if (close == std::string_view::npos)
                return false;
            if (IsElapsedTime(code.substr(i + 1, close - i - 1)))
                return true;
            i = close;
        } else {
            switch (ch) {
            case 'd':
            case 'D':
            case 'm':
            case 'M':
            case 'y':
            case 'Y':
            case 'h':
            case 'H':
            case 's':
            case 'S': return true;
            default: break;
            }
        }
    }
    return false;
}

bool ReadDateStyles(const XlsxArchive& archive, const std::string& part,
                    std::vector<bool>& dateStyles, std::string& error)
{
    StylesReader styles;
    if (!ParseXmlPart(archive, part, styles, error))
        return false;
    dateStyles.clear();
    for (const long id : styles.formatOfStyle) {
        const auto custom = styles.customIsDate.find(id);
        dateStyles.push_back(custom != styles.customIsDate.end() ? custom->second
                                                                 : IsBuiltInDateFormat(id));
    }
    return true;
}
