// Both readers reduce a sheet to rows of plain text, so that one set of expectations checks the
// HTML and the PDF alike.
#include "sheet_reading.h"

#include <QProcess>

#include <algorithm>
#include <cctype>
#include <regex>
#include <utility>

namespace {

std::string Squeeze(std::string_view text)
{
    std::string out;
    bool blank = true;
    for (const char ch : text) {
        if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r') {
            blank = true;
            continue;
        }
        if (blank && !out.empty())
            out += ' ';
        blank = false;
        out += ch;
    }
    return out;
}

std::vector<std::string> Tokens(std::string_view text)
{
    std::vector<std::string> tokens;
    std::string current;
    for (const char ch : Squeeze(text) + " ") {
        if (ch == ' ') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    return tokens;
}

bool IsNumber(const std::string& token)
{
    // The dialog's "%.6g" and the sheet's figures: "1.08948", "6.4e+06", "−0.5", "1.032×10⁶".
    static const std::regex number(
        R"((-|−)?(\d+\.?\d*|\.\d+)([eE][+-]?\d+|×10(⁻|⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)+)?|-?nan|-?inf|(-|−)?∞|无定义)");
    return std::regex_match(token, number);
}

std::string_view TagName(std::string_view tag)
{
    std::size_t n = 0;
    while (n < tag.size() && std::isalnum(static_cast<unsigned char>(tag[n])))
        ++n;
    return tag.substr(0, n);
}

std::string DecodeEntity(std::string_view entity)
{
    if (entity == "&lt;")
        return "<";
    if (entity == "&gt;")
        return ">";
    if (entity == "&amp;")
        return "&";
    if (entity == "&quot;")
        return "\"";
    if (entity == "&#39;")
        return "'";
    return " "; // &#160; and anything else stands for a blank
}

bool IsHeadingStart(const std::string& line)
{
    static const std::regex sectionNumber(R"(\d+(\.\d+)?)");
    const std::vector<std::string> tokens = Tokens(line);
    return tokens.size() >= 2 && std::regex_match(tokens[0], sectionNumber);
}

} // namespace

std::vector<SheetRow> HtmlRows(std::string_view html)
{
    struct Open {
        std::size_t start;
        std::string name;
        std::string text;
    };
    std::vector<Open> open;
    std::vector<std::pair<std::size_t, SheetRow>> rows;
    const auto isRow = [](std::string_view name) {
        return name == "tr" || name == "p" || name == "h1" || name == "h2" || name == "h3";
    };
    std::size_t i = 0;
    while (i < html.size()) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos)
                break;
            std::string_view tag = html.substr(i + 1, end - i - 1);
            const bool closing = !tag.empty() && tag.front() == '/';
            if (closing)
                tag.remove_prefix(1);
            const std::string_view name = TagName(tag);
            if (isRow(name) && !closing) {
                open.push_back({i, std::string(name), {}});
            } else if (isRow(name) && closing && !open.empty() && open.back().name == name) {
                const bool heading = name.front() == 'h';
                rows.push_back({open.back().start, {heading, Squeeze(open.back().text)}});
                open.pop_back();
            } else if (!open.empty() && (name == "td" || name == "th" || name == "br")) {
                open.back().text += ' ';
            }
            i = end + 1;
        } else if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            if (!open.empty())
                open.back().text += DecodeEntity(html.substr(i, end - i + 1));
            i = end + 1;
        } else {
            if (!open.empty())
                open.back().text += html[i];
            ++i;
        }
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<SheetRow> ordered;
    for (auto& [start, row] : rows)
        ordered.push_back(std::move(row));
    return ordered;
}

namespace {

QString PdfText(const QString& pdfPath)
{
    QProcess process;
    process.start(PDFTOTEXT, {"-layout", "-enc", "UTF-8", pdfPath, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

std::vector<std::string> PdfPages(const QString& pdfPath)
{
    std::vector<std::string> pages;
    for (const QString& page : PdfText(pdfPath).split('\f', Qt::SkipEmptyParts))
        pages.push_back(page.toStdString());
    return pages;
}

std::vector<SheetRow> PdfRows(const QString& pdfPath)
{
    const QString text = PdfText(pdfPath);
    std::vector<SheetRow> rows;
    for (QString line : text.split('\n')) {
        line.remove('\f'); // a new page
        line.replace(QChar(0x00A0), ' ');
        if (line.trimmed().isEmpty())
            continue;
        const std::string utf8 = line.toStdString();
        if (line.front() != ' ' || rows.empty()) {
            rows.push_back({IsHeadingStart(utf8), Squeeze(utf8)});
        } else {
            rows.back().text += " " + Squeeze(utf8);
        }
    }
    return rows;
}

std::vector<SheetRow> Section(const std::vector<SheetRow>& rows, std::string_view section)
{
    std::vector<SheetRow> found;
    bool inside = false;
    for (const SheetRow& row : rows) {
        if (row.heading) {
            if (inside)
                break;
            // Number and title; in the PDF's text a centred table head may follow on the line.
            const std::vector<std::string> words = Tokens(row.text);
            inside = words.size() >= 2 && words[1] == section;
            continue;
        }
        if (inside)
            found.push_back(row);
    }
    return found;
}

std::optional<std::string> RowStartingWith(const std::vector<SheetRow>& rows, std::string_view name)
{
    for (const SheetRow& row : rows) {
        if (row.text == name || row.text.starts_with(std::string(name) + " "))
            return row.text;
    }
    return std::nullopt;
}

std::optional<std::string> ResultOf(std::string_view rowText)
{
    const std::vector<std::string> tokens = Tokens(rowText);
    for (std::size_t i = tokens.size(); i-- > 1;) {
        if (tokens[i - 1] == "=" && IsNumber(tokens[i]))
            return tokens[i];
    }
    return std::nullopt;
}

std::vector<std::string> NumbersOf(std::string_view rowText)
{
    std::vector<std::string> numbers;
    for (const std::string& token : Tokens(rowText)) {
        if (IsNumber(token))
            numbers.push_back(token);
    }
    return numbers;
}

int ImageCount(const QString& pdfPath)
{
    QProcess process;
    process.start(PDFIMAGES, {"-list", pdfPath});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    // Two lines of column heads, then one line per image.
    const QStringList lines =
        QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    return static_cast<int>(std::max<qsizetype>(0, lines.size() - 2));
}
