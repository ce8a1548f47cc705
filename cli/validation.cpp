// Each column is read by the rule of its kind; then the pane's support, build and load mode
// decide which of the columns it needs, and a needed column may not be empty.
#include "validation.h"

#include <cstdio>

#include "field_text.h"
#include "text_util.h"

namespace {

struct RowReader {
    const RawPane& raw;
    CheckedRow& row;
    std::array<bool, kColumnCount> given{}; // present and not blank

    void Refuse(Column column, const std::string& what)
    {
        row.state[IndexOf(column)] = FieldState::Refused;
        if (!row.errors.empty())
            row.errors += " | ";
        row.errors += "column " + std::string(InfoOf(column).name) + ": " + what;
    }

    std::string Quoted(Column column) const { return QuoteForMessage(raw.text[IndexOf(column)]); }

    std::string Allowed(Column column) const { return "; allowed: " + DescribeAllowed(column); }

    // The range is held only where the pane needs the value: a ply-2 thickness of 0 on a
    // monolithic pane, say, never enters the check.
    bool rangeApplies = true;

    std::optional<float> ReadFloat(Column column, std::string_view text)
    {
        const ColumnInfo& info = InfoOf(column);
        const std::optional<float> value = ParseFloatField(text);
        if (!value) {
            Refuse(column, Quoted(column) + " is not a number (" + std::string(kMessageNotANumber) +
                               ")" + Allowed(column));
            return std::nullopt;
        }
        if (rangeApplies && !InRange(*value, info.lowest, info.highest)) {
            Refuse(column, Quoted(column) + " is out of range (" +
                               FloatRangeMessage(info.lowest, info.highest) + ")" +
                               Allowed(column));
            return std::nullopt;
        }
        return value;
    }

    std::optional<std::uint32_t> ReadUnsigned(Column column, std::string_view text)
    {
        const ColumnInfo& info = InfoOf(column);
        const std::optional<std::uint32_t> value = ParseUnsignedField(text);
        if (!value) {
            Refuse(column, Quoted(column) + " is not a whole number (" +
                               std::string(kMessageNotAPositiveInteger) + ")" + Allowed(column));
            return std::nullopt;
        }
        if (rangeApplies && !InRange(*value, info.lowestUnsigned, info.highestUnsigned)) {
            Refuse(column, Quoted(column) + " is out of range (" +
                               UnsignedRangeMessage(info.lowestUnsigned, info.highestUnsigned) +
                               ")" + Allowed(column));
            return std::nullopt;
        }
        return value;
    }

    std::optional<int> ReadChoice(Column column, std::string_view text)
    {
        const ChoiceSet& set = *InfoOf(column).choices;
        const std::optional<int> value = ParseChoice(set, text);
        if (!value) {
            Refuse(column, Quoted(column) + " is not a " + std::string(set.what) +
                               "; did you mean \"" + std::string(NearestChoiceKey(set, text)) +
                               "\"?" + Allowed(column));
        }
        return value;
    }

    std::optional<bool> ReadFlag(Column column, std::string_view text)
    {
        const std::string word = AsciiLower(TrimBlanks(text));
        if (word == "1" || word == "true" || word == "yes")
            return true;
        if (word == "0" || word == "false" || word == "no")
            return false;
        Refuse(column, Quoted(column) + " is not a yes or no" + Allowed(column));
        return std::nullopt;
    }

    template <typename Enum> void ReadInto(Column column, std::string_view text, Enum& target)
    {
        if (const auto value = ReadChoice(column, text))
            target = static_cast<Enum>(*value);
    }
    void ReadInto(Column column, std::string_view text, float& target)
    {
        if (const auto value = ReadFloat(column, text))
            target = *value;
    }
    void ReadInto(Column column, std::string_view text, std::uint32_t& target)
    {
        if (const auto value = ReadUnsigned(column, text))
            target = *value;
    }
    void ReadInto(Column column, std::string_view text, bool& target)
    {
        if (const auto value = ReadFlag(column, text))
            target = *value;
    }

    void ReadGiven(Column column)
    {
        const std::string_view text = raw.text[IndexOf(column)];
        row.state[IndexOf(column)] = FieldState::Read;
        const std::size_t bad = FindBinaryByte(text);
        if (bad != std::string_view::npos) {
            // Bytes above 0x7F that are not UTF-8 are most often a sheet saved in a local code
            // page (GBK, say); below 0x20 they are control bytes, binary data.
            const auto byte = static_cast<unsigned char>(text[bad]);
            char what[160];
            std::snprintf(what, sizeof what,
                          byte >= 0x80 ? "is not UTF-8 text (byte 0x%02X at offset %zu): save the "
                                         "schedule as CSV UTF-8"
                                       : "holds binary data (byte 0x%02X at offset %zu)",
                          byte, bad);
            Refuse(column, what);
            return;
        }
        PaneInput& in = row.input;
        switch (column) {
        case Column::Id: in.id = text; break;
        case Column::Terrain: ReadInto(column, text, in.terrain); break;
        case Column::ShapeCoeff: ReadInto(column, text, in.shapeCoeff); break;
        case Column::WindPressure: ReadInto(column, text, in.windPressure); break;
        case Column::Height: ReadInto(column, text, in.height); break;
        case Column::Seismic: ReadInto(column, text, in.seismic); break;
        case Column::Support: ReadInto(column, text, in.support); break;
        case Column::Build: ReadInto(column, text, in.build); break;
        case Column::Thickness1: ReadInto(column, text, in.thickness1); break;
        case Column::Kind1: ReadInto(column, text, in.kind1); break;
        case Column::Thickness2: ReadInto(column, text, in.thickness2); break;
        case Column::Kind2: ReadInto(column, text, in.kind2); break;
        case Column::A: ReadInto(column, text, in.a); break;
        case Column::B: ReadInto(column, text, in.b); break;
        case Column::C: ReadInto(column, text, in.c); break;
        case Column::D: ReadInto(column, text, in.d); break;
        case Column::MinLoad075: ReadInto(column, text, in.minLoad075); break;
        case Column::MinLoad100: ReadInto(column, text, in.minLoad100); break;
        case Column::WindPlus10: ReadInto(column, text, in.windPlus10); break;
        case Column::DirectLoad: ReadInto(column, text, in.directLoad); break;
        case Column::CharLoad: ReadInto(column, text, in.charLoad); break;
        case Column::DesignLoad: ReadInto(column, text, in.designLoad); break;
        }
    }

