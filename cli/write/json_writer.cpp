// JSON out: one object per pane with the selected columns as keys, one object per line, either
// inside an array or as JSON Lines. Numbers keep full precision: a value held as a float is
// written as the shortest decimal of that float, a result as the shortest decimal of the
// engine's double. What is not a number (and an empty cell) is null.
#include <charconv>
#include <cmath>

#include "text_pane_writer.h"

namespace {

void AppendString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

class JsonWriter : public TextPaneWriter {
public:
    JsonWriter(std::FILE* out, std::vector<int> columns, bool lines)
        : TextPaneWriter(out), columns_(std::move(columns)), lines_(lines)
    {
        const auto all = OutputColumns();
        for (const int column : columns_) {
            std::string key;
            AppendString(key, all[static_cast<std::size_t>(column)].name);
            keys_.push_back(key + ':');
        }
        if (!lines_)
            buffer_ += "[\n";
    }

    void Write(std::span<const Cell> cells) override
    {
        if (!lines_ && written_ > 0)
            buffer_ += ",\n";
        buffer_ += '{';
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0)
                buffer_ += ',';
            buffer_ += keys_[i];
            const Cell& cell = cells[static_cast<std::size_t>(columns_[i])];
            switch (cell.kind) {
            case CellKind::Empty: buffer_ += "null"; break;
            case CellKind::Text: AppendString(buffer_, cell.text); break;
            case CellKind::Float:
            case CellKind::Input: AppendNumber(cell.shown); break;
            case CellKind::Result:
            case CellKind::Ratio: AppendNumber(cell.value); break;
            case CellKind::Integer: AppendInteger(buffer_, cell.integer); break;
            case CellKind::Flag: buffer_ += cell.integer ? "true" : "false"; break;
            }
        }
        buffer_ += '}';
        if (lines_)
            buffer_ += '\n';
        ++written_;
        FlushIfFull();
    }

    bool Finish(std::string& error) override
    {
        if (!lines_)
            buffer_ += written_ > 0 ? "\n]\n" : "]\n";
        return FinishText(error);
    }

private:
    template <typename Number> void AppendNumber(Number value)
    {
        if (std::isfinite(value))
            AppendShortest(buffer_, value);
        else
            buffer_ += "null";
    }

    std::vector<int> columns_;
    bool lines_;
    std::vector<std::string> keys_;
    std::uint64_t written_ = 0;
};

} // namespace

std::unique_ptr<PaneWriter> MakeJsonWriter(std::FILE* out, std::vector<int> columns, bool lines)
{
    return std::make_unique<JsonWriter>(out, std::move(columns), lines);
}
