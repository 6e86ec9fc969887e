// File statements: OPEN and CLOSE, PRINT #, INPUT # and LINE INPUT #. The
// BASIC file number n is the stream fp_n, which the header declares for
// every number that an OPEN names. OPEN remembers the file name of each
// number so that INPUT # can name the file in its messages.
#include <string>
#include <vector>

#include "analysis/passes.h"
#include "analysis/types.h"
#include "core/basic_string.h"
#include "core/file_numbers.h"
#include "analysis/declared.h"
#include "analysis/tokenizer.h"
#include "core/messages.h"
#include "core/output.h"
#include "core/run_error.h"
#include "core/translator.h"
#include "expr/expr.h"
#include "stmt/console.h"
#include "stmt/qb_console.h"
#include "stmt/print_using.h"
#include "stmt/write.h"
#include "stmt/stmt.h"

namespace vorn {

namespace {

// A literal file number, as the header knows it.
long fileNumber(const std::string& text) { return basic::intVal(trimmed(text)); }

// A file number as C text: the stream and the index of its record length.
// A literal n is fp_n; a computed number is looked up in the table of open
// files, which fails unless the number is open.
struct FileRef {
  std::string stream, index;
  bool computed = false;
};

FileRef fileRef(Translator& t, const std::string& text) {
  std::string number = trimmed(text);
  if (startsWith(number, "#")) number = trimmed(number.substr(1));
  if (isLiteralFileNumber(number)) {
    long n = fileNumber(number);
    return {literalStream(t, n), std::to_string(n)};
  }
  rewriteArithmetic(t, number);
  rewriteSubscripts(t, number);
  markUsed(t, Routine::FILETABLE);
  markUsed(t, Routine::qb_error);
  std::string args = "(" + number + ", " + std::to_string(t.lineNumber) + ")";
  return {"qb__file" + args, "qb__fno" + args, true};
}

std::string streamFor(Translator& t, const std::string& text) { return fileRef(t, text).stream; }

// Position of the first `c` from `from` on, walking while p < limit; the
// walk stops at `limit` when there is none.
long findFrom(const std::string& s, char c, long from, long limit) {
  long p = from;
  while (p < limit && charAt(s, p) != c) ++p;
  return p;
}

// The file name that the last OPEN above gave for number n, as C text.
std::string fileNameFor(const Translator& t, long n) {
  for (const FileNameEntry& e : t.fileNameTable)
    if (e.number == n) return e.name;
  return "\"\"";
}

void rememberFileName(Translator& t, long n, const std::string& name) {
  for (FileNameEntry& e : t.fileNameTable)
    if (e.number == n) {
      e.name = name;
      return;
    }
  t.fileNameTable.push_back({static_cast<int>(n), name});
}

// Removes the line end that fgets keeps; a line longer than the string's
// storage stops the program rather than become the next input.
std::string lineEnd(Translator& t, const std::string& var, const std::string& stream) {
  markUsed(t, Routine::q_eol);
  return "q__eol(" + var + ", " + stream + ", " + std::to_string(t.lineNumber) + ");";
}

// A statement on a number that no OPEN opened (or a CLOSE closed) is the
// bad-file-number error.
void checkOpen(Translator& t, const std::string& stream) {
  if (startsWith(stream, "qb__file(")) return;  // the lookup has checked it
  emitIndented(t, "if(" + stream + " == NULL) " + runErrorCall(t, kErrBadFileNumber) + ";");
}

}  // namespace

// A variable, an element or a record's field ('R', 'A%(I + 1)', 'P.X'):
// outside parentheses only the characters of names.
static bool isVariableText(const std::string& text) {
  if (text.empty() || !isLetter(text[0])) return false;
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (depth == 0 && !isLetter(c) && !isDigit(c) &&
             std::string_view(".%&!#$").find(c) == std::string_view::npos)
      return false;
  }
  return depth == 0;
}

