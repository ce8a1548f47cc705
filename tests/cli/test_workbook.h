// Workbooks made in memory, part by part, for the workbook reader's tests and its fuzzer.
#pragma once

#include <map>
#include <string>

using ZipParts = std::map<std::string, std::string>; // part name → content

// The type of a workbook relationship: "worksheet", "sharedStrings", …
std::string RelationshipType(const std::string& word);
// Part texts around their contents: <Relationships>, <workbook><sheets>, <worksheet>.
std::string RelationshipsXml(const std::string& relationships);
std::string WorkbookXml(const std::string& sheets);
std::string WorksheetXml(const std::string& content);

// A small workbook: one worksheet "Sheet1" (xl/worksheets/sheet1.xml, empty), the shared
// strings "id", "a" and "GL-01" (from two runs and a phonetic guide), and the cell styles
// 0 general, 1 a built-in date, 2 a date of its own format, 3 a number with a unit.
ZipParts SmallWorkbookParts();

// The parts as a zip package, stored uncompressed.
std::string ZipPackage(const ZipParts& parts);
