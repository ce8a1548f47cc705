// What each input of a pane is: its key, kind, unit, range, meaning and text rule, and when a
// pane uses it. The dialog's range checks, glasscheck's columns and their validation, the
// calculation sheet and the tests all read this one table; the defaults are Pane's member
// initialisers (pane.h). Adding an input is one member of Pane and one row here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pane.h"
#include "vocabulary.h"

// The inputs, in the order of the record's input fields.
enum class PaneInput : int {
    Terrain,
    ShapeCoeff,
    WindPressure,
    Height,
    SeismicLevel,
    Support,
    Build,
    Thickness1,
    Kind1,
    Thickness2,
    Kind2,
    A,
    B,
    C,
    D,
    MinLoad075,
    MinLoad100,
    WindPlus10,
    DirectLoad,
    CharLoad,
    DesignLoad,
    Codes,
};
inline constexpr int kPaneInputCount = 22;

// The rule by which an input's text becomes a value (field_text.h holds the first two).
enum class InputKind {
    Number, // a float field: a decimal number
    Whole,  // an unsigned field: a whole number
    Choice, // an enumeration: one of its terms, by index, key or caption
    Flag,   // a check box: yes or no
};

// When a pane uses an input. A pane does not read an input it does not use, so such an input
// never stands in the way of a check: the dialog skips its field when the text does not read,
// glasscheck does not need its column.
enum class UseCondition {
    Always,
    ComputedLoads, // the wind and seismic inputs: not when the loads are given directly
    DirectLoads,   // the two given loads: only when the loads are given directly
    SecondPly,     // ply 2: a laminated or insulating pane, not a monolithic one
    SupportTakesB, // the dimensions the support type reads (vocabulary.h)
    SupportTakesC,
    SupportTakesD,
};

// How the table reaches the input's member of a Pane. Every input is a float, a whole number
// of 32 bits, an enumeration or a flag, each of which a double holds exactly, so values pass
// through as doubles.
struct InputAccess {
    double (*get)(const Pane& pane);
    void (*set)(Pane& pane, double value);
};

struct InputDescription {
    PaneInput input;
    std::string_view key;     // glasscheck's column and JSON key ("shape_coeff")
    InputKind kind;           // its text rule
    std::string_view unit;    // "mm", "m", "kN/m²" or empty
    std::string_view meaning; // one line, in English, for glasscheck --list-columns
    double lowest = 0.0;      // Number and Whole: the range, both ends included
    double highest = 0.0;
    const Vocabulary* vocabulary = nullptr; // Choice: its terms
    UseCondition use = UseCondition::Always;
    InputAccess access{};
    // Number: a used value of 0 is refused with this message, in UTF-8 (empty: 0 is taken).
    std::string_view zeroRefused = {};
    // The dialog holds the value to its range when it reads the field. Its two load fields are
    // also its result fields and take any number; a schedule's given loads are held to theirs.
    bool rangeInDialog = true;
    // glasscheck needs the value where it is used, and does not take the default (a given
    // load of 0 would check a pane under no load at all).
    bool needsValue = false;
    std::string_view caption = {}; // Flag: the dialog's caption of its check box, UTF-8
};

// The row of an input.
const InputDescription& Describe(PaneInput input);

// Whether `pane` uses `input`. A support type or build outside its set counts as using all.
bool Uses(const Pane& pane, PaneInput input);

// The input whose value decides whether a pane uses `input`; nothing for one used always.
std::optional<PaneInput> DecidingInput(PaneInput input);

// Whether a used value breaks the zero rule of its row (a height of 0 has no wind load).
bool RefusesZero(const Pane& pane, PaneInput input);

// The caption of a flag's check box as it reads under an edition: the two lower-bound options
// name the least w_k that the edition takes for them ("风荷载计算标准值不小于1.00kPa" for the
// 0.75 option under the current edition); every other caption is the row's.
std::string CaptionUnder(CodeEdition codes, PaneInput input);

// The value of an input of `pane` as a double (an enumeration as its value, a flag as 0 or 1).
double ValueOf(const Pane& pane, PaneInput input);
void SetValue(Pane& pane, PaneInput input, double value);
