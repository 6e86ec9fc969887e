// File numbers: a literal number n is the stream fp_n; a computed one
// (a variable, an expression, FREEFILE) is looked up at run time in the
// table of open files, of which the fp_n are then entries.
#pragma once

#include <string>

namespace vorn {

struct Translator;

// Whether the text (a leading '#' allowed) is a number written in digits.
bool isLiteralFileNumber(const std::string& text);

// The number of an OPEN, the text after its '#' up to a LEN clause.
std::string openNumberText(const std::string& afterHash);

// The C stream for a file number as the BASIC text writes it, for a place
// where the text is rewritten as an expression afterwards: "fp_3", or
// "qb__file(F + 1, 12)", which fails with bad file number unless F + 1 is
// open.
std::string fileStreamText(Translator& t, const std::string& number);

// The number itself as C text, for the per-number tables: "3", or
// "qb__fno(F + 1, 12)", which fails the same way.
std::string fileIndexText(Translator& t, const std::string& number);

// "fp_" + n, with n remembered for the header.
std::string literalStream(Translator& t, long n);

}  // namespace vorn
