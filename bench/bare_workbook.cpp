// The reference for the workbook writer: a bare libxlsxwriter program that writes given cells
// in constant-memory mode, as fast as the library allows. It reads glasscheck's own CSV results
// first, untimed, and keeps every cell in memory as a number or a text; then it writes them
// all, with a bold header row and the panes frozen below it as glasscheck has, and prints the
// CPU seconds the writing took (workbook_close, which packs the file, included) to standard
// error.
//
//   bare_workbook RESULTS.csv OUT.xlsx
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {

struct Cell {
    bool isNumber = false;
    double number = 0;
    std::string text; // empty and not a number: no cell
};

using Row = std::vector<Cell>;

Cell AsCell(const std::string& field)
{
    Cell cell;
    double number = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (!field.empty() && error == std::errc() && end == field.data() + field.size() &&
        std::isfinite(number)) {
        cell.isNumber = true;
        cell.number = number;
    } else {
        cell.text = field;
    }
    return cell;
}

// One CSV record (quoted fields may hold commas, doubled quotes and line breaks).
bool ReadRow(std::istream& in, Row& row)
{
    row.clear();
    std::string field;
    bool quoted = false;
    bool any = false;
    char c = 0;
    while (in.get(c)) {
        any = true;
        if (quoted) {
            if (c == '"' && in.peek() == '"')
                field += static_cast<char>(in.get());
            else if (c == '"')
                quoted = false;
            else
                field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(AsCell(field));
            field.clear();
        } else if (c == '\n') {
            break;
        } else if (c != '\r') {
            field += c;
        }
    }
    if (any)
        row.push_back(AsCell(field));
    return any;
}

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: bare_workbook RESULTS.csv OUT.xlsx\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<Row> rows;
    for (Row row; ReadRow(in, row);)
        rows.push_back(row);
    if (rows.empty()) {
        std::fprintf(stderr, "%s: no rows\n", argv[1]);
        return 2;
    }

    const double start = CpuSeconds();
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(argv[2], &options);
    if (!workbook)
        return 2;
    lxw_format* bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "panes");
    worksheet_freeze_panes(sheet, 1, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        lxw_format* format = r == 0 ? bold : nullptr;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const Cell& cell = rows[r][c];
            const auto column = static_cast<lxw_col_t>(c);
            if (cell.isNumber)
                worksheet_write_number(sheet, row, column, cell.number, format);
            else if (!cell.text.empty())
                worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    const double seconds = CpuSeconds() - start;
    if (closed != LXW_NO_ERROR) {
        std::fprintf(stderr, "%s\n", lxw_strerror(closed));
        return 2;
    }
    std::fprintf(stderr, "%.6f\n", seconds);
    return 0;
}
