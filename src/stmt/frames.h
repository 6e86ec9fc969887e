// -Q procedure frames: the long strings of a SUB or FUNCTION on the heap.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn {

struct Translator;

// The line before a frame's wrapper; the parameters after it are passed on
// as they are, not dereferenced as in the body.
inline constexpr char kFrameMarker[] = "/*- Frame: the body above, its long strings on the heap -*/";

// Starts the frame of the procedure whose C head (without its ')') is
// `head`: writes the body's head, which takes the frame as its last
// parameter, in place of the procedure's own. `params` are the BASIC
// parameters ("A()" for an array), `result` the FUNCTION's C type.
// `copied` are a FUNCTION's string parameters, whose temporaries the
// wrapper copies into the frame.
void openFrame(Translator& t, const std::string& head, const std::string& name,
               const std::vector<std::string>& params, const std::string& result,
               const std::vector<std::string>& copied);

// The run-time routines of the frames (and the temporaries s__own knows).
void useFrameRoutines(Translator& t);

// A string of LMAX bytes of the current procedure's frame ("l__S[2]"), or
// nothing outside a frame.
std::optional<std::string> frameSlot(Translator& t);

// After the body's closing brace: the wrapper that allocates the frame,
// calls the body and frees the frame.
void closeFrame(Translator& t);

}  // namespace vorn
