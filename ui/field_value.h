// Numbers as a float field can show them and read them back.
#pragma once

// The float a field shows for a number. The field reader refuses "inf", "nan" and "-0", and a
// read-only result field that held one of them would stop every later reading of the form. So
// a magnitude beyond the float range is the largest float with the number's sign
// ("3.40282e+38"), a result that is not a number is the largest float too (it only arises from
// loads beyond any pane, and fails), and a zero has no sign.
float ReadableFieldValue(double value);
