// A calculation sheet on paper: laid out and painted on a paged device (a printer, the
// print preview, a PDF writer). Qt Gui only (no widgets), so the command line's PDF
// module can use it headlessly.
//
// Each page: a header with the window caption at the left and the date at the right over
// a thin rule; the sheet lines in the sheet font (a CJK face with half-width ASCII, so the
// space-indented columns line up, and the bundled marks font for the superscripts, the
// subscript and the bar-grade sign) at 10.5 pt, or down to 8 pt for a sheet whose widest
// line would not fit; "第 N 页 共 M 页" at the foot. A line longer than the page is
// wrapped, never cut: its continuation stands 4 columns in past the line's own leading
// spaces. The run of empty lines at the end of a sheet is not printed.
#pragma once
#include <QDate>
#include <QPageLayout>
#include <QString>

class QIODevice;
class QPagedPaintDevice;

namespace qinglan::shell {

struct PrintedSheet {
  QString caption;  // the window caption, for the header
  QString text;     // the sheet as it stands (CR LF or LF line ends, marks as they are)
  QDate date;       // the date in the header
};

// A4 portrait with the margins of a bound calculation sheet.
QPageLayout SheetPageLayout();

// Paints the sheet on the device, which must not be painted on yet. Returns the number
// of pages, or 0 when the device could not be painted on.
int PaintSheet(QPagedPaintDevice& device, const PrintedSheet& sheet);

// Writes the sheet as a PDF (fonts embedded) to an open device, or to a file. Returns
// false, with a reason in *error, when it could not be written.
bool WriteSheetPdf(QIODevice& out, const PrintedSheet& sheet);
bool WriteSheetPdf(const QString& path, const PrintedSheet& sheet, QString* error);

}  // namespace qinglan::shell
