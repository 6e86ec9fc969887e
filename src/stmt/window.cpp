// Graphics windows, attributes, images and pointer input.
// Not translated yet: every statement falls through.
#include "stmt/stmt.h"

namespace vorn {

void translateWindowSelect(Translator&) {}
void translatePalette(Translator&) {}
void translateGetcol(Translator&) {}
void translateScreen(Translator&) {}
void translateSet(Translator&) {}
void translateSavegif(Translator&) {}
void translateLoadgif(Translator&) {}
void translateGifinfo(Translator&) {}
void translateGcget(Translator&) {}
void translateXpointer(Translator&) {}
void translateXtitle(Translator&) {}
void translateXreqst(Translator&) {}
void translateXclip(Translator&) {}
void translateXnocli(Translator&) {}
void translateXwarp(Translator&) {}
void translateGet(Translator&) {}
void translatePut(Translator&) {}

}  // namespace vorn
namespace vorn { void translateWindowAssignment(Translator&, const std::string&, const std::string&) {} }