// The record length of a RANDOM file (LEN = n, 128 without it) or 1 for a
// BINARY file, for GET and PUT.
static void recordLength(Translator& t, long n, const std::string& index,
                         const std::string& afterHash) {
  bool binary = longFormOpen(t.stmt).find(" BINARY ") != std::string::npos;
  std::string length = binary ? "1" : "128";
  std::size_t len = afterHash.find("LEN");
  std::size_t equals = len == std::string::npos ? len : afterHash.find('=', len);
  if (!binary && equals != std::string::npos) {
    length = trimmed(afterHash.substr(equals + 1));
    rewriteArithmetic(t, length);
    rewriteSubscripts(t, length);
  }
  emitIndented(t, "qb__reclen[" + index + "] = (long)(" + length + ");");
  for (FileNameEntry& e : t.fileNameTable)
    if (e.number == n) e.binary = binary;
  markUsed(t, Routine::RECORDS);
}

// GET #1, 3, R  ->  qb__get(fp_1, qb__reclen[1], (double)(3), &R, sizeof R);
// PUT #1, , A$  ->  qb__put_s(fp_1, qb__reclen[1], -1, A$);
void translateRecordIo(Translator& t) {
  bool get = t.stmt[0] == 'G';
  std::string text = t.stmt.substr(4);
  std::vector<std::string> parts = commaItems(text);
  if (parts.size() != 3 || trimmed(parts[2]).empty())
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: GET #n, [position], variable (FIELD is not provided)");
  FileRef file = fileRef(t, parts[0]);
  std::string position = trimmed(parts[1]);
  if (position.empty()) {
    position = "-1";
  } else {
    rewriteArithmetic(t, position);
    rewriteSubscripts(t, position);
    position = "(double)(" + position + ")";
  }
  std::string var = trimmed(parts[2]);
  if (!isVariableText(var))
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: GET and PUT take a variable, not " + var);
  int code = vartyp(t, var);
  rewriteSubscripts(t, var);
  std::string head = file.stream + ", qb__reclen[" + file.index + "], " + position + ", ";
  std::string call = code == kString || code == kStringElem
                         ? std::string(get ? "qb__get_s(" : "qb__put_s(") + head + var + ");"
                         : std::string(get ? "qb__get(" : "qb__put(") + head + "&" + var +
                               ", sizeof " + var + ");";
  emitIndented(t, call + t.sourceComment);
  markUsed(t, Routine::RECORDS);
  t.handled = true;
}

// SEEK #1, 5 -> qb__seek(fp_1, 1, (double)(5), 12);  the next record (RANDOM)
// or byte (other files) read or written is the one at 5.
void translateSeek(Translator& t) {
  std::vector<std::string> parts = commaItems(t.stmt.substr(5));
  if (parts.size() != 2 || trimmed(parts[1]).empty())
    fatal(t, 1, "vorn: SYNTAX ERROR in line No" + fmtD(t.lineNumber) + " :" + t.stmt +
                    "\nvorn: SEEK #n, position");
  FileRef file = fileRef(t, parts[0]);
  std::string position = trimmed(parts[1]);
  rewriteArithmetic(t, position);
  rewriteSubscripts(t, position);
  emitIndented(t, "qb__seek(" + file.stream + ", " + file.index + ", (double)(" + position +
                      "), " + std::to_string(t.lineNumber) + ");" + t.sourceComment);
  markUsed(t, Routine::RECORDS);
  markUsed(t, Routine::qb_error);
  t.handled = true;
}

