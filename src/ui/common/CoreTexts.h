#pragma once

#include <QString>

namespace ui {

// The layers below ui/ know no Qt, so the German texts they hand up (progress steps, some
// failures) are translated here, where they reach the screen. Each known text is a pattern in
// the table of CoreTexts.cpp, its numbers and names written %1, %2; a text matching none comes
// back unchanged, as do the failures those layers word in English for both languages. A file's
// name in front ("board.png: ...") and a library's words on the lines after the first are kept
// as they are.
QString TranslateCoreText(const QString& text);

}  // namespace ui
