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
