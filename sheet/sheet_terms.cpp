// Captions by enumeration value, in the order of the dialog's radio groups and lists.
#include "sheet_terms.h"

std::string_view TerrainCaption(TerrainCategory terrain)
{
    switch (terrain) {
    case TerrainCategory::A: return "A类";
    case TerrainCategory::B: return "B类";
    case TerrainCategory::C: return "C类";
    case TerrainCategory::D: return "D类";
    }
    return "?";
}

std::string_view SeismicCaption(SeismicLevel level)
{
    switch (level) {
    case SeismicLevel::None: return "非 抗 震 设 计";
    case SeismicLevel::Degree6: return "6度设防(0.05g)";
    case SeismicLevel::Degree7: return "7度设防(0.10g)";
    case SeismicLevel::Degree7Plus: return "7度设防*(0.15g)";
    case SeismicLevel::Degree8: return "8度设防(0.20g)";
    case SeismicLevel::Degree8Plus: return "8度设防*(0.30g)";
    case SeismicLevel::Degree9: return "9度设防(0.40g)";
    }
    return "?";
}

std::string_view SupportCaption(SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges: return "对边简支";
    case SupportType::ThreeEdges: return "三边简支";
    case SupportType::FourEdges: return "四边简支";
    case SupportType::FourPoints: return "四点支承";
    case SupportType::SixPoints: return "六点支承";
    case SupportType::TwoPointsOneSlot: return "两点一槽";
    case SupportType::OnePointTwoSlots: return "一点两槽";
    case SupportType::FourCornersClamped: return "四角嵌固";
    }
    return "?";
}

std::string_view BuildCaption(GlassBuild build)
{
    switch (build) {
    case GlassBuild::Monolithic: return "单片玻璃";
    case GlassBuild::Laminated: return "夹胶玻璃";
    case GlassBuild::Insulating: return "中空玻璃";
    }
    return "?";
}

std::string_view KindCaption(GlassKind kind)
{
    switch (kind) {
    case GlassKind::Ordinary: return "普通玻璃";
    case GlassKind::Float: return "浮法玻璃";
    case GlassKind::HeatStrengthened: return "半钢化玻璃";
    case GlassKind::Tempered: return "钢化玻璃";
    }
    return "?";
}

std::string_view SupportPictureName(SupportType support)
{
    switch (support) {
    case SupportType::TwoEdges: return "two_edges";
    case SupportType::ThreeEdges: return "three_edges";
    case SupportType::FourEdges: return "four_edges";
    case SupportType::FourPoints: return "four_points";
    case SupportType::SixPoints: return "six_points";
    case SupportType::TwoPointsOneSlot: return "two_points_one_slot";
    case SupportType::OnePointTwoSlots: return "one_point_two_slots";
    case SupportType::FourCornersClamped: return "four_corners_clamped";
    }
    return {};
}
