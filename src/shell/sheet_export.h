// Sheets out of the desktop program: print with a preview, save as PDF, copy the whole
// sheet. Every sheet box gets three entries in its context menu after the usual edit
// entries ("打印…", "导出PDF…", "复制全部"); the window of the sheet answers Ctrl+P
// (print) and Ctrl+Shift+S (save as PDF) wherever its focus is. The menu bar is not
// touched. Print and PDF take the sheet as the box shows it (edits included) and leave
// the box as it is; copied text carries the ordinary Unicode forms of the marks.
#pragma once
#include <QString>

#include <functional>

#include "core/form.h"

class QMenu;
class QPlainTextEdit;
class QWidget;

namespace qinglan::shell {

class FormView;
struct PrintedSheet;

// Object names of the three entries (in the context menu and, for the first two, the
// window's shortcut actions).
extern const char* const kPrintActionName;    // "sheetPrint"
extern const char* const kPdfActionName;      // "sheetPdf"
extern const char* const kCopyAllActionName;  // "sheetCopyAll"

// Wires every sheet box of the window: context-menu entries on each, the shortcuts on
// the window (for its first sheet box). report shows a message box in the window's
// manner (a PDF that could not be written).
void AttachSheetOutput(FormView& view, std::function<void(const Message&)> report);

// The context menu of a sheet box: the box's standard edit menu, a separator, then
// "打印…", "导出PDF…", "复制全部". The caller owns the menu.
QMenu* SheetContextMenu(QPlainTextEdit* box, const QString& caption,
                        const std::function<void(const Message&)>& report);

// The sheet of a box, ready for print: the window caption, the text as shown, today.
PrintedSheet SheetOf(const QPlainTextEdit* box, const QString& caption);

// Opens the print preview of the sheet (modal); printing goes from there.
void PrintSheet(QWidget* parent, const PrintedSheet& sheet);

// Asks where to save, then writes the PDF; a failure goes to report.
void ExportSheetPdf(QWidget* parent, const PrintedSheet& sheet, const std::function<void(const Message&)>& report);

// Puts the whole sheet on the clipboard as plain Unicode (marks replaced).
void CopyWholeSheet(const QPlainTextEdit* box);

// Text for the clipboard: the sheet's marks replaced by their ordinary forms.
QString PlainForClipboard(const QString& text);

// Where "导出PDF…" asks for a file name: a save dialog, unless another chooser is set
// (an empty result cancels). Returns the chooser that was in force.
using PdfPathChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
PdfPathChooser SetPdfPathChooser(PdfPathChooser chooser);

}  // namespace qinglan::shell