// OPEN "data.txt" FOR INPUT AS #1 ->
//   if((fp_1 = fopen("data.txt", "r")) == NULL) { fprintf(stderr,...); exit(1); }
void translateOpen(Translator& t) {
  const std::string s = longFormOpen(t.stmt);
  long length = static_cast<long>(s.size());
  long forPos = 0, p = 4;
  // A pointer to the literal rather than a std::string: assigning short
  // literals in this loop makes g++ 12 warn of overlapping copies
  // (-Wrestrict) that cannot happen.
  const char* mode = nullptr;
  for (; p < length && charAt(s, p) != '#'; ++p) {
    if (textAt(s, p, "FOR")) forPos = p;
    std::string word = basic::mid(s, p, 6);
    if (word == "INPUT ") mode = "r";
    else if (word == "OUTPUT") mode = "w";
    else if (word == "APPEND") mode = "a";
  }
  if (!mode) mode = "r+";
  if (forPos == 0)
    fatal(t, 1, "ERROR missing FOR in line No" + fmtD(t.lineNumber) + " :" + t.line);
  if (charAt(s, p) != '#')
    fatal(t, 1, "ERROR: OPEN without a file number in line No" + fmtD(t.lineNumber) +
                    " :" + t.line);
  std::string name = basic::mid(s, 5, forPos - 5);
  dblslash(name);
  rewriteSubscripts(t, name);
  if (splitItems(t, name, '+').size() > 1) {
    stagestr(t, name);
    name = "tws__S";
  }
  trimBlanks(name);
  std::string numberText = openNumberText(basic::mid(s, p + 1));
  bool computed = !isLiteralFileNumber(numberText);
  long n = computed ? 0 : fileNumber(numberText);
  std::string stream = computed ? "qb__fp[qb__n]" : literalStream(t, n);
  if (computed) {
    // OPEN ... AS #F: the number checked once, before the file is opened.
    rewriteArithmetic(t, numberText);
    rewriteSubscripts(t, numberText);
    markUsed(t, Routine::FILETABLE);
    markUsed(t, Routine::qb_error);
    emitIndented(t, "{ int qb__n = qb__fnew(" + numberText + ", " + std::to_string(t.lineNumber) +
                        ");");
  }
  // RANDOM and BINARY files are created when missing, as BASIC does.
  bool records = std::string(mode) == "r+";
  std::string opening = records ? "qb__openrw(" + name + ")"
                                : "fopen(" + name + ", \"" + mode + "\")";
  emitIndented(t, "if((" + stream + " = " + opening + ") == NULL)" + t.sourceComment);
  emitIndented(t, "{");
  // Under an ON ERROR handler the failure is QuickBASIC's error, which the
  // handler can take: File not found for INPUT, Path/File access error else.
  if (used(t, Routine::ONERROR))
    emit(t, basic::space(t.braceDepth + 1) + "qb__error(" + (mode[0] == 'r' && !mode[1] ? "53" : "75") +
                ", " + std::to_string(t.lineNumber) + ");");
  else
    emit(t, basic::space(t.braceDepth + 1) + "fprintf(stderr,\"Can't open file %s\\n\"," + name +
                "); exit(1);");
  emitIndented(t, "}");
  if (t.opt.qb) {
    // A new stream may reuse the address of a closed one: its column starts afresh.
    emitIndented(t, "qb__setcol(" + stream + ", 1);");
    markUsed(t, Routine::qb_print);
  }
  t.handled = true;
  ++t.openCounter;
  if (!computed) rememberFileName(t, n, name);
  std::string index = computed ? "qb__n" : std::to_string(n);
  if (records) {
    recordLength(t, n, index, s.substr(static_cast<std::size_t>(p)));
  } else if (t.recordFiles) {
    // The number may have been a RANDOM file: SEEK, LOC and EOF tell a
    // sequential file by its record length 0.
    emitIndented(t, "qb__reclen[" + index + "] = 0;");
    markUsed(t, Routine::RECORDS);
  }
  if (computed) emitIndented(t, "}");
}

namespace {

// The stream closed and cleared when it is open: closing a number that is
// not open does nothing, as in BASIC.
void closeOne(Translator& t, long n, const std::string& comment) {
  std::string stream = literalStream(t, n);
  bool declared = false;
  for (int number : t.fileNumbers) declared = declared || number == n;
  if (!declared && !t.computedOpen) {
    // No OPEN names the number: it is never open, and has no stream.
    emitIndented(t, "/* CLOSE #" + std::to_string(n) + ": never opened */" + comment);
    return;
  }
  emitIndented(t, "if(" + stream + " != NULL) { fclose(" + stream + "); " + stream + " = NULL; }" +
                      comment);
}

bool opened(const Translator& t, long n) {
  for (int number : t.fileNumbers)
    if (number == n) return true;
  return false;
}

// A CLOSE without numbers closes every stream that is open.
void closeAll(Translator& t) {
  std::string comment = t.sourceComment;
  t.handled = true;
  if (t.computedOpen) {
    markUsed(t, Routine::FILETABLE);
    emitIndented(t, "qb__closeall();" + comment);
    return;
  }
  for (int n : t.fileNumbers) {
    std::string stream = "fp_" + std::to_string(n);
    emitIndented(t, "if(" + stream + " != NULL) { fclose(" + stream + "); " + stream +
                        " = NULL; }" + comment);
    comment.clear();
  }
  t.handled = true;
}

}  // namespace

