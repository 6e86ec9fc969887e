#include "core/run_error.h"

#include "core/translator.h"

namespace vorn {

std::string runErrorCall(Translator& t, int code, int line) {
  markUsed(t, Routine::qb_error);
  return "qb__error(" + std::to_string(code) + ", " + std::to_string(line) + ")";
}

std::string runErrorCall(Translator& t, int code) { return runErrorCall(t, code, t.lineNumber); }

}  // namespace vorn
