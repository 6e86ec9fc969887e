// The run-time texts of -Q programs (QuickBASIC's values, number formats
// and INPUT fields).
#pragma once

namespace vorn {

extern const char kQbValuesText[];
extern const char kQbPowerText[];
extern const char kQbPrintText[];
extern const char kQbInputText[];
extern const char kQbFrameText[];

}  // namespace vorn
