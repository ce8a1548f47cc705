// The rules by support type and build: framed panes are those supported along edges, point
// supports are the bolted fittings through holes; clamped corners hold the glass without holes,
// so only their glass kind is a point-support rule.
#include "detailing.h"

#include "field_text.h"
#include "pane_inputs.h"
#include "vocabulary.h"

namespace {

bool Framed(SupportType support)
{
    return support == SupportType::TwoEdges || support == SupportType::ThreeEdges ||
           support == SupportType::FourEdges;
}

bool BoltedThroughHoles(SupportType support)
{
    return support == SupportType::FourPoints || support == SupportType::SixPoints ||
           support == SupportType::TwoPointsOneSlot || support == SupportType::OnePointTwoSlots;
}

bool PointSupported(SupportType support)
{
    return BoltedThroughHoles(support) || support == SupportType::FourCornersClamped;
}

bool TwoPlies(const Pane& pane)
{
    return Uses(pane, PaneInput::Thickness2);
}

bool ThinInsulatingPly(const Pane& pane)
{
    return Framed(pane.support) && pane.build == GlassBuild::Insulating &&
           (pane.thickness1 < kFramedInsulatingPlyMin || pane.thickness2 < kFramedInsulatingPlyMin);
}

bool NearEdge(const Pane& pane)
{
    return BoltedThroughHoles(pane.support) &&
           (pane.c < kPointEdgeDistanceMin || pane.d < kPointEdgeDistanceMin);
}

bool NotTempered(const Pane& pane)
{
    return PointSupported(pane.support) && (pane.kind1 != GlassKind::Tempered ||
                                            (TwoPlies(pane) && pane.kind2 != GlassKind::Tempered));
}

} // namespace

bool GlassKeepsDetailing(const Pane& pane)
{
    return !ThinInsulatingPly(pane) && !NotTempered(pane);
}

std::vector<DetailingWarning> DetailingWarningsOf(const Pane& pane)
{
    std::vector<DetailingWarning> warnings;
    if (ThinInsulatingPly(pane))
        warnings.push_back(DetailingWarning::ThinFramedInsulatingPly);
    if (NearEdge(pane))
        warnings.push_back(DetailingWarning::PointNearEdge);
    if (NotTempered(pane))
        warnings.push_back(DetailingWarning::PointNotTempered);
    if (pane.support == SupportType::SixPoints)
        warnings.push_back(DetailingWarning::SixPoints);
    if (!pane.directLoad && pane.windPressure < kBasicPressureLeast)
        warnings.push_back(DetailingWarning::LowBasicPressure);
    return warnings;
}

std::string DetailingSentence(DetailingWarning warning, const Pane& pane)
{
    switch (warning) {
    case DetailingWarning::ThinFramedInsulatingPly:
        return "a ply of framed insulating glass is thinner than 6 mm (" +
               FormatUnsignedField(pane.thickness1) + " + " + FormatUnsignedField(pane.thickness2) +
               " mm; JGJ 102-2003 6.1.1)";
    case DetailingWarning::PointNearEdge:
        return "a point support's centre is closer than 70 mm to the edge (c " +
               FormatFloatField(pane.c) + ", d " + FormatFloatField(pane.d) +
               " mm; JGJ 102-2003 8.1.1)";
    case DetailingWarning::PointNotTempered: return "point-supported glass should be tempered";
    case DetailingWarning::SixPoints:
        return "six-point support is not covered by JGJ 102-2003; its coefficients are the "
               "program's own";
    case DetailingWarning::LowBasicPressure:
        return "basic wind pressure " + FormatFloatField(pane.windPressure) +
               " kN/m2 is below 0.30 kN/m2 (GB 50009-2012 8.1.2)";
    }
    return {};
}

std::string DetailingMessage(DetailingWarning warning, const Pane& pane)
{
    return std::string(kDetailingPrefix) + DetailingSentence(warning, pane);
}
