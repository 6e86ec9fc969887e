// Types that the program gives names explicitly: AS clauses of DIM,
// SHARED, COMMON and parameters, DEFtype letter ranges, and the TYPE
// records. vartyp reads them for every name that carries no suffix.
#pragma once

#include <array>
#include <string>

#include "core/translator.h"

namespace vorn {

// Cuts an AS clause off `item` ('x AS INTEGER' -> 'x') into `type`; false
// when the item has none. An unknown type name stops the run.
bool takeAsClause(Translator& t, std::string& item, DeclaredType& type);

// 'x' for a scalar, 'x()' for 'x(...)': the key of a declared name.
std::string declaredKey(const std::string& item);

// Records the type of `key` in `scope`.
void declareName(Translator& t, int scope, const std::string& key, const DeclaredType& type);

// The declared type of `key` as scope `scope` sees it: its own, or the main
// program's for names it shares; nullptr when there is none.
const DeclaredType* findDeclared(const Translator& t, int scope, const std::string& key);

// 'DEFINT A-Z' and friends: true when `stmt` is a DEFtype statement, whose
// letters then get their type in `scope` (and the scopes that follow
// inherit the main program's letters).
bool applyDefType(Translator& t, int scope, const std::string& stmt);

// The letters that the scope's names used, with the types they had there
// (DefLetters): a DEFtype statement after the last of them, such as the
// one that QuickBASIC writes before a SUB, does not change them.
void applyLetterUses(Translator& t, int scope, const std::array<char, 26>& uses);

// The scalar TypeCode of a declared type (kRecord for records).
int declaredCode(const DeclaredType& type);

// A record by name, or nullptr.
const RecordType* findRecord(const Translator& t, const std::string& name);

// The type of a field access 'c.Pos.x' or 'deck(i).Suit'; false when the
// text is no field access (a '.' may be an ordinary name character).
bool fieldType(const Translator& t, int scope, const std::string& text, DeclaredType& type);

// Bytes of a type as QuickBASIC counts them, as C text ("15", "9+2").
std::string byteLength(const Translator& t, const DeclaredType& type);

// The C declaration of a name of a declared type: 'char f[8+1]', 'Card c'.
std::string cDeclaration(const DeclaredType& type, const std::string& name);

// Whether a text names a fixed-length string, and its length as C text.
bool fixedStringLength(const Translator& t, const std::string& text, std::string& length);

// The C element type and declarator of an array item of a declared
// record or string type: 'A(11)' AS STRING * 8 -> "char  ", 'A[11][8+1]';
// false for the other types, which the name's TypeCode gives.
bool declaredArray(Translator& t, int scope, const std::string& bounds, std::string& type,
                   std::string& declarator);

}  // namespace vorn
