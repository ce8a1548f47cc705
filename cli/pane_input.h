// One pane's inputs after the field rules, in the dialog's units, and how each was obtained.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "columns.h"
#include "glass_calc.h"

struct PaneInput {
    std::string_view id;
    TerrainCategory terrain = TerrainCategory::C;
    float shapeCoeff = 1.2f;
    float windPressure = 0.45f; // kN/m²
    float height = 30.0f;       // m
    SeismicLevel seismic = SeismicLevel::Degree8;
    SupportType support = SupportType::FourEdges;
    GlassBuild build = GlassBuild::Insulating;
    std::uint32_t thickness1 = 5; // mm
    GlassKind kind1 = GlassKind::Tempered;
    std::uint32_t thickness2 = 5; // mm
    GlassKind kind2 = GlassKind::Tempered;
    float a = 1500.0f; // mm
    float b = 1500.0f;
    float c = 125.0f;
    float d = 125.0f;
    bool minLoad075 = true;
    bool minLoad100 = false;
    bool windPlus10 = false;
    bool directLoad = false;
    float charLoad = 0.0f;   // kN/m², direct_load only
    float designLoad = 0.0f; // kN/m², direct_load only
};

// How a column's value came about, which decides what the output shows for it.
enum class FieldState : std::uint8_t {
    Read,    // read from the row: its value is shown
    Default, // not in the row and needed: the dialog's default is used and shown
    Unused,  // not in the row and not needed by this pane: nothing is shown
    Refused, // the text broke a rule: the text itself is shown
};

struct CheckedRow {
    PaneInput input;
    std::array<FieldState, kColumnCount> state{};
    std::array<std::string_view, kColumnCount> text{}; // the row's texts, for refused fields
    std::string errors; // every refusal of the row, "; "-separated; empty when all is well
};
