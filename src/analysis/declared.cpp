// Declared types. An AS clause, a DEFtype range or a TYPE gives a name
// without a suffix its type; the tables live in the scopes and are filled
// by the pre-scan before any name is classified.
#include "analysis/declared.h"

#include <algorithm>
#include <cctype>

#include "core/basic_string.h"
#include "analysis/decl.h"
#include "analysis/types.h"
#include "core/messages.h"

namespace vorn {

namespace {

// Folds case so that keywords, record names and field names compare alike however they are
// written. The cast to unsigned char is needed because std::toupper is undefined for negative char
// values.
std::string upper(std::string_view s) {
  std::string u(s);
  for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return u;
}

// Position of " AS " outside strings and parentheses, or npos.
std::size_t asPosition(const std::string& item) {
  int depth = 0;
  bool quote = false;
  for (std::size_t i = 0; i + 4 <= item.size(); ++i) {
    char c = item[i];
    if (c == '"') quote = !quote;
    // A '(' or " AS " inside a string must not count, so the scan skips everything up to the
    // closing quote.
    if (quote) continue;
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (depth == 0 && c == ' ' && item.compare(i, 4, " AS ") == 0) return i;
  }
  return std::string::npos;
}

struct ElementaryType {
  const char* word;
  int code;
};

// STRING in this table means a string without a fixed length; takeAsClause handles 'STRING * n'
// before it searches here.
const ElementaryType kElementary[] = {
    {"INTEGER", kInteger}, {"LONG", kLong}, {"SINGLE", kSingle},
    {"DOUBLE", kDouble},   {"STRING", kString},
};

[[noreturn]] void unknownType(Translator& t, const std::string& name) {
  fatal(t, 1, "vorn: unknown type " + name + " in line No" + fmtD(t.lineNumber) + " :" + t.line);
}

}  // namespace

// Dropping the bounds lets 'A(11)' and 'A(i)' find the same entry 'A()', while a scalar 'A' keeps
// an entry of its own.
std::string declaredKey(const std::string& item) {
  std::size_t paren = item.find('(');
  return paren == std::string::npos ? item : item.substr(0, paren) + "()";
}

// Splits at the " AS " and resets `type` before filling it, so no old length or record name
// survives. 'x AS STRING * 8' leaves 'x' in the item and gives kString with the length "8".
// Without a clause both arguments stay as they were.
bool takeAsClause(Translator& t, std::string& item, DeclaredType& type) {
  std::size_t as = asPosition(item);
  if (as == std::string::npos) return false;
  std::string name = trimmed(item.substr(as + 4));
  item = trimmed(item.substr(0, as));
  type = DeclaredType();
  std::string word = upper(name);
  std::size_t star = word.find('*');
  if (star != std::string::npos && trimmed(word.substr(0, star)) == "STRING") {
    type.code = kString;
    // The length stays text, so a constant's name works as well as a number. It is cut from
    // `name`, not from the upper-case copy, to keep the constant's spelling; both have the same
    // length, so `star` fits either.
    type.fixedLength = trimmed(name.substr(star + 1));
    if (type.fixedLength.empty()) unknownType(t, name);
    return true;
  }
  for (const ElementaryType& e : kElementary)
    if (word == e.word) {
      type.code = e.code;
      return true;
    }
  if (!findRecord(t, name)) unknownType(t, name);
  type.code = kRecord;
  type.record = name;
  return true;
}

// A second declaration of the same key in a scope replaces the first. The flag must be set here
// because fixedStringLength gives up early without it when there are no records.
void declareName(Translator& t, int scope, const std::string& key, const DeclaredType& type) {
  t.scopes[scope].declared[key] = type;
  if (!type.fixedLength.empty()) t.fixedStringsDeclared = true;
}

static bool listed(const std::vector<std::string>& list, const std::string& key) {
  for (const std::string& n : list)
    if (n == key) return true;
  return false;
}

// The scope's own entry wins over a shared one. Main's table is searched only for keys that the
// scope's `shared` list or the program-wide `dimShared` names, so an unshared local does not pick
// up the type of a main variable with the same name.
const DeclaredType* findDeclared(const Translator& t, int scope, const std::string& key) {
  const auto& own = t.scopes[scope].declared;
  auto it = own.find(key);
  if (it != own.end()) return &it->second;
  if (scope == 0) return nullptr;
  if (!listed(t.scopes[scope].shared, key) && !listed(t.dimShared, key)) return nullptr;
  auto main = t.scopes[0].declared.find(key);
  return main == t.scopes[0].declared.end() ? nullptr : &main->second;
}

bool applyDefType(Translator& t, int scope, const std::string& stmt) {
  static const ElementaryType kDefs[] = {
      {"DEFINT ", kInteger}, {"DEFLNG ", kLong},   {"DEFSNG ", kSingle},
      {"DEFDBL ", kDouble},  {"DEFSTR ", kString},
  };
  // Quick rejection for most statements. Other DEF statements, such as DEF FN, get past it but
  // match no word in the table and still return false.
  if (stmt.compare(0, 3, "DEF") != 0) return false;
  for (const ElementaryType& d : kDefs) {
    if (!startsWith(stmt, d.word)) continue;
    // Each word in the table is seven characters long with its blank, so the letters start at 7.
    // 'DEFINT A-C, X' sets the entries 0 to 2 and 23.
    std::string letters = upper(stmt.substr(7));
    for (std::size_t i = 0; i < letters.size(); ++i) {
      char from = letters[i];
      if (from < 'A' || from > 'Z') continue;
      char to = from;
      std::size_t j = i + 1;
      while (j < letters.size() && letters[j] == ' ') ++j;
      if (j < letters.size() && letters[j] == '-') {
        ++j;
        while (j < letters.size() && letters[j] == ' ') ++j;
        if (j < letters.size() && letters[j] >= 'A' && letters[j] <= 'Z') to = letters[j];
        // Moves on to the range's end letter, so that the loop's own step continues behind it.
        i = j;
      }
      for (char c = from; c <= to; ++c) t.scopes[scope].letterTypes[c - 'A'] = d.code;
    }
    return true;
  }
  return false;
}

// Index 0 is 'A'. A zero mark leaves the letter with what DEFtype gave it, a suffix character sets
// that suffix's type, and any other mark puts the letter back to 0.
void applyLetterUses(Translator& t, int scope, const std::array<char, 26>& uses) {
  for (std::size_t c = 0; c < uses.size(); ++c) {
    switch (uses[c]) {
      case 0: break;
      case '%': t.scopes[scope].letterTypes[c] = kInteger; break;
      case '&': t.scopes[scope].letterTypes[c] = kLong; break;
      case '!': t.scopes[scope].letterTypes[c] = kSingle; break;
      case '#': t.scopes[scope].letterTypes[c] = kDouble; break;
      case '$': t.scopes[scope].letterTypes[c] = kString; break;
      default: t.scopes[scope].letterTypes[c] = 0; break;
    }
  }
}

int declaredCode(const DeclaredType& type) { return type.code; }

const RecordType* findRecord(const Translator& t, const std::string& name) {
  std::string u = upper(name);
  for (const RecordType& r : t.records)
    if (upper(r.name) == u) return &r;
  return nullptr;
}

static const RecordField* findField(const RecordType& r, const std::string& name) {
  std::string u = upper(name);
  for (const RecordField& f : r.fields)
    if (upper(f.name) == u) return &f;
  return nullptr;
}

// Position of the next '.' at depth 0 from `from`, or npos.
static std::size_t nextDot(const std::string& s, std::size_t from) {
  // Counting parentheses keeps the dots of a subscript apart from those of the access: in
  // 'deck(a.b).Suit' the first dot found is the one at 9, not the one at 6.
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')') --depth;
    if (depth == 0 && s[i] == '.') return i;
  }
  return std::string::npos;
}