// CLOSE #1, #2 -> if(fp_1 != NULL) { fclose(fp_1); fp_1 = NULL; } and so for fp_2
// CLOSE #F -> qb__close(F, 12);  CLOSE -> every open stream closed
void translateClose(Translator& t) {
  const std::string& s = t.stmt;
  if (s == "CLOSE") return closeAll(t);
  if (!startsWith(s, "CLOSE ")) return;
  std::vector<std::string> items = splitItems(t, basic::mid(s, 7), ',');
  std::string comment = t.sourceComment;
  for (std::string item : items) {
    item = trimmed(item);
    if (startsWith(item, "#")) item = trimmed(item.substr(1));
    if (!isLiteralFileNumber(item)) {
      rewriteArithmetic(t, item);
      rewriteSubscripts(t, item);
      markUsed(t, Routine::FILETABLE);
      markUsed(t, Routine::qb_error);
      emitIndented(t, "qb__close(" + item + ", " + std::to_string(t.lineNumber) + ");" + comment);
      comment.clear();
      continue;
    }
    long n = fileNumber(item);
    // A number that no OPEN names is only open under a computed number.
    if (!opened(t, n) && !t.computedOpen) continue;
    closeOne(t, n, comment);
    comment.clear();
  }
  t.handled = true;
}

// PRINT #1, X; Y -> fprintf(fp_1,"% .7G % .7G \n",X,Y);
void translatePrintFile(Translator& t) {
  std::string s = t.stmt;
  dblslash(s);
  long length = static_cast<long>(s.size());
  long hash = findFrom(s, '#', 1, length);
  long comma = findFrom(s, ',', hash, length + 1);
  std::string stream = streamFor(t, basic::mid(s, hash + 1, comma - hash - 1));
  std::string list = trimmed(basic::mid(s, comma + 1));
  if (startsWith(list, "USING ")) return translateUsing(t, stream, list.substr(6));
  std::string line;
  std::optional<std::string> calls;
  if (t.opt.qb) calls = qbPrintCalls(t, stream, trimmed(basic::mid(t.stmt, comma + 1)));
  if (calls) {
    line = *calls;
  } else if (list.empty()) {
    // Also 'PRINT #1' without a list: it ends the file's line.
    line = "fprintf(" + stream + ",\"\\n\");";
  } else if (printsInOrder(t, list)) {
    checkOpen(t, stream);
    printInPieces(t, "fprintf(" + stream + ",", list, true, true);
    return;
  } else {
    PrintFormat f = printfmt(t, list, true);
    rewriteSubscripts(t, f.args);
    if (f.newline) f.format += "\\n";
    line = "fprintf(" + stream + ",\"" + f.format + "\"" + f.args + ");";
  }
  checkOpen(t, stream);
  emitIndented(t, line + t.sourceComment);
  t.handled = true;
}

// The length of a STRING * n read alone, or "": it is read through the
// work string and then cut or padded (among several items inputfmt reads
// it through i__fix).
static std::string fixedFileTarget(Translator& t, const std::string& targets, bool alone) {
  std::string length;
  if (!alone || !fixedStringLength(t, trimmed(targets), length)) return "";
  t.hdr.textBuffer = true;
  return length;
}

static void setFixed(Translator& t, const std::string& target, const std::string& length) {
  markUsed(t, Routine::FIXSET);
  emitIndented(t, "qb__fixset(" + target + ", " + length + ", tws__S);");
}

// WRITE #1, A$, X  ->  fprintf(fp_1,"\"%s\",%s\n",A$,WRITE_num((double)(X), 7));
void translateWriteFile(Translator& t) {
  std::string s = t.stmt;
  dblslash(s);
  long length = static_cast<long>(s.size());
  long hash = findFrom(s, '#', 1, length);
  long comma = findFrom(s, ',', hash, length + 1);
  std::string stream = streamFor(t, basic::mid(s, hash + 1, comma - hash - 1));
  translateWriteList(t, stream, trimmed(basic::mid(s, comma + 1)));
}

