// The sections of one pane's sheet, each as HTML: the inputs with the support picture, the
// loads, the strength values, the plate coefficients, the stresses, the deflection and the
// summary. Every number printed comes from the run of the pane's check.
#pragma once

#include <string>
#include <string_view>

#include "pane_check.h"
#include "pane_inputs.h"

// Whether the pane has a single ply: its sheet then shows one stress, of "玻璃".
inline bool OnePly(const PaneRun& run)
{
    return !Uses(run.pane, PaneInput::Thickness2);
}

// The symbol of a ply's strength design value: f_g for a single ply, f_g,1 and f_g,2 for two.
std::string StrengthSymbol(const PaneRun& run, int ply);

// What q_k serves for in the pane's edition: θ alone, or θ and the deflection.
std::string ThetaLoadName(const PaneRun& run);

// "本计算书的取值说明": the rules of the 2003 edition that depart from the printed codes and that
// this pane met, each with the direction of its effect; empty when it met none (and always
// under the codes in force, which follow the codes as printed).
std::string ValueNotes(const PaneRun& run);

// The detailing rules the pane breaks, as warnings that leave the verdict as it is; empty when
// it breaks none.
std::string DetailingNotes(const PaneRun& run);

// `pictureHtml` is the support drawing as the output format embeds it.
std::string InputsSection(const PaneRun& run, std::string_view number,
                          std::string_view pictureHtml);

// Computed loads: the wind load with its notes, the seismic load, the two combinations.
std::string WindSection(const PaneRun& run, std::string_view number);
std::string SeismicSection(const PaneRun& run, std::string_view number);
std::string CombinationSection(const PaneRun& run, std::string_view number);

// Loads given directly, in place of the three sections above.
std::string DirectLoadSection(const PaneRun& run, std::string_view number);

std::string StrengthSection(const PaneRun& run, std::string_view number);
std::string PlateSection(const PaneRun& run, std::string_view number);
std::string StressSection(const PaneRun& run, std::string_view number);
std::string DeflectionSection(const PaneRun& run, std::string_view number);
std::string SummarySection(const PaneRun& run, std::string_view number);

// The notes the wind section carries for a height outside the load code's table, one string of
// HTML per note; none in direct-load mode.
std::string HeightNotes(const PaneRun& run);