// Walks the access one field at a time. For 'deck(i).Suit' the dot at 7 gives the key 'deck()',
// whose record is then searched for 'Suit'. A failure at any level returns false and leaves `type`
// untouched, which lets callers try the text as a plain name.
bool fieldType(const Translator& t, int scope, const std::string& text, DeclaredType& type) {
  std::size_t dot = nextDot(text, 0);
  if (dot == std::string::npos || dot == 0) return false;
  const DeclaredType* base = findDeclared(t, scope, declaredKey(text.substr(0, dot)));
  if (!base || base->code != kRecord) return false;
  DeclaredType current = *base;
  while (dot != std::string::npos) {
    // A further dot needs a record to its left, so 'c.x.y' fails when x is an INTEGER.
    if (current.code != kRecord) return false;
    const RecordType* r = findRecord(t, current.record);
    if (!r) return false;
    std::size_t end = nextDot(text, dot + 1);
    std::string name = text.substr(dot + 1, end == std::string::npos ? std::string::npos
                                                                     : end - dot - 1);
    const RecordField* f = findField(*r, name);
    if (!f) return false;
    current = f->type;
    dot = end;
  }
  type = current;
  return true;
}

// Adds up the numeric lengths and appends the others as terms in parentheses. A record of an
// INTEGER, a STRING * N and a SINGLE gives 2 + 4 = 6 and thus "6+(N)". Records inside records are
// measured by recursion, and an unknown record counts as "0".
std::string byteLength(const Translator& t, const DeclaredType& type) {
  switch (type.code) {
    case kInteger: return "2";
    case kLong: case kSingle: return "4";
    case kDouble: return "8";
    case kString: return type.fixedLength.empty() ? "" : type.fixedLength;
    default: break;
  }
  const RecordType* r = findRecord(t, type.record);
  if (!r) return "0";
  std::string sum;
  long constant = 0;
  for (const RecordField& f : r->fields) {
    std::string n = byteLength(t, f.type);
    // std::all_of is true for an empty text and std::stol throws on one, so emptiness is tested
    // first.
    if (!n.empty() && std::all_of(n.begin(), n.end(), [](char c) { return isDigit(c); }))
      constant += std::stol(n);
    else
      sum += "+(" + n + ")";
  }
  return std::to_string(constant) + sum;
}