    bool Refused(Column column) const { return row.state[IndexOf(column)] == FieldState::Refused; }

    // Whether the pane needs the column; nothing when that depends on a refused value.
    std::optional<bool> Needs(Column column) const
    {
        const PaneInput& in = row.input;
        switch (column) {
        case Column::Id: return false;
        case Column::Terrain:
        case Column::ShapeCoeff:
        case Column::WindPressure:
        case Column::Height:
        case Column::Seismic:
        case Column::MinLoad075:
        case Column::MinLoad100:
        case Column::WindPlus10:
            if (Refused(Column::DirectLoad))
                return std::nullopt;
            return !in.directLoad;
        case Column::CharLoad:
        case Column::DesignLoad:
            if (Refused(Column::DirectLoad))
                return std::nullopt;
            return in.directLoad;
        case Column::Support:
        case Column::Build:
        case Column::Thickness1:
        case Column::Kind1:
        case Column::A:
        case Column::DirectLoad: return true;
        case Column::Thickness2:
        case Column::Kind2:
            if (Refused(Column::Build))
                return std::nullopt;
            return in.build != GlassBuild::Monolithic;
        case Column::B:
            if (Refused(Column::Support))
                return std::nullopt;
            return in.support != SupportType::TwoEdges;
        case Column::C:
        case Column::D:
            if (Refused(Column::Support))
                return std::nullopt;
            return static_cast<int>(in.support) >= static_cast<int>(SupportType::FourPoints);
        }
        return true;
    }

    void Complete(Column column)
    {
        const int i = IndexOf(column);
        const std::optional<bool> needed = Needs(column);
        if (!needed.value_or(false)) {
            row.state[i] = FieldState::Unused;
            return;
        }
        if (raw.present[i]) {
            std::string what = "empty cell";
            if (InfoOf(column).kind == ColumnKind::Float)
                what += " (" + std::string(kMessageNotANumber) + ")";
            if (InfoOf(column).kind == ColumnKind::Unsigned)
                what += " (" + std::string(kMessageNotAPositiveInteger) + ")";
            Refuse(column, what + Allowed(column));
        } else if (column == Column::CharLoad || column == Column::DesignLoad) {
            // The dialog's default of 0 kN/m² would check a pane under no load at all.
            Refuse(column, "missing: a pane with direct_load needs this load in kN/m²");
        } else {
            row.state[i] = FieldState::Default;
        }
    }
};

} // namespace

void CheckRow(const RawPane& raw, CheckedRow& row)
{
    row.input = PaneInput{};
    row.text = raw.text;
    row.errors.clear();
    for (const std::string& problem : raw.problems) {
        if (!row.errors.empty())
            row.errors += " | ";
        row.errors += problem;
    }

    RowReader reader{raw, row};
    for (int i = 0; i < kColumnCount; ++i)
        reader.given[i] = raw.present[i] && !TrimBlanks(raw.text[i]).empty();
    // The load mode, the support and the build first: they decide what else the pane needs.
    constexpr Column kDeciding[] = {Column::DirectLoad, Column::Support, Column::Build};
    for (const Column column : kDeciding)
        if (reader.given[IndexOf(column)])
            reader.ReadGiven(column);
    for (int i = 0; i < kColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (!reader.given[i] || column == Column::DirectLoad || column == Column::Support ||
            column == Column::Build)
            continue;
        reader.rangeApplies = reader.Needs(column).value_or(true);
        reader.ReadGiven(column);
    }
    for (int i = 0; i < kColumnCount; ++i)
        if (!reader.given[i])
            reader.Complete(static_cast<Column>(i));

    // Computed loads need a height above ground: at 0 the gust factor is infinite.
    if (!row.input.directLoad && !reader.Refused(Column::DirectLoad) &&
        row.state[IndexOf(Column::Height)] == FieldState::Read && !(row.input.height > 0.0f)) {
        reader.Refuse(Column::Height, QuoteForMessage(raw.text[IndexOf(Column::Height)]) +
                                          " is not above 0 (" +
                                          std::string(kMessageHeightAboveZero) +
                                          "); allowed: above 0 up to 1000 m for computed loads");
    }
}

std::string RowPlace(const RawPane& raw)
{
    if (raw.line == 0)
        return std::string(raw.source) + ": ";
    return std::string(raw.source) + ":" + std::to_string(raw.line) + ": ";
}
