// One glass pane as a user describes it: every input of a check, in the units the dialog's
// fields take (kN/m², m, mm), before anything is transferred into an engine record. The member
// initialisers are the dialog's defaults, the form the program opens with; every front end and
// every test takes its defaults from here.
#pragma once

#include <cstdint>

#include "glass_calc.h"

struct Pane {
    // Wind load.
    TerrainCategory terrain = TerrainCategory::C;
    float shapeCoeff = 1.2f;    // shape coefficient mu_s
    float windPressure = 0.45f; // basic wind pressure W0, kN/m²
    float height = 30.0f;       // height z of the pane above ground, m
    // Seismic load.
    SeismicLevel seismicLevel = SeismicLevel::Degree8; // "8度设防(0.20g)"
    // Support, build-up and dimensions.
    SupportType support = SupportType::FourEdges;
    GlassBuild build = GlassBuild::Insulating;
    std::uint32_t thickness1 = 5; // ply 1 (the only ply, or the outer one), mm
    GlassKind kind1 = GlassKind::Tempered;
    std::uint32_t thickness2 = 5; // ply 2 (the inner ply), mm
    GlassKind kind2 = GlassKind::Tempered;
    float a = 1500.0f; // side a, mm
    float b = 1500.0f; // side b, mm
    float c = 125.0f;  // edge distance of point supports and slots along a, mm
    float d = 125.0f;  // edge distance along b, mm
    // Options of the wind load.
    bool minLoad075 = true;  // wind characteristic value taken as at least 0.75 kN/m²
    bool minLoad100 = false; // wind characteristic value taken as at least 1.00 kN/m²
    bool windPlus10 = false; // wind characteristic value increased by 10 %
    // Loads given directly instead of computed.
    bool directLoad = false;
    float charLoad = 0.0f;   // given characteristic load, kN/m²
    float designLoad = 0.0f; // given design load, kN/m²
    // The edition of the codes the check follows.
    CodeEdition codes = CodeEdition::Edition2003;
};

// The pane the dialog opens with.
inline constexpr Pane kDefaultPane{};
