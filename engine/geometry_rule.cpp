// Edge-distance and span-ratio windows of the point- and slot-supported panes. The windows
// keep each pane inside the range its coefficient table covers.
#include "geometry_rule.h"

namespace {

GeometryVerdict RatioWithin(double ratio, double lowest, double highest)
{
    GeometryVerdict verdict;
    verdict.ratio = ratio;
    verdict.ratioMin = lowest;
    verdict.ratioMax = highest;
    // Both ends count; a ratio that is not a number fails.
    if (!(ratio >= lowest && ratio <= highest))
        verdict.fault = GeometryFault::RatioOutOfWindow;
    return verdict;
}

} // namespace

GeometryVerdict CheckGeometry(SupportType support, float a, float b, float c, float d)
{
    const double ad = a, bd = b, cd = c, dd = d;
    switch (support) {
    case SupportType::TwoEdges:
    case SupportType::ThreeEdges:
    case SupportType::FourEdges: return {};
    case SupportType::FourPoints:
    case SupportType::SixPoints:
    case SupportType::TwoPointsOneSlot:
    case SupportType::OnePointTwoSlots:
    case SupportType::FourCornersClamped: break;
    default: return {GeometryFault::UnknownSupport};
    }

    if (!(ad > 2.0 * cd && bd > 2.0 * cd))
        return {GeometryFault::EdgeDistanceA};

    switch (support) {
    case SupportType::FourPoints:
        // With b at or below 2d the supports along b would stand beyond each other.
        if (!(bd > 2.0 * dd))
            return {GeometryFault::EdgeDistanceB};
        return {};
    case SupportType::SixPoints: return RatioWithin((ad - 2.0 * cd) / (bd / 2.0 - dd), 0.3, 1.5);
    case SupportType::TwoPointsOneSlot: return RatioWithin((ad - cd) / (bd - 2.0 * dd), 0.5, 2.0);
    case SupportType::OnePointTwoSlots: return RatioWithin((ad - cd) / (bd - dd), 0.5, 2.0);
    case SupportType::FourCornersClamped:
        return RatioWithin((ad - 2.0 * cd) / (bd - 2.0 * dd), 0.1, 10.0);
    default: return {};
    }
}

bool IsGeometryValid(SupportType support, float a, float b, float c, float d,
                     std::uint32_t& thickness2)
{
    if (thickness2 == 0)
        thickness2 = 3;
    return CheckGeometry(support, a, b, c, d).valid();
}
