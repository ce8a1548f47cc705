// The package's relationships name the workbook part; the workbook's own relationships name
// its worksheets, shared strings and styles. Relationship types are matched by their last
// word, which transitional and strict workbooks share.
#include "xlsx_workbook.h"

#include <charconv>
#include <map>
#include <optional>

#include "xml_stream.h"

namespace {

struct Relationship {
    std::string type; // the last word of the type: "worksheet", "sharedStrings", …
    std::string target;
};

class RelationshipsReader : public XmlHandler {
public:
    std::map<std::string, Relationship> byId;

    void StartElement(std::string_view name, const char** attributes) override
    {
        if (name != "Relationship" || XmlAttribute(attributes, "TargetMode") == "External")
            return;
        const std::string_view type = XmlAttribute(attributes, "Type");
        const std::size_t slash = type.rfind('/');
        byId[std::string(XmlAttribute(attributes, "Id"))] = {
            std::string(slash == std::string_view::npos ? type : type.substr(slash + 1)),
            std::string(XmlAttribute(attributes, "Target"))};
    }
    void EndElement(std::string_view) override {}
    void Text(std::string_view) override {}
};

struct SheetListing {
    std::string name;
    std::string relationship;
    bool hidden = false;
};

class WorkbookReader : public XmlHandler {
public:
    std::vector<SheetListing> sheets;

    void StartElement(std::string_view name, const char** attributes) override
    {
        if (name != "sheet")
            return;
        const std::string_view state = XmlAttribute(attributes, "state");
        sheets.push_back({std::string(XmlAttribute(attributes, "name")),
                          std::string(XmlAttribute(attributes, "id")),
                          state == "hidden" || state == "veryHidden"});
    }
    void EndElement(std::string_view) override {}
    void Text(std::string_view) override {}
};

std::string FolderOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

// "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels".
std::string RelationshipsOf(const std::string& part)
{
    return FolderOf(part) + "_rels/" + part.substr(FolderOf(part).size()) + ".rels";
}

bool ReadRelationships(const XlsxArchive& archive, const std::string& part,
                       RelationshipsReader& reader, std::string& error)
{
    return !archive.Has(part) || ParseXmlPart(archive, part, reader, error);
}

std::string TargetOfType(const RelationshipsReader& reader, const std::string& folder,
                         std::string_view type)
{
    for (const auto& [id, relationship] : reader.byId)
        if (relationship.type == type)
            return ResolveTarget(folder, relationship.target);
    return "";
}

std::string SheetNames(const XlsxWorkbook& workbook)
{
    std::string names;
    for (const XlsxSheetEntry& sheet : workbook.sheets)
        if (!sheet.part.empty())
            names += (names.empty() ? "\"" : ", \"") + sheet.name + "\"";
    return names;
}

const XlsxSheetEntry* WorksheetOrError(const XlsxSheetEntry& sheet, std::string& error)
{
    if (!sheet.part.empty())
        return &sheet;
    error = "the sheet \"" + sheet.name + "\" is a chart, not a worksheet";
    return nullptr;
}

// "2" → 2: a sheet named by the number of its tab, counted from 1.
std::optional<std::size_t> TabNumber(const std::string& text)
{
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || number == 0 || text.starts_with('0'))
        return std::nullopt;
    return number;
}

// The tabs are those the workbook shows: a hidden sheet has none and is chosen by its name.
const XlsxSheetEntry* ChooseTab(const XlsxWorkbook& workbook, std::size_t tab, std::string& error)
{
    std::size_t shown = 0;
    std::string names;
    for (const XlsxSheetEntry& sheet : workbook.sheets) {
        if (sheet.hidden)
            continue;
        if (++shown == tab)
            return WorksheetOrError(sheet, error);
        names += (names.empty() ? "\"" : ", \"") + sheet.name + "\"";
    }
    error = "the workbook has " + std::to_string(shown) + (shown == 1 ? " sheet" : " sheets") +
            (shown == 0 ? "" : " (" + names + ")") + ", so no sheet " + std::to_string(tab);
    return nullptr;
}

} // namespace

std::string ResolveTarget(const std::string& folder, const std::string& target)
{
    const std::string path = target.starts_with('/') ? target.substr(1) : folder + target;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string segment = path.substr(start, end - start);
        if (segment == "..") {
            if (!segments.empty())
                segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = end + 1;
    }
    std::string resolved;
    for (const std::string& segment : segments)
        resolved += (resolved.empty() ? "" : "/") + segment;
    return resolved;
}

bool ReadWorkbook(const XlsxArchive& archive, XlsxWorkbook& workbook, std::string& error)
{
    RelationshipsReader package;
    if (!ReadRelationships(archive, "_rels/.rels", package, error))
        return false;
    std::string workbookPart = TargetOfType(package, "", "officeDocument");
    if (workbookPart.empty())
        workbookPart = "xl/workbook.xml"; // where every spreadsheet program puts it
    if (!archive.Has(workbookPart)) {
        error = archive.Has("xl/workbook.bin")
                    ? "this is an Excel binary workbook (.xlsb): save it as an Excel workbook "
                      "(.xlsx)"
                    : "this zip package holds no Excel workbook (.xlsx): no " + workbookPart;
        return false;
    }

    WorkbookReader listing;
    if (!ParseXmlPart(archive, workbookPart, listing, error))
        return false;
    RelationshipsReader parts;
    if (!ReadRelationships(archive, RelationshipsOf(workbookPart), parts, error))
        return false;

    const std::string folder = FolderOf(workbookPart);
    workbook.sheets.clear();
    for (const SheetListing& sheet : listing.sheets) {
        const auto found = parts.byId.find(sheet.relationship);
        const bool isWorksheet = found != parts.byId.end() && found->second.type == "worksheet";
        workbook.sheets.push_back({sheet.name,
                                   isWorksheet ? ResolveTarget(folder, found->second.target) : "",
                                   sheet.hidden});
    }
    workbook.sharedStringsPart = TargetOfType(parts, folder, "sharedStrings");
    workbook.stylesPart = TargetOfType(parts, folder, "styles");
    return true;
}

const XlsxSheetEntry* ChooseSheet(const XlsxWorkbook& workbook, const std::string& name,
                                  std::string& error)
{
    if (!name.empty()) {
        for (const XlsxSheetEntry& sheet : workbook.sheets)
            if (sheet.name == name)
                return WorksheetOrError(sheet, error);
        if (const std::optional<std::size_t> tab = TabNumber(name))
            return ChooseTab(workbook, *tab, error);
        error = "the workbook has no worksheet named \"" + name + "\"; it has " +
                (SheetNames(workbook).empty() ? "none" : SheetNames(workbook));
        return nullptr;
    }
    const XlsxSheetEntry* firstHidden = nullptr;
    for (const XlsxSheetEntry& sheet : workbook.sheets) {
        if (sheet.part.empty())
            continue;
        if (!sheet.hidden)
            return &sheet;
        if (!firstHidden)
            firstHidden = &sheet;
    }
    if (!firstHidden)
        error = "the workbook has no worksheet";
    return firstHidden;
}
