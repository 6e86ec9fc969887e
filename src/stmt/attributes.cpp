// Drawing attributes: SET with its attribute names (colours, widths, text
// alignment, font, dash pattern), PALETTE and GETCOL.
#include <string>

#include "core/basic_string.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/graphics.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

constexpr int kAnyCount = -1;

struct Attribute {
  const char* name;
  int required;  // argument count, or kAnyCount
  const char* routine;
};

// Looked up in this order; TFON and DMOD have translators of their own.
const Attribute kAttributes[] = {
    {"PLCI", 1, "ixsetlc"},  {"LCOL", 1, "ixsetlc"},   {"LWID", 1, "ixsetln"},
    {"PMTS", 2, "ixsetmts"}, {"PMCI", 1, "ixsetmc"},   {"FASI", 2, "ixsetfs"},
    {"FACI", 1, "ixsetfc"},  {"TXCI", 1, "ixsettc"},   {"TFON", kAnyCount, "ixsettf"},
    {"TXAL", 2, "ixsetta"},  {"BG", kAnyCount, "ixsetbg"}, {"DRMD", 1, "ixdrmde"},
    {"DMOD", kAnyCount, "ixsetls"},
};

constexpr int kMaxDashes = 10;

const Attribute* findAttribute(const std::string& name) {
  for (const Attribute& a : kAttributes)
    if (name == a.name) return &a;
  return nullptr;
}

// The end of the attribute name: the position before the first blank after
// position 5, or the statement's length when there is no blank.
long attributeNameEnd(const std::string& stmt) {
  long length = static_cast<long>(stmt.size());
  long p = 4;
  while (charAt(stmt, p + 1) != ' ' && p < length) ++p;
  return p;
}

// BG takes any count, but its call exists only for one or two values.
bool countFits(const Attribute& a, int n) {
  if (a.required == kAnyCount) return n == 1 || n == 2;
  return n == a.required;
}

// "((int)(a)); " for one argument, "((int)(a) ,(int)(b));" for two.
std::string callTail(const Translator& t, int n) {
  if (n == 1) return "((int)(" + t.tmp[1] + ")); " + t.sourceComment;
  return "((int)(" + t.tmp[1] + ") ,(int)(" + t.tmp[2] + "));" + t.sourceComment;
}

// SET TFON F$ -> if(ixsettf(1,F$)==1) { fprintf(stderr,"Requested Xfont ...",F$); }
void setFont(Translator& t, int n) {
  if (n < 1) finalError(t);
  const std::string& font = t.tmp[1];
  emitIndented(t, "if(ixsettf(1," + font + ")==1)" + t.sourceComment);
  emitIndented(t, "{ fprintf(stderr,\"Requested Xfont not found: %s\\n\"," + font + "); }");
}

// SET DMOD a, b -> D__[0]=a; D__[1]=b;  ixsetls((int) 2, D__);
void setDashes(Translator& t, int n) {
  if (n > kMaxDashes) fatalErr(t, 1, "Too many arguments to DMOD (>10)");
  if (n == 0) {
    emitIndented(t, "ixsetls(0, D__);" + t.sourceComment);
  } else if (n == 1) {
    emitIndented(t, "D__[0] = " + t.tmp[1] + ";" + t.sourceComment);
    emitIndented(t, "ixsetls(1, D__);");
  } else {
    std::string dashes = "D__[0]=" + t.tmp[1] + "; ";
    for (int k = 2; k <= n; ++k)
      dashes += "D__[" + std::to_string(k - 1) + "]=" + t.tmp[k] + "; ";
    emitIndented(t, dashes + t.sourceComment);
    emitIndented(t, "ixsetls((int) " + std::to_string(n) + ", D__);");
  }
  t.hdr.graphics = true;
}

// PALETTE: an index and three colour values, passed unchanged.
void translateColourEntry(Translator& t, long from, const std::string& routine) {
  if (tokenix(t, basic::mid(t.stmt, from), ',') != 4) countError(t);
  emitIndented(t, routine + "((int)(" + t.tmp[1] + ")," + intArgument(t, t.tmp[2]) + "," +
                      intArgument(t, t.tmp[3]) + "," + intArgument(t, t.tmp[4]) + ");" +
                      t.sourceComment);
  t.handled = true;
}

}  // namespace

// SET LCOL c -> ixsetlc((int)(c));   SET TXAL h, v -> ixsetta((int)(h) ,(int)(v));
void translateSet(Translator& t) {
  long end = attributeNameEnd(t.stmt);
  if (end == static_cast<long>(t.stmt.size()))
    fatal(t, 1, "ERROR: Syntax error in line No" + fmtD(t.lineNumber) + " : " + t.stmt);
  std::string name = basic::mid(t.stmt, 5, end - 4);
  std::string text = basic::mid(t.stmt, end + 2);
  rewriteGraphicsText(t, text);
  int n = tokenix(t, text, ',');
  const Attribute* attribute = findAttribute(name);
  if (attribute == nullptr) return;
  if (name == "TFON") setFont(t, n);
  else if (name == "DMOD") setDashes(t, n);
  else if (!countFits(*attribute, n)) finalError(t);
  else emitIndented(t, attribute->routine + callTail(t, n));
  t.handled = true;
}

// PALETTE i, r, g, b -> ixsetco((int)(i),r,g,b);
void translatePalette(Translator& t) { translateColourEntry(t, 9, "ixsetco"); }

// GETCOL i, r, g, b ->
//   { int rgb__[3]; ixgetcol((int)(i),&rgb__[0],&rgb__[1],&rgb__[2]); r = rgb__[0]; ... }
// The components come back through addresses of ints, and are then
// assigned, so r, g and b may be variables or elements of any number type.
void translateGetcol(Translator& t) {
  if (tokenix(t, basic::mid(t.stmt, 7), ',') != 4) countError(t);
  std::string call = "{ int rgb__[3]; ixgetcol((int)(" + t.tmp[1] +
                     "),&rgb__[0],&rgb__[1],&rgb__[2]);";
  for (int k = 2; k <= 4; ++k) {
    std::string target = t.tmp[k];
    rewriteGraphicsText(t, target);
    call += " " + target + " = rgb__[" + std::to_string(k - 2) + "];";
  }
  emitIndented(t, call + " }" + t.sourceComment);
  t.handled = true;
}

}  // namespace vorn
