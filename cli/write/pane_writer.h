// A destination for checked panes, one row after another, in one of the output formats.
#pragma once

#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "number_text.h"
#include "output_table.h"

class PaneWriter {
public:
    virtual ~PaneWriter() = default;
    // `cells` has one cell per output column; the writer picks the selected ones.
    virtual void Write(std::span<const Cell> cells) = 0;
    // Completes the output. False when it could not be written; `error` says why.
    virtual bool Finish(std::string& error) = 0;
};

enum class OutputFormat { Csv, Json, JsonLines, Xlsx, Summary };

// `columns` are indexes into OutputColumns(), in output order. The writer writes to `out`
// (not closed by it); the workbook writer writes to the file at `path`.
std::unique_ptr<PaneWriter> MakeCsvWriter(std::FILE* out, std::vector<int> columns);
std::unique_ptr<PaneWriter> MakeJsonWriter(std::FILE* out, std::vector<int> columns, bool lines);
std::unique_ptr<PaneWriter> MakeXlsxWriter(const std::string& path, std::vector<int> columns,
                                           std::string& error);
