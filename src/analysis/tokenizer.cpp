// The one splitter of the translator. Items keep their quotes and
// parentheses; only outer blanks go.
#include "analysis/tokenizer.h"

#include "core/basic_string.h"
#include "core/limits.h"
#include "core/messages.h"
#include "core/translator.h"

namespace vorn {

static const char kTmaxMessage[] =
    "vorn: tokenix: Dimension of tmp$() too small. Enlarge TMAX and recompile vorn!";

// Items reach `store` as views: it copies them where they are kept. The
// end of the text ends the last item as a first delimiter would.
template <typename Store>
static int split(Translator& t, std::string_view text, char d1, char d2,
                 Store store) {
  if (text.empty()) return 0;
  int count = 0, depth = 0;
  bool inString = false;
  std::size_t start = 0;
  auto endItem = [&](std::size_t end) {
    if (end > start) {
      checkLimit(t, ++count, kTokenMax, kTmaxMessage);
      store(count, trimmedView(text.substr(start, end - start)));
    }
    start = end + 1;
  };
  for (std::size_t p = 0; p < text.size(); ++p) {
    char c = text[p];
    if (c == '"') inString = !inString;
    else if (inString) continue;
    else if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if ((c == d1 || (d2 && c == d2)) && depth == 0) endItem(p);
  }
  // A quote or parenthesis as the first delimiter would not end an item.
  bool ends = d1 != '"' && d1 != '(' && d1 != ')';
  if (ends && !inString && depth == 0) endItem(text.size());
  return count;
}

std::vector<std::string> splitItems(Translator& t, std::string_view text,
                                    char d1, char d2) {
  std::vector<std::string> items;
  // Most lists are short: one allocation holds them.
  items.reserve(4);
  split(t, text, d1, d2, [&](int, std::string_view item) { items.emplace_back(item); });
  return items;
}

void splitItemViews(Translator& t, std::string_view text, char d1, char d2,
                    std::vector<std::string_view>& items) {
  items.clear();
  split(t, text, d1, d2, [&](int, std::string_view item) { items.push_back(item); });
}

std::vector<std::string> commaItems(std::string_view text) {
  std::vector<std::string> items(1);
  bool quote = false;
  int depth = 0;
  for (char c : text) {
    if (c == '"') quote = !quote;
    if (!quote && c == '(') ++depth;
    if (!quote && c == ')') --depth;
    if (!quote && depth == 0 && c == ',') items.emplace_back();
    else items.back() += c;
  }
  for (std::string& item : items) item = trimmed(item);
  return items;
}

int tokenix(Translator& t, std::string_view text, char d1, char d2) {
  return split(t, text, d1, d2,
               [&](int slot, std::string_view item) { t.tmp[slot].assign(item); });
}

void dblslash(std::string& s) {
  // Without a backslash there is nothing to double.
  if (s.find('\\') == std::string::npos) return;
  std::string r;
  r.reserve(s.size() + 8);
  bool inString = false;
  for (char c : s) {
    r += c;
    if (c == '"') inString = !inString;
    if (c == '\\' && inString) r += '\\';
  }
  s = std::move(r);
}

}  // namespace vorn