std::string cDeclaration(const DeclaredType& type, const std::string& name) {
  switch (type.code) {
    case kInteger: return "int " + name;
    case kLong: return "long " + name;
    case kSingle: return "float " + name;
    case kDouble: return "double " + name;
    case kString:
      // The "+1" leaves room for the terminating zero that C needs and BASIC's length does not
      // count.
      return "char " + name + "[" + (type.fixedLength.empty() ? "LMAX" : type.fixedLength + "+1") + "]";
    default: return "struct T_" + type.record + " " + name;
  }
}

bool fixedStringLength(const Translator& t, const std::string& text, std::string& length) {
  // Without a record type or a STRING * n name there is nothing to find.
  if (!t.fixedStringsDeclared && t.records.empty()) return false;
  // Declared outside the branch because `d` may point to it until the length has been copied.
  DeclaredType type;
  const DeclaredType* d = nullptr;
  if (fieldType(t, t.scope, text, type)) d = &type;
  else d = findDeclared(t, t.scope, declaredKey(text));
  if (!d || d->code != kString || d->fixedLength.empty()) return false;
  length = d->fixedLength;
  return true;
}

// Takes bounds that are already element counts, since subscripts copies them unchanged into the
// brackets. When the result is false, `type` and `declarator` keep their values.
bool declaredArray(Translator& t, int scope, const std::string& bounds, std::string& type,
                   std::string& declarator) {
  const DeclaredType* d = findDeclared(t, scope, declaredKey(bounds));
  if (!d || (d->code != kRecord && d->code != kString)) return false;
  std::string item = bounds;
  subscripts(t, item);
  if (d->code == kRecord) {
    type = "struct T_" + d->record + " ";
  } else {
    type = typeWord(kStringElem);
    // subscripts adds [LMAX] by itself only for a name ending in '$', and this test avoids a
    // second one. 'A[11]' with the length 8 becomes 'A[11][8+1]'. The size test comes before the
    // subtraction, which would wrap around for a shorter item.
    if (item.back() != ']' || item.size() < 6 || item.compare(item.size() - 6, 6, "[LMAX]") != 0)
      item += d->fixedLength.empty() ? "[LMAX]" : "[" + d->fixedLength + "+1]";
  }
  declarator = item;
  return true;
}

}  // namespace vorn
