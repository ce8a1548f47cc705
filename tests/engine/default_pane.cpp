#include "default_pane.h"

#include <cstdio>

CGlassCalc DefaultPane()
{
    CGlassCalc calc;
    calc.m_terrain = TerrainCategory::C;
    calc.m_shapeCoeff = 1.2f;
    calc.m_windPressure = 0.45f;
    calc.m_height = 30.0f;
    calc.m_seismicLevel = SeismicLevel::Degree8;
    calc.m_support = SupportType::FourEdges;
    calc.m_build = GlassBuild::Insulating;
    calc.m_thickness1 = 5;
    calc.m_kind1 = GlassKind::Tempered;
    calc.m_thickness2 = 5;
    calc.m_kind2 = GlassKind::Tempered;
    calc.m_a = 1500.0f;
    calc.m_b = 1500.0f;
    calc.m_c = 125.0f;
    calc.m_d = 125.0f;
    calc.m_minLoad075 = true;
    return calc;
}

std::string SixDigits(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}
