// Fonts of the desktop program: the window font, the sheet font (a CJK face whose
// ASCII is half the width of a Chinese character, so that the sheets' space-indented
// columns line up) and the bundled marks font for the private-use code points.
#pragma once
#include <QFont>
#include <QString>

namespace qinglan::shell {

// Family of the bundled font that draws U+E001 (bar-grade sign), the superscripts and
// the subscript used by the sheets and a few labels.
extern const char* const kMarksFamily;

// Loads the bundled marks font (once) and puts it at the end of the application
// font's family list, so every label, field and button can draw the marks.
// Returns false when the font could not be loaded.
bool InstallFonts();

// The font of the calculation-sheet boxes.
QFont SheetFont();

}  // namespace qinglan::shell
