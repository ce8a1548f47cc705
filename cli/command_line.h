// glasscheck's command line: the options, their help, and the list of columns it describes.
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <string>

#include "advice_options.h"
#include "columns.h"

// What the command line asked for, as typed; Run resolves and checks it.
struct Options {
    std::string schedule;
    std::string output;
    std::string format;
    std::string inputFormat;
    std::string worksheet;
    std::string columns;
    std::string sheet;
    std::string project; // 工程名称 and 部位 in the head of every sheet
    std::string part;
    bool listColumns = false;
    bool quiet = false;
    AdviceOptions advice;
    std::array<std::string, kColumnCount> pane;
    std::array<CLI::Option*, kColumnCount> paneOption{};
};

// The edition option serves a schedule as well as one pane: it names the edition of the rows
// without a codes column.
constexpr Column kCodesColumn = ColumnOf(PaneInput::Codes);

// Defines every option and the help of glasscheck on `app`, read into `options`.
void DefineOptions(CLI::App& app, Options& options);

// Prints the input columns with their defaults and allowed values, and the output columns.
void ListColumns();
