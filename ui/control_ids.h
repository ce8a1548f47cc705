// The numbers of the dialogs' controls, as the templates in res/*.ui carry them in their
// "controlId" property. GetDlgItem finds a control by its number.
#pragma once

namespace Idc {

// Main dialog: buttons that end the run.
constexpr int Ok = 1;     // "确定", hidden and disabled so that Enter in a field ends nothing
constexpr int Cancel = 2; // "退出"

// Wind load.
constexpr int ShapeCoeff = 1001;   // mu_s
constexpr int WindPressure = 1002; // W0, kN/m²
constexpr int Height = 1003;       // z, m
constexpr int TerrainA = 1015;     // first of the terrain radios 1015-1018
constexpr int TerrainB = 1016;
constexpr int TerrainC = 1017;
constexpr int TerrainD = 1018;
constexpr int MinLoad075 = 1052;
constexpr int WindPlus10 = 1055;
constexpr int MinLoad100 = 1056;

// Seismic level radios, in their order.
constexpr int SeismicNone = 1007;
constexpr int SeismicDegree6 = 1008;
constexpr int SeismicDegree7 = 1009;
constexpr int SeismicDegree7Plus = 1010;
constexpr int SeismicDegree8 = 1011;
constexpr int SeismicDegree8Plus = 1012;
constexpr int SeismicDegree9 = 1013;

// Calculated loads and results.
constexpr int DirectLoad = 1061;     // push-like check box "输入"
constexpr int CharLoad = 1054;       // kN/m²
constexpr int DesignLoad = 1053;     // kN/m²
constexpr int Stress1 = 1044;        // N/mm²
constexpr int Stress2 = 1045;        // N/mm²
constexpr int Deflection = 1046;     // mm
constexpr int Stress1Mark = 1047;    // tick or cross
constexpr int Stress2Mark = 1048;    // tick or cross
constexpr int DeflectionMark = 1049; // tick or cross
constexpr int DirectPicture = 1068;  // covers the wind and seismic groups in direct-load mode

// Support type radios, in their order (the SupportType values 0 to 7), and their picture.
constexpr int SupportTwoEdges = 1019;
constexpr int SupportThreeEdges = 1057;
constexpr int SupportFourEdges = 1020;
constexpr int SupportFourPoints = 1021;
constexpr int SupportSixPoints = 1022;
constexpr int SupportTwoPointsOneSlot = 1031;
constexpr int SupportOnePointTwoSlots = 1032;
constexpr int SupportFourCornersClamped = 1033;
constexpr int SupportPicture = 1023;

// Build and plies.
constexpr int BuildMonolithic = 1024;
constexpr int BuildLaminated = 1025;
constexpr int BuildInsulating = 1026;
constexpr int ThicknessLabel = 1036; // "玻璃厚度:", in the place of 1038 for a monolithic pane
constexpr int InnerLabel = 1037;     // "内片厚度:"
constexpr int OuterLabel = 1038;     // "外片厚度:"
constexpr int Thickness1 = 1039;     // mm
constexpr int Thickness2 = 1040;     // mm
constexpr int Kind1 = 1041;          // glass kind of ply 1, item index = GlassKind
constexpr int Kind2 = 1042;          // glass kind of ply 2

// Dimensions, mm.
constexpr int A = 1027;
constexpr int B = 1028;
constexpr int C = 1029;
constexpr int D = 1030;

// Command buttons.
constexpr int InputNotes = 1064; // "输入说明"
constexpr int Check = 1050;      // "玻璃验算"

} // namespace Idc
