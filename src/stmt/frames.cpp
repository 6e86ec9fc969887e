// -Q: a string holds 32767 characters, so a procedure's string locals and
// scratch strings take 32 KB each. On the C stack a recursion would end
// after a few hundred levels; they go into one block on the heap instead,
// the frame, which a wrapper with the procedure's name and parameters
// allocates for each call:
//   void R(int   *N%)  { char (*l__S)[LMAX] = s__frame(2); R__b(N%, l__S); s__unframe(l__S); }
//   static void R__b(int   *N%, char (*l__S)[LMAX])  { char *T$ = l__S[0]; ... }
// Every way out of the body (EXIT SUB, a FUNCTION's return) passes the
// wrapper, which frees the frame. A FUNCTION's string argument that is a
// temporary of the caller's is copied into the frame first (s__own).
#include "stmt/frames.h"

#include "core/basic_string.h"
#include "core/output.h"
#include "core/translator.h"

namespace vorn {

namespace {

constexpr char kFrameParam[] = "char (*l__S)[LMAX]";

// "N%, S$, A" for the parameters "N%", "S$", "A()".
std::string argumentNames(const std::vector<std::string>& params) {
  std::string names;
  for (std::string p : params) {
    if (endsWith(p, "()")) p.resize(p.size() - 2);
    names += p + ", ";
  }
  return names;
}

}  // namespace

void openFrame(Translator& t, const std::string& head, const std::string& name,
               const std::vector<std::string>& params, const std::string& result,
               const std::vector<std::string>& copied) {
  Translator::ProcedureFrame& f = t.frame;
  f = {};
  f.on = true;
  f.copied = copied;
  f.head = head + ")";
  f.call = name + "__b(" + argumentNames(params);
  f.result = result;
  std::size_t open = head.find('(');
  std::string body = head.substr(0, open - name.size()) + name + "__b" + head.substr(open);
  if (startsWith(body, "extern ")) body.erase(0, 7);
  if (endsWith(body, "(void")) body.resize(body.size() - 4);
  else body += ", ";
  emit(t, "static " + body + kFrameParam + ")" + t.sourceComment);
}

void useFrameRoutines(Translator& t) {
  markUsed(t, Routine::qb_frame);
  t.hdr.stringRing = true;
  t.hdr.textBuffer = true;
}

std::optional<std::string> frameSlot(Translator& t) {
  if (!t.frame.on) return std::nullopt;
  return "l__S[" + std::to_string(t.frame.slots++) + "]";
}

void closeFrame(Translator& t) {
  Translator::ProcedureFrame& f = t.frame;
  if (!f.on) return;
  f.on = false;
  emit(t, "");
  emit(t, kFrameMarker);
  emit(t, f.head);
  emit(t, "{");
  std::string ret = f.result.empty() ? "" : "return ";
  if (f.slots == 0 && f.copied.empty()) {
    emitIndented(t, ret + f.call + "NULL);");
    emit(t, "}");
    return;
  }
  useFrameRoutines(t);
  int first = f.slots;
  f.slots += static_cast<int>(f.copied.size());
  emitIndented(t, std::string(kFrameParam) + " = s__frame(" + std::to_string(f.slots) + ");");
  if (!f.result.empty()) emitIndented(t, f.result + (endsWith(f.result, "*") ? "" : " ") + "r__;");
  for (const std::string& p : f.copied)
    emitIndented(t, p + " = s__own(" + p + ", l__S[" + std::to_string(first++) + "]);");
  std::string call = f.call + "l__S);";
  emitIndented(t, (f.result.empty() ? "" : "r__ = ") + call);
  emitIndented(t, "s__unframe(l__S);");
  if (!f.result.empty()) emitIndented(t, "return r__;");
  emit(t, "}");
}

}  // namespace vorn
