// qinglan-cli-pdf.so: the PDF writer of `qinglan-cli run … --pdf FILE`, a module that the
// command line loads only for that option, so that every other use of qinglan-cli starts
// without Qt. It starts Qt Gui headless (the offscreen platform), writes the sheet as the
// desktop program's "导出PDF…" does, and shuts Qt down again.
#include <QDate>
#include <QGuiApplication>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "shell/sheet_pdf_module.h"
#include "shell/sheet_print.h"

namespace {

// Qt's own diagnostics (a missing runtime directory and the like) are no output of the
// command line.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void CopyError(const QString& message, char* error, size_t size) {
  if (!error || size == 0) return;
  const QByteArray utf8 = message.toUtf8();
  const size_t n = std::min(size - 1, static_cast<size_t>(utf8.size()));
  std::memcpy(error, utf8.constData(), n);
  error[n] = '\0';
}

}  // namespace

extern "C" int qinglan_write_sheet_pdf(const char* path, const char* caption, const char* sheet, const char* date,
                                       char* error, size_t errorSize) {
  const QtMessageHandler previous = qInstallMessageHandler(Quiet);
  std::unique_ptr<QGuiApplication> app;
  if (!QCoreApplication::instance()) {
    static int argc = 3;
    static char arg0[] = "qinglan-cli", arg1[] = "-platform", arg2[] = "offscreen";
    static char* argv[] = {arg0, arg1, arg2, nullptr};
    app = std::make_unique<QGuiApplication>(argc, argv);
  }
  qinglan::shell::PrintedSheet s;
  s.caption = QString::fromUtf8(caption ? caption : "");
  s.text = QString::fromUtf8(sheet ? sheet : "");
  s.date = date && *date ? QDate::fromString(QString::fromLatin1(date), Qt::ISODate) : QDate::currentDate();
  if (!s.date.isValid()) s.date = QDate::currentDate();
  QString why;
  const bool ok = qinglan::shell::WriteSheetPdf(QString::fromUtf8(path ? path : ""), s, &why);
  if (!ok) CopyError(why, error, errorSize);
  app.reset();
  qInstallMessageHandler(previous);
  return ok ? 0 : 1;
}
