// Defaults and ranges are the dialog's. The two direct loads have no range in the dialog; here
// they must lie from 0 to 1000 kN/m², so that a negative or runaway load is refused instead of
// turning into a verdict, and they have no default: the dialog's 0 would check a pane under no
// load at all.
#include "columns.h"

#include <string>
#include <vector>

#include "field_text.h"
#include "nearest_name.h"
#include "text_util.h"

namespace {

using K = ColumnKind;

const std::array<ColumnInfo, kColumnCount> kColumnInfo = {{
    {"id", K::Label, "", "free label of the pane", ""},
    {"terrain", K::Choice, "", "ground-roughness category", "C", 0, 0, 0, 0, &kTerrainChoices},
    {"shape_coeff", K::Float, "", "wind shape coefficient mu_s", "1.2", 0.0f, 5.0f},
    {"wind_pressure", K::Float, "kN/m²", "basic wind pressure W0", "0.45", 0.0f, 5.0f},
    {"height", K::Float, "m", "height of the pane above ground (above 0 for computed loads)", "30",
     0.0f, 1000.0f},
    {"seismic", K::Choice, "", "seismic fortification level", "intensity-8", 0, 0, 0, 0,
     &kSeismicChoices},
    {"support", K::Choice, "", "support condition", "four-edges", 0, 0, 0, 0, &kSupportChoices},
    {"build", K::Choice, "", "build-up of the pane", "insulating", 0, 0, 0, 0, &kBuildChoices},
    {"t1", K::Unsigned, "mm", "thickness of ply 1 (the only or the outer ply)", "5", 0, 0, 3, 100},
    {"kind1", K::Choice, "", "glass kind of ply 1", "tempered", 0, 0, 0, 0, &kKindChoices},
    {"t2", K::Unsigned, "mm", "thickness of ply 2 (the inner ply)", "5", 0, 0, 3, 100},
    {"kind2", K::Choice, "", "glass kind of ply 2", "tempered", 0, 0, 0, 0, &kKindChoices},
    {"a", K::Float, "mm", "side a", "1500", 0.0f, 50000.0f},
    {"b", K::Float, "mm", "side b", "1500", 0.0f, 50000.0f},
    {"c", K::Float, "mm", "edge distance of point supports and slots along a", "125", 0.0f,
     1000.0f},
    {"d", K::Float, "mm", "edge distance of point supports and slots along b", "125", 0.0f,
     1000.0f},
    {"min_load_075", K::Flag, "", "wind load taken as at least 0.75 kN/m²", "1"},
    {"min_load_100", K::Flag, "", "wind load taken as at least 1.00 kN/m² (governs over 0.75)",
     "0"},
    {"wind_plus_10", K::Flag, "", "wind load increased by 10 %", "0"},
    {"direct_load", K::Flag, "", "the two loads below are given instead of computed", "0"},
    {"char_load", K::Float, "kN/m²", "given characteristic load (needed with direct_load)", "",
     0.0f, 1000.0f},
    {"design_load", K::Float, "kN/m²", "given design load (needed with direct_load)", "", 0.0f,
     1000.0f},
}};

std::vector<std::string_view> AllNames()
{
    std::vector<std::string_view> names;
    for (const ColumnInfo& info : kColumnInfo)
        names.push_back(info.name);
    return names;
}

} // namespace

const ColumnInfo& InfoOf(Column column)
{
    return kColumnInfo[static_cast<std::size_t>(column)];
}

std::optional<Column> FindColumn(std::string_view name)
{
    const std::string wanted = AsciiLower(TrimBlanks(name));
    for (std::size_t i = 0; i < kColumnInfo.size(); ++i)
        if (kColumnInfo[i].name == wanted)
            return static_cast<Column>(i);
    return std::nullopt;
}

std::string_view NearestColumnName(std::string_view name)
{
    static const std::vector<std::string_view> names = AllNames();
    return NearestName(AsciiLower(TrimBlanks(name)), names);
}

std::string DescribeAllowed(Column column)
{
    const ColumnInfo& info = InfoOf(column);
    const std::string unit = info.unit.empty() ? "" : ' ' + std::string(info.unit);
    switch (info.kind) {
    case ColumnKind::Label: return "any text";
    case ColumnKind::Float:
        return "a number from " + FormatFloatField(info.lowest) + " to " +
               FormatFloatField(info.highest) + unit;
    case ColumnKind::Unsigned:
        return "a whole number from " + FormatUnsignedField(info.lowestUnsigned) + " to " +
               FormatUnsignedField(info.highestUnsigned) + unit;
    case ColumnKind::Choice: return DescribeChoices(*info.choices);
    case ColumnKind::Flag: return "0 or 1 (also false or true, no or yes)";
    }
    return {};
}
