// C texts of the run-time routines beyond the original set: the string and
// number library and the error routine. Each text begins with an empty
// line; the rows of the routine table point at them.
#pragma once

namespace vorn {


// Strings.
extern const char kUcaseText[];
extern const char kLcaseText[];
extern const char kLtrimText[];
extern const char kRtrimText[];
extern const char kInstrText[];
extern const char kStringText[];
extern const char kStringNText[];
extern const char kHexText[];
extern const char kOctText[];
extern const char kMidSetText[];
extern const char kLsetText[];

// Numbers.
extern const char kFixText[];
extern const char kClngText[];
extern const char kCsngText[];
extern const char kCdblText[];
extern const char kSqrText[];
extern const char kLogText[];
extern const char kExpText[];
extern const char kRangeText[];
extern const char kDivisionText[];
extern const char kInputRangeText[];

// Console.
extern const char kUsingText[];
extern const char kWriteNumText[];
extern const char kCursorText[];
extern const char kViewPrintText[];
extern const char kSpcText[];

// Keyboard and system.
extern const char kInputCharsText[];
extern const char kEnvironText[];

// File system.
extern const char kFileSystemText[];
extern const char kRecordsText[];
extern const char kFileTableText[];
extern const char kClockText[];

// ON ERROR.
extern const char kOnErrorText[];
extern const char kErrorFramesText[];

}  // namespace vorn
