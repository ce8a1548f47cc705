/*
 * Builds small Office Open XML workbooks as strings and packs them into a zip held in memory. The
 * XML helpers wrap caller-supplied fragments in the root element of a relationships, workbook or
 * worksheet part. SmallWorkbookParts joins them into a map from part name to content, and tests
 * replace single entries before packing. ZipPackage writes every entry of such a map uncompressed
 * through libzip and returns the archive's bytes. The part names and relationship targets have to
 * agree with each other, because a reader follows the relationships to find each part.
 */
#include "test_workbook.h"

#include <algorithm>
#include <stdexcept>
#include <zip.h>

namespace {

// Namespace URIs shared by the workbook, worksheet, shared-strings and styles parts, and the base
// of every relationship type.
const std::string kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const std::string kRelationships =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

} // namespace

// For example, "worksheet" gives kRelationships followed by "/worksheet".
std::string RelationshipType(const std::string& word)
{
    return kRelationships + "/" + word;
}

std::string RelationshipsXml(const std::string& relationships)
{
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
           "relationships\">" +
           relationships + "</Relationships>";
}

std::string WorkbookXml(const std::string& sheets)
{
    return "<workbook xmlns=\"" + kMain + "\" xmlns:r=\"" + kRelationships + "\"><sheets>" +
           sheets + "</sheets></workbook>";
}

std::string WorksheetXml(const std::string& content)
{
    return "<worksheet xmlns=\"" + kMain + "\">" + content + "</worksheet>";
}

// The relationship targets mix relative paths ("worksheets/sheet1.xml") and an absolute one
// ("/xl/styles.xml"), so a reader must resolve both forms. Shared string 2 is split into the runs
// "GL-" and "01" with a phonetic guide after them. The cellXfs entries give style indices 0 to 3
// the formats 0, 14, 164 and 165, so s="1" in a cell means built-in format 14, not the
// cellStyleXfs entry.
ZipParts SmallWorkbookParts()
{
    return {
        {"_rels/.rels",
         RelationshipsXml("<Relationship Id=\"rId1\" Type=\"" + RelationshipType("officeDocument") +
                          "\" Target=\"xl/workbook.xml\"/>")},
        {"xl/workbook.xml", WorkbookXml("<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>")},
        {"xl/_rels/workbook.xml.rels",
         RelationshipsXml("<Relationship Id=\"rId1\" Type=\"" + RelationshipType("worksheet") +
                          "\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId8\" "
                          "Type=\"" +
                          RelationshipType("sharedStrings") +
                          "\" Target=\"sharedStrings.xml\"/><Relationship Id=\"rId9\" Type=\"" +
                          RelationshipType("styles") + "\" Target=\"/xl/styles.xml\"/>")},
        {"xl/sharedStrings.xml",
         "<sst xmlns=\"" + kMain +
             "\"><si><t>id</t></si><si><t>a</t></si>"
             "<si><r><t>GL-</t></r><r><t>01</t></r><rPh><t>ふりがな</t></rPh></si></sst>"},
        {"xl/styles.xml",
         "<styleSheet xmlns=\"" + kMain +
             "\"><numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd\"/>"
             "<numFmt numFmtId=\"165\" formatCode=\"0.0&quot; mm&quot;\"/></numFmts>"
             "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
             "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/><xf numFmtId=\"164\"/>"
             "<xf numFmtId=\"165\"/></cellXfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml", WorksheetXml("<sheetData/>")},
    };
}

// Throws std::runtime_error with libzip's message if the buffer, the archive or any entry cannot
// be made, or if closing fails. Returns an empty string if the finished buffer cannot be reopened
// or measured.
std::string ZipPackage(const ZipParts& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr)
        throw std::runtime_error(zip_error_strerror(&error));
    // zip_close frees the sources the archive holds, so the extra reference keeps the buffer alive
    // long enough to read the finished archive out of it.
    zip_source_keep(buffer); // past zip_close, to read the package back
    // ZIP_TRUNCATE starts from an empty archive, because the new buffer holds no zip yet.
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr)
        throw std::runtime_error(zip_error_strerror(&error));
    for (const auto& [name, content] : parts) {
        // With freep 0 the source points at the map's strings without copying or owning them, so
        // `parts` must live until zip_close has written them.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            throw std::runtime_error(zip_strerror(archive));
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0)
        throw std::runtime_error(zip_strerror(archive));

    zip_stat_t stat;
    std::string bytes;
    // The buffer holds the whole archive after zip_close; stat gives its size, and a failed read
    // (negative) becomes an empty result through std::max.
    if (zip_source_open(buffer) == 0 && zip_source_stat(buffer, &stat) == 0) {
        bytes.resize(stat.size);
        bytes.resize(static_cast<std::size_t>(
            std::max<zip_int64_t>(0, zip_source_read(buffer, bytes.data(), bytes.size()))));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}
