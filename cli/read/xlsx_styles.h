// Which cell styles of a workbook show a date or a time. A date is stored as a plain number
// (days since 1900), so only its style tells it from a number; a schedule wants numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xlsx_archive.h"

// Whether a number format code ("yyyy-mm-dd", "0.00", "[h]:mm") shows a date or a time.
bool IsDateFormat(std::string_view code);

// Per cell style, as a cell's `s` attribute counts them: whether it shows a date or a time.
bool ReadDateStyles(const XlsxArchive& archive, const std::string& part,
                    std::vector<bool>& dateStyles, std::string& error);
