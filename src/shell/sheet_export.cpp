#include "shell/sheet_export.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "core/plain_text.h"
#include "shell/form_view.h"
#include "shell/sheet_print.h"

namespace qinglan::shell {

const char* const kPrintActionName = "sheetPrint";
const char* const kPdfActionName = "sheetPdf";
const char* const kCopyAllActionName = "sheetCopyAll";

namespace {

using Report = std::function<void(const Message&)>;

QString DefaultPdfPath(QWidget* parent, const QString& suggested) {
  return QFileDialog::getSaveFileName(parent, QStringLiteral("导出PDF"), suggested,
                                      QStringLiteral("PDF 文件 (*.pdf)"));
}

PdfPathChooser& Chooser() {
  static PdfPathChooser chooser = DefaultPdfPath;
  return chooser;
}

// Where the last PDF went: the next one is offered there.
QString& LastPdfDirectory() {
  static QString dir = QDir::homePath();
  return dir;
}

// A file name from the caption: the characters a file system refuses are left out.
QString FileNameOf(const QString& caption) {
  QString name = caption;
  static const QString refused = QStringLiteral("\\/:*?\"<>|");
  for (const QChar c : refused) name.remove(c);
  name = name.trimmed();
  return (name.isEmpty() ? QStringLiteral("计算书") : name) + QStringLiteral(".pdf");
}

QAction* NewAction(QObject* parent, const char* name, const QString& text, const QKeySequence& keys = {}) {
  auto* a = new QAction(text, parent);
  a->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) a->setShortcut(keys);
  return a;
}

const QKeySequence& PrintKeys() {
  static const QKeySequence k(Qt::CTRL | Qt::Key_P);
  return k;
}
const QKeySequence& PdfKeys() {
  static const QKeySequence k(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
  return k;
}

}  // namespace

PrintedSheet SheetOf(const QPlainTextEdit* box, const QString& caption) {
  return PrintedSheet{caption, box->toPlainText(), QDate::currentDate()};
}

void PrintSheet(QWidget* parent, const PrintedSheet& sheet) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageLayout(SheetPageLayout());
  printer.setDocName(sheet.caption);
  printer.setCreator(QStringLiteral("青岚工具箱"));
  QPrintPreviewDialog preview(&printer, parent);
  preview.setObjectName(QStringLiteral("sheetPrintPreview"));
  preview.setWindowTitle(QStringLiteral("打印预览 - ") + sheet.caption);
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                   [&sheet](QPrinter* p) { PaintSheet(*p, sheet); });
  // Tall enough to read a whole page.
  if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
    const QRect avail = screen->availableGeometry();
    preview.resize(std::min(900, avail.width()), std::min(1000, avail.height()));
  }
  preview.exec();
}

void ExportSheetPdf(QWidget* parent, const PrintedSheet& sheet, const Report& report) {
  const QString suggested = QDir(LastPdfDirectory()).filePath(FileNameOf(sheet.caption));
  QString path = Chooser()(parent, suggested);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0) path += QStringLiteral(".pdf");
  QString why;
  if (!WriteSheetPdf(path, sheet, &why)) {
    if (report)
      report(Message{("无法写入文件 " + QDir::toNativeSeparators(path) + "：" + why).toStdString(), "导出PDF",
                     MessageIcon::Error});
    return;
  }
  LastPdfDirectory() = QFileInfo(path).absolutePath();
}

void CopyWholeSheet(const QPlainTextEdit* box) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(PlainSheetText(box->toPlainText().toStdString())));
}

PdfPathChooser SetPdfPathChooser(PdfPathChooser chooser) {
  PdfPathChooser old = Chooser();
  Chooser() = chooser ? std::move(chooser) : PdfPathChooser(DefaultPdfPath);
  return old;
}

QMenu* SheetContextMenu(QPlainTextEdit* box, const QString& caption, const Report& report) {
  QMenu* menu = box->createStandardContextMenu();
  menu->addSeparator();
  QAction* print = NewAction(menu, kPrintActionName, QStringLiteral("打印…"), PrintKeys());
  QAction* pdf = NewAction(menu, kPdfActionName, QStringLiteral("导出PDF…"), PdfKeys());
  QAction* copy = NewAction(menu, kCopyAllActionName, QStringLiteral("复制全部"));
  // The keys are shown in the menu; the window's own actions answer them.
  print->setShortcutContext(Qt::WidgetShortcut);
  pdf->setShortcutContext(Qt::WidgetShortcut);
  const QPointer<QPlainTextEdit> target(box);
  QObject::connect(print, &QAction::triggered, box, [target, caption] {
    if (target) PrintSheet(target->window(), SheetOf(target, caption));
  });
  QObject::connect(pdf, &QAction::triggered, box, [target, caption, report] {
    if (target) ExportSheetPdf(target->window(), SheetOf(target, caption), report);
  });
  QObject::connect(copy, &QAction::triggered, box, [target] {
    if (target) CopyWholeSheet(target);
  });
  menu->addAction(print);
  menu->addAction(pdf);
  menu->addAction(copy);
  return menu;
}

void AttachSheetOutput(FormView& view, Report report) {
  const QString caption = QString::fromStdString(view.def().caption);
  bool first = true;
  for (const ControlDef& c : view.def().controls) {
    if (c.kind != ControlKind::Sheet) continue;
    auto* box = qobject_cast<QPlainTextEdit*>(view.control(c.name));
    if (!box) continue;
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(box, &QWidget::customContextMenuRequested, box, [box, caption, report](const QPoint& pos) {
      const std::unique_ptr<QMenu> menu(SheetContextMenu(box, caption, report));
      menu->exec(box->viewport()->mapToGlobal(pos));
    });
    if (!first) continue;
    first = false;
    // Ctrl+P and Ctrl+Shift+S anywhere in the window act on its (first) sheet.
    QAction* print = NewAction(&view, kPrintActionName, QStringLiteral("打印…"), PrintKeys());
    QAction* pdf = NewAction(&view, kPdfActionName, QStringLiteral("导出PDF…"), PdfKeys());
    for (QAction* a : {print, pdf}) {
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      view.addAction(a);
    }
    const QPointer<QPlainTextEdit> target(box);
    QObject::connect(print, &QAction::triggered, &view, [target, caption] {
      if (target) PrintSheet(target->window(), SheetOf(target, caption));
    });
    QObject::connect(pdf, &QAction::triggered, &view, [target, caption, report] {
      if (target) ExportSheetPdf(target->window(), SheetOf(target, caption), report);
    });
  }
}

QString PlainForClipboard(const QString& text) {
  return QString::fromStdString(PlainSheetText(text.toStdString()));
}

}  // namespace qinglan::shell
