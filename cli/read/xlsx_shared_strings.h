// A workbook's shared string table: most text cells hold only an index into it. It is the one
// part of a workbook that is held in memory whole, packed into a single buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "xlsx_archive.h"

class XlsxSharedStrings {
public:
    // Longest text kept of one string: longer ones keep this much and one byte more, so that
    // whoever reads them sees they were too long (see XlsxSheetReader::kMaxRowBytes).
    static constexpr std::size_t kMaxStringBytes = 64 * 1024;
    // The table's bound in memory.
    static constexpr std::size_t kMaxTotalBytes = std::size_t{256} << 20;

    std::size_t Size() const { return ends_.size(); }
    std::string_view At(std::size_t index) const
    {
        const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
        return std::string_view(text_).substr(begin, ends_[index] - begin);
    }

    // Reads the table of the part; false when it cannot be read or is too large.
    bool Read(const XlsxArchive& archive, const std::string& part, std::string& error);

private:
    friend class SharedStringsReader;
    std::string text_;              // every string, one after another
    std::vector<std::size_t> ends_; // where each string ends in text_
};
