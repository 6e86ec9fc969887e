/*
 * Turns a scope's collected variables into C declaration lines: typed lists go through writedecl,
 * while ready-made declarations are mangled, given static storage or a zero initializer, and
 * emitted one by one.
 */
#include "analysis/scope_decls.h"

#include "analysis/decl.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/output.h"

namespace vorn {

const char* integerTypeWord(const Translator& t) {
  return t.opt.longIntegers ? " long " : " int  ";
}

const char* singleTypeWord(const Translator& t) {
  return t.opt.doubleReals ? " double " : " float ";
}

bool writeScopeDecls(Translator& t, const std::array<std::string, kDeclListCount>& lists) {
  struct Kind {
    DeclList list;
    const char* word;
    // Characters a name gains when mangle spells out its suffix: '%' to "_int" adds 3, '$' to "_S"
    // 1, '&' to "_long" 4.
    int suffixGrowth;
  };
  const Kind kinds[] = {
      {kIntList, integerTypeWord(t), 3}, {kSingleList, singleTypeWord(t), 0},
      {kStringList, " char ", 1},        {kLongList, " long ", 4},
      {kDoubleList, " double ", 0},      {kByteList, " unsigned char ", 0},
  };
  bool written = false;
  for (const Kind& k : kinds) {
    if (lists[k.list].empty()) continue;
    writedecl(t, k.word, lists[k.list], k.suffixGrowth);
    written = true;
  }
  return written;
}

}  // namespace vorn

namespace vorn {

bool writeExtraDecls(Translator& t, const std::vector<std::string>& decls) {
  bool isStatic = t.scopes[t.scope].isStatic;
  for (const std::string& d : decls) {
    // mangle rewrites in place, so it works on a copy; 'struct T_Card c' leaves a non-static scope
    // as 'struct T_Card c = {0};'.
    std::string line = d;
    mangle(t, line);
    // A descriptor keeps its memory from call to call (DIM frees it); the
    // other locals start at zero at every call.
    if (startsWith(line, "qb__arr ")) line = "static " + line;
    else if (isStatic) line = "static " + line;
    else line += " = {0}";
    emitIndented(t, line + ";");
    // Scope 0 alone counts its lines here, one per declaration.
    if (t.scope == 0) ++t.mainLineCount;
  }
  return !decls.empty();
}

}  // namespace vorn
