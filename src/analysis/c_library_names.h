// A BASIC name without a suffix keeps its spelling in C, where the C
// library may already hold it: 'y1' is a function of math.h, 'index' one
// of string.h, 'stdout' the stream every PRINT writes to.
#pragma once

#include <string_view>

namespace vorn {

enum class CLibraryName {
  None,       // no name of the C library
  Unwritten,  // declared by a header, never written by the generated C
  Macro,      // a constant a header defines, never written by the generated C
  Called,     // a function the generated C calls
  Used,       // an object or constant the generated C names as it is
};

CLibraryName cLibraryName(std::string_view name);

bool isCKeyword(std::string_view name);

}  // namespace vorn
