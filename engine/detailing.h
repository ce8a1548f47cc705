// Detailing a reviewer checks beside the numbers: rules of the curtain-wall and load codes that
// no formula of the check enforces. A pane that breaks one is warned of on its calculation
// sheet and in glasscheck's message; a warning never changes the verdict.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pane.h"

enum class DetailingWarning {
    ThinFramedInsulatingPly, // a ply of framed insulating glass thinner than 6 mm (JGJ 102 6.1.1)
    PointNearEdge,           // a point support's centre closer than 70 mm to the edge (8.1.1)
    PointNotTempered,        // point-supported glass that is not tempered
    SixPoints,               // six-point support, which JGJ 102-2003 does not cover
    LowBasicPressure,        // a basic wind pressure below 0.30 kN/m² (GB 50009 8.1.2)
};

inline constexpr unsigned kFramedInsulatingPlyMin = 6; // mm
inline constexpr float kPointEdgeDistanceMin = 70.0f;  // mm, to the support's centre
inline constexpr float kBasicPressureLeast = 0.30f;    // kN/m²

// Whether the glass itself keeps the detailing rules: plies of framed insulating glass 6 mm or
// more, tempered glass on point supports. The build-up advisor proposes no glass that breaks
// them, so that its advice never draws a warning the pane as entered did not have.
bool GlassKeepsDetailing(const Pane& pane);

// The warnings that apply to a pane, in the order of the enumeration.
std::vector<DetailingWarning> DetailingWarningsOf(const Pane& pane);

// The warning in one English sentence with the pane's figures, in plain ASCII.
std::string DetailingSentence(DetailingWarning warning, const Pane& pane);

// The sentence as glasscheck's message column tells it: "detailing: " before it.
inline constexpr std::string_view kDetailingPrefix = "detailing: ";
std::string DetailingMessage(DetailingWarning warning, const Pane& pane);
