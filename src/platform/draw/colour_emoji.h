#pragma once

class QTextDocument;

namespace platform {

// Gives every emoji of the document the colour emoji font. Qt picks the first
// font that has a symbol and does not honour the request for its colour form
// (U+FE0F), so symbols such as U+26A0 would come out as plain text glyphs
// beside pictographs drawn in colour. The text itself is left unchanged.
void ShowEmojiInColour(QTextDocument& document);

}  // namespace platform