// INPUT #1, A$ -> a whole line read with fgets, the run ended at the end of
// the file; INPUT #1, X, N% -> if(fscanf(fp_1,"%f  %d ",&X,&N%) != 2) ...
void translateInputFile(Translator& t) {
  const std::string& s = t.stmt;
  long length = static_cast<long>(s.size());
  t.handled = true;
  long comma = findFrom(s, ',', 8, length);
  std::string numberText = trimmed(basic::mid(s, 8, comma - 8));
  long n = isLiteralFileNumber(numberText) ? fileNumber(numberText) : 0;
  std::string stream = streamFor(t, numberText);
  std::string list = trimmed(basic::mid(s, comma + 1));
  if (!t.sourceComment.empty()) emitIndented(t, t.sourceComment);
  if (t.opt.qb) {
    // -Q: INPUT #1, N$, S -> qb__finput(fp_1, 12, "sf", N$, &S);
    if (std::optional<QbInputList> in = qbInputList(t, list)) {
      emitIndented(t, "qb__finput(" + stream + ", " + std::to_string(t.lineNumber) + ", \"" +
                          in->kinds + "\"" + in->args + ");");
      return;
    }
  }
  InputFormat f = inputfmt(t, list, false);
  rewriteSubscripts(t, f.args);
  std::string fileName = fileNameFor(t, n);
  std::string fixedLength = fixedFileTarget(t, list, f.count == -1);
  checkOpen(t, stream);
  if (f.count == -1) {
    const std::string var = fixedLength.empty() ? f.args : "tws__S";
    emitIndented(t, "while(fgets(" + var + ", LMAX, " + stream + ")==NULL)");
    // The end of the file ends the program as a failure.
    emitIndented(t, "{ printf(\"Error in reading (probably EOF) file: %s\\n\"," + fileName +
                        "); exit(1);}");
    emitIndented(t, lineEnd(t, var, stream));
    if (!fixedLength.empty()) setFixed(t, f.args, fixedLength);
  } else {
    // A short read at the end of the file is input past its end; after
    // any other the rest of the line is passed over, so that a loop over
    // the file does not read the same bad item for ever.
    openFixedTargets(t, f);
    emitIndented(t, "if(fscanf(" + stream + ",\"" + f.format + " \"" + f.args + ") != " +
                        std::to_string(f.count) + ")");
    emitIndented(t, "{ if(feof(" + stream + ")) " + runErrorCall(t, kErrInputPastEndOfFile) +
                        "; while(getc(" + stream + ") != '\\n' && !feof(" + stream +
                        ")) { } printf(\"Error in reading file: %s\\n\"," + fileName + "); }");
    // A number outside its integer variable's range is the overflow error.
    if (!f.rangeErrors.empty()) {
      rewriteSubscripts(t, f.rangeErrors);
      emitIndented(t, f.rangeErrors);
      markUsed(t, Routine::q_inr);
    }
    closeFixedTargets(t, f);
  }
  t.hdr.stringRing = true;
}

// LINE INPUT #1, L$ -> if(fp_1 == NULL) qb__error(52, line);
//                      if(fgets(L$, LMAX, fp_1) == NULL) qb__error(62, line);
//                      q__eol(L$, fp_1, line);
void translateLineInputFile(Translator& t) {
  const std::string& s = t.stmt;
  long length = static_cast<long>(s.size());
  t.handled = true;
  long comma = findFrom(s, ',', 13, length + 1);
  std::string stream = streamFor(t, basic::mid(s, 13, comma - 13));
  std::string target = trimmed(basic::mid(s, comma + 1));
  std::string fixedLength = fixedFileTarget(t, target, true);
  std::string var = fixedLength.empty() ? target : "tws__S";
  rewriteSubscripts(t, var);
  checkOpen(t, stream);
  emitIndented(t, "if(fgets(" + var + ", LMAX, " + stream + ") == NULL) " +
                      runErrorCall(t, kErrInputPastEndOfFile) + ";" + t.sourceComment);
  emitIndented(t, lineEnd(t, var, stream));
  if (!fixedLength.empty()) {
    rewriteSubscripts(t, target);
    setFixed(t, target, fixedLength);
  }
}

}  // namespace vorn
