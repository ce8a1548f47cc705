// Edge distances of the point- and slot-supported panes, and the span-ratio windows that keep
// each pane inside the range its coefficient table covers.
#include "geometry_rule.h"

#include "input_domain.h"
#include "vocabulary.h"

namespace {

GeometryVerdict RatioWithin(double ratio, const RatioWindow& window)
{
    GeometryVerdict verdict;
    verdict.ratio = ratio;
    verdict.ratioMin = window.lowest;
    verdict.ratioMax = window.highest;
    // Both ends count; a ratio that is not a number fails.
    if (!(ratio >= window.lowest && ratio <= window.highest))
        verdict.fault = GeometryFault::RatioOutOfWindow;
    return verdict;
}

} // namespace

GeometryVerdict CheckGeometry(SupportType support, float a, float b, float c, float d)
{
    const SupportTerm* row = FindSupportTerm(support);
    if (row == nullptr)
        return {GeometryFault::UnknownSupport};
    if (!DimensionsUsable(support, a, b, c, d))
        return {GeometryFault::UnusableSide};
    // The edge supports take any sides; the others stand c and d in from the edges.
    if (!row->takesC)
        return {};

    const double ad = a, bd = b, cd = c, dd = d;
    if (!(ad > 2.0 * cd && bd > 2.0 * cd))
        return {GeometryFault::EdgeDistanceA};
    // Four points: with b at or below 2d the supports along b would stand beyond each other.
    if (support == SupportType::FourPoints && !(bd > 2.0 * dd))
        return {GeometryFault::EdgeDistanceB};
    if (row->window.ratio == nullptr)
        return {};
    return RatioWithin(row->window.ratio(ad, bd, cd, dd), row->window);
}

GeometryVerdict ApplyGeometryRule(Pane& pane)
{
    if (pane.thickness2 == 0)
        pane.thickness2 = 3;
    return CheckGeometry(pane.support, pane.a, pane.b, pane.c, pane.d);
}
