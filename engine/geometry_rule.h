// Which pane dimensions suit which support type. A pane that fails this rule is not computed,
// and the user is sent to the input notes.
#pragma once

#include "glass_calc.h"
#include "pane.h"

// Why a geometry was refused; None when it is accepted.
enum class GeometryFault {
    None,
    UnknownSupport,   // support type outside the eight
    UnusableSide,     // a dimension the support type reads is negative, infinite or not a number
    EdgeDistanceA,    // a and b must both exceed 2c
    EdgeDistanceB,    // four points: b must exceed 2d, or the supports pass each other
    RatioOutOfWindow, // the support type's span ratio lies outside its window
};

struct GeometryVerdict {
    GeometryFault fault = GeometryFault::None;
    double ratio = 0.0;    // the ratio tested, for the types that test one
    double ratioMin = 0.0; // its window, both ends included
    double ratioMax = 0.0;
    bool valid() const { return fault == GeometryFault::None; }
};

// The rule on its own: support type, sides a and b, edge distances c and d (mm). The span-ratio
// windows are the support types' rows in vocabulary.h.
GeometryVerdict CheckGeometry(SupportType support, float a, float b, float c, float d);

// The rule as a check applies it: a ply-2 thickness of 0 is first taken as 3 mm, whatever the
// support type and build (the pane keeps that 3), then the dimensions are checked.
GeometryVerdict ApplyGeometryRule(Pane& pane);
