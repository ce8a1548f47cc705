// The order is the dialog's check command: the geometry rule, the transfer, the run.
#include "pane_check.h"

void TransferPane(const Pane& pane, CGlassCalc& calc)
{
    if (pane.directLoad) {
        // kN/m² into N/mm², in double precision, held as the record's floats.
        calc.m_directCharLoad = static_cast<float>(pane.charLoad * 0.001);
        calc.m_directDesignLoad = static_cast<float>(pane.designLoad * 0.001);
    } else {
        // Only with computed loads are these written: under direct loads the wind and seismic
        // fields keep whatever the record held before, and otherwise the two direct loads keep
        // theirs.
        calc.m_windPressure = pane.windPressure;
        calc.m_terrain = pane.terrain;
        calc.m_shapeCoeff = pane.shapeCoeff;
        calc.m_height = pane.height;
        calc.m_seismicLevel = pane.seismicLevel;
        calc.m_minLoad075 = pane.minLoad075;
        calc.m_minLoad100 = pane.minLoad100;
        calc.m_windPlus10 = pane.windPlus10;
    }
    calc.m_directLoad = pane.directLoad;
    calc.m_codes = pane.codes;
    calc.m_support = pane.support;
    calc.m_build = pane.build;
    calc.m_thickness1 = pane.thickness1;
    calc.m_kind1 = pane.kind1;
    calc.m_thickness2 = pane.thickness2;
    calc.m_kind2 = pane.kind2;
    calc.m_a = pane.a;
    calc.m_b = pane.b;
    calc.m_c = pane.c;
    calc.m_d = pane.d;
}

PaneRun CheckPane(const Pane& pane, CGlassCalc& calc)
{
    // The run holds its own copy of the pane, so the geometry rule's 3 mm ply-2 default lands in
    // that copy, not in the caller's pane.
    PaneRun run{pane, {}, {}};
    run.geometry = ApplyGeometryRule(run.pane);
    // Returning here leaves calc untouched and steps at their defaults.
    if (!run.checked())
        return run;
    // The adjusted copy is transferred, so a ply-2 thickness of 0 reaches the record as 3.
    TransferPane(run.pane, calc);
    run.steps = BreakDownCheck(calc);
    return run;
}
