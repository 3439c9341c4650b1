// Sheets out of the desktop program: the sheet box's context menu ("打印…", "导出PDF…",
// "复制全部" after the usual edit entries) in every window with a sheet, Ctrl+P and
// Ctrl+Shift+S anywhere in such a window, plain Unicode on the clipboard, and the
// printed pages (header, page numbers, wrapped lines) read back from the PDF.
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>

#include <functional>

#include "core/plain_text.h"
#include "shell/sheet_export.h"
#include "shell/sheet_print.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

// The sheet box of a window (its first one), or "" for a window without one.
std::string SheetName(const FormDef& def) {
  for (const ControlDef& c : def.controls)
    if (c.kind == ControlKind::Sheet) return c.name;
  return {};
}

// Runs trigger; while it runs, the first popup menu or modal dialog of type W that comes
// up is handed to inspect and then closed. Returns whether one came up.
template <class W>
bool WhileUp(const std::function<void()>& trigger, const std::function<void(W*)>& inspect) {
  bool seen = false;
  QTimer timer;
  timer.setInterval(10);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    W* w = qobject_cast<W*>(QApplication::activePopupWidget());
    if (!w) w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w || seen) return;
    seen = true;
    timer.stop();
    inspect(w);
    w->close();
  });
  timer.start();
  trigger();
  timer.stop();
  return seen;
}

// A right click on the sheet box, as the user's: the box's context menu comes up.
void RightClick(QPlainTextEdit* box) {
  QWidget* vp = box->viewport();
  const QPoint at = vp->rect().center();
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, vp->mapToGlobal(at));
  QApplication::sendEvent(vp, &e);
}

// The names of a menu's entries in order ("-" for a separator).
std::vector<std::string> Entries(const QMenu* m) {
  std::vector<std::string> out;
  for (const QAction* a : m->actions()) out.push_back(a->isSeparator() ? "-" : a->objectName().toStdString());
  return out;
}

// The sheet's marks replaced by their ordinary forms, as an engineer reads them.
QString ReadableByHand(QString s) {
  const std::pair<char16_t, const char16_t*> forms[] = {
      {0xE010, u"²"}, {0xE011, u"³"}, {0xE017, u"⁻³"}, {0xE033, u"⁻⁵"}, {0xE034, u"⁶"},
      {0xE035, u"⁶"}, {0xE042, u"⁶"}, {0xE040, u"₁"}, {0xE029, u"^0.5"}, {0xE001, u"Φ"}};
  for (const auto& [mark, form] : forms) s.replace(QChar(mark), QString::fromUtf16(form));
  return s;
}

bool HasPrivateUse(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF) return true;
  return false;
}

QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(program);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QString PdfText(const QString& pdf) { return RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}); }

int PdfPages(const QString& pdf) {
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(RunTool(QStringLiteral("pdfinfo"), {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString NoSpace(QString s) {
  s.remove(QRegularExpression(QStringLiteral("\\s")));
  return s;
}

class SheetExportTest : public ShellTest {
 protected:
  void TearDown() override {
    SetPdfPathChooser(nullptr);
    ShellTest::TearDown();
  }

  QPlainTextEdit* computedSheet(const std::string& window) {
    FormView* v = open(window);
    if (!v) return nullptr;
    if (!v->def().computeButton.empty()) click(window, v->def().computeButton);
    return widget<QPlainTextEdit>(window, SheetName(v->def()));
  }

  // Chooses an entry of the box's context menu, as the user does: the menu goes away,
  // then the entry acts.
  void chooseFromMenu(QPlainTextEdit* box, const char* entry) {
    bool found = false;
    WhileUp<QMenu>([&] { RightClick(box); }, [&](QMenu* m) {
      QAction* chosen = m->findChild<QAction*>(QString::fromLatin1(entry));
      if (!chosen) return;
      found = true;
      m->hide();
      chosen->trigger();
    });
    ASSERT_TRUE(found) << entry;
  }
};

TEST_F(SheetExportTest, EverySheetWindowHasPrintPdfAndCopyAllAndTheMenuBarStaysTheCatalogue) {
  int sheetWindows = 0;
  for (const CatalogueEntry& e : Catalogue()) {
    SCOPED_TRACE(e.window);
    FormView* v = open(e.window);
    ASSERT_NE(v, nullptr);
    QAction* print = v->findChild<QAction*>(QString::fromLatin1(kPrintActionName));
    QAction* pdf = v->findChild<QAction*>(QString::fromLatin1(kPdfActionName));
    const std::string sheet = SheetName(v->def());
    if (sheet.empty()) {
      EXPECT_EQ(print, nullptr);
      EXPECT_EQ(pdf, nullptr);
      continue;
    }
    ++sheetWindows;
    // The window's shortcuts, answered wherever its focus is.
    ASSERT_NE(print, nullptr);
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(print->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(pdf->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_EQ(print->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    EXPECT_TRUE(v->actions().contains(print) && v->actions().contains(pdf));
    // The context menu that a right click brings up: the usual entries, then ours.
    auto* box = widget<QPlainTextEdit>(e.window, sheet);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> entries;
    std::vector<std::string> texts;
    const bool up = WhileUp<QMenu>([&] { RightClick(box); }, [&](QMenu* m) {
      entries = Entries(m);
      for (const QAction* a : m->actions()) texts.push_back(a->text().toStdString());
      if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR") && std::string(e.window) == "Form8")
        m->grab().save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath(QStringLiteral("sheet-menu.png")));
    });
    ASSERT_TRUE(up) << "no context menu";
    ASSERT_GE(entries.size(), 6u);
    EXPECT_NE(std::find(entries.begin(), entries.end(), "edit-copy"), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), "select-all"), entries.end());
    const std::vector<std::string> tail(entries.end() - 4, entries.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"-", kPrintActionName, kPdfActionName, kCopyAllActionName}));
    const std::vector<std::string> captions(texts.end() - 3, texts.end());
    EXPECT_EQ(captions, (std::vector<std::string>{"打印…", "导出PDF…", "复制全部"}));
  }
  EXPECT_GE(sheetWindows, 11);
  // The menu bar: the thirteen catalogue entries, nothing added, no shortcut on them.
  const QList<QAction*> bar = main().menuBar()->actions();
  ASSERT_EQ(bar.size(), 13);
  std::vector<std::string> tops;
  for (const CatalogueEntry& e : Catalogue())
    if (tops.empty() || tops.back() != e.topCaption) tops.push_back(e.topCaption);
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(bar[i]->text().toStdString(), tops[static_cast<size_t>(i)]);
    EXPECT_TRUE(bar[i]->shortcut().isEmpty());
    if (bar[i]->menu()) {
      for (const QAction* c : bar[i]->menu()->actions()) EXPECT_FALSE(c->text().contains(QStringLiteral("打印")));
    }
  }
}

TEST_F(SheetExportTest, CopyAllPutsPlainUnicodeOnTheClipboardAndTheSheetKeepsItsMarks) {
  struct Case {
    const char* window;
    std::vector<const char*> readable;  // what the engineer reads in the pasted text
  };
  const Case cases[] = {
      {"Form1", {"实配钢筋为：Φ16@100", "容重γ=18kN/m³", "m1=q1×Lo²/8"}},
      {"Form7", {"N =α₁fc b χ", "×560×10⁻³)", "fc=14.3N/mm²"}},
      {"Form8", {"γ=17.5kN/m³，f1=270kPa"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    QPlainTextEdit* box = computedSheet(c.window);
    ASSERT_NE(box, nullptr);
    const QString shown = box->toPlainText();
    ASSERT_TRUE(HasPrivateUse(shown));
    QGuiApplication::clipboard()->clear();
    chooseFromMenu(box, kCopyAllActionName);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied, ReadableByHand(shown));
    EXPECT_FALSE(HasPrivateUse(copied));
    for (const char* r : c.readable) EXPECT_TRUE(copied.contains(QString::fromUtf8(r))) << r;
    EXPECT_EQ(box->toPlainText(), shown);  // the window keeps the marks
  }
}

TEST_F(SheetExportTest, CtrlCOnASelectionCopiesPlainUnicode) {
  QPlainTextEdit* box = computedSheet("Form8");
  ASSERT_NE(box, nullptr);
  QTextCursor cur = box->document()->find(QStringLiteral("γ=17.5"));
  ASSERT_FALSE(cur.isNull());
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  cur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
  cur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  box->setTextCursor(cur);
  box->setFocus(Qt::OtherFocusReason);
  QGuiApplication::clipboard()->clear();
  QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "γ=17.5kN/m³，f1=270kPa；f2=171kPa；Es1=8MPa；Es2=2MPa\n\n计算：");
  EXPECT_TRUE(box->toPlainText().contains(QChar(0xE011)));
}

TEST_F(SheetExportTest, CtrlPInAFieldOpensThePreviewOfTheWholeSheet) {
  QPlainTextEdit* box = computedSheet("Form8");
  ASSERT_NE(box, nullptr);
  const QString sheet = box->toPlainText();
  QWidget* field = widget("Form8", "Text1");
  field->setFocus(Qt::OtherFocusReason);
  QString title;
  int pages = -1;
  const bool up = WhileUp<QPrintPreviewDialog>([&] { QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier); },
                                               [&](QPrintPreviewDialog* d) {
                                                 title = d->windowTitle();
                                                 auto* preview = d->findChild<QPrintPreviewWidget*>();
                                                 if (!preview) return;
                                                 preview->updatePreview();
                                                 pages = preview->pageCount();
                                                 if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR"))
                                                   d->grab().save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR"))
                                                                      .filePath(QStringLiteral("print-preview.png")));
                                               });
  ASSERT_TRUE(up) << "Ctrl+P brought up no print preview";
  EXPECT_EQ(title.toStdString(), "打印预览 - 地基计算");
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(shownText("Form8", "Text1"), "250");  // the key typed nothing
  EXPECT_EQ(box->toPlainText(), sheet);
  // The same from the context menu of the sheet box.
  EXPECT_TRUE(WhileUp<QPrintPreviewDialog>([&] { chooseFromMenu(box, kPrintActionName); },
                                           [](QPrintPreviewDialog*) {}));
}

TEST_F(SheetExportTest, CtrlShiftSWritesThePdfWhereTheUserChose) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QPlainTextEdit* box = computedSheet("Form8");
  ASSERT_NE(box, nullptr);
  QString offered;
  QString answer = dir.filePath(QStringLiteral("footing"));  // ".pdf" is added
  SetPdfPathChooser([&](QWidget*, const QString& suggested) {
    offered = suggested;
    return answer;
  });
  QWidget* field = widget("Form8", "Text5");
  field->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(field, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(offered.endsWith(QStringLiteral("/地基计算.pdf"))) << offered.toStdString();
  const QString pdf = dir.filePath(QStringLiteral("footing.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.startsWith(QStringLiteral("地基计算\n"))) << text.left(40).toStdString();
  EXPECT_EQ(NoSpace(text).count(QStringLiteral("第1页共1页")), 1);
  EXPECT_TRUE(NoSpace(text).contains(NoSpace(box->toPlainText())));
  EXPECT_TRUE(messages().entries.empty());

  // Cancelled: nothing written, nothing said.
  answer.clear();
  QFile::remove(pdf);
  chooseFromMenu(box, kPdfActionName);
  EXPECT_FALSE(QFileInfo::exists(pdf));
  EXPECT_TRUE(messages().entries.empty());

  // A folder that is not there: one error box in the window's manner, no file.
  answer = dir.filePath(QStringLiteral("missing/footing.pdf"));
  chooseFromMenu(box, kPdfActionName);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.title, "导出PDF");
  EXPECT_EQ(messages()[0].message.text.rfind("无法写入文件 " + answer.toStdString() + "：", 0), 0u);
  EXPECT_EQ(messages()[0].message.icon, MessageIcon::Error);
  EXPECT_FALSE(QFileInfo::exists(answer));
}

TEST(SheetPages, HeaderPageNumbersWrappedLinesAndNoTrailingEmptyLines) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 180 numbered lines, a line far wider than the page (even in 8 pt) indented by nine
  // spaces, then 100 empty slots.
  QString body;
  for (int i = 1; i <= 180; ++i) body += QStringLiteral("      %1、第%1行 As=%1mm\uE010\r\n").arg(i);
  QString wide = QStringLiteral("         ");
  for (int i = 0; i < 12; ++i) wide += QStringLiteral("续行%1：M=αfcbx(ho-x/2)；").arg(i);
  body += wide + QStringLiteral("\r\n");
  const QString trailing = QString(QStringLiteral("\r\n")).repeated(100);
  const PrintedSheet sheet{QStringLiteral("地基计算"), body + trailing, QDate(2009, 7, 1)};
  const PrintedSheet trimmed{sheet.caption, body, sheet.date};
  const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
  const QString pdf2 = dir.filePath(QStringLiteral("trimmed.pdf"));
  QString why;
  ASSERT_TRUE(WriteSheetPdf(pdf, sheet, &why)) << why.toStdString();
  ASSERT_TRUE(WriteSheetPdf(pdf2, trimmed, &why));

  const int pages = PdfPages(pdf);
  ASSERT_GE(pages, 3);
  EXPECT_EQ(PdfPages(pdf2), pages);  // the empty slots at the end print no page ...
  // ... where 100 lines that hold something would.
  const QString dotted = dir.filePath(QStringLiteral("dotted.pdf"));
  ASSERT_TRUE(WriteSheetPdf(dotted, PrintedSheet{sheet.caption, body + QString(QStringLiteral(".\r\n")).repeated(100), sheet.date}, &why));
  EXPECT_GT(PdfPages(dotted), pages);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setPageLayout(SheetPageLayout());
  EXPECT_EQ(PaintSheet(writer, sheet), pages);

  const QStringList pageTexts = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  ASSERT_EQ(pageTexts.size(), pages);
  QString all;
  for (int k = 0; k < pages; ++k) {
    SCOPED_TRACE(k + 1);
    QStringList lines = pageTexts[k].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.takeFirst().toStdString(), "地基计算");
    EXPECT_EQ(lines.takeFirst().toStdString(), "2009-07-01");
    EXPECT_EQ(lines.takeLast(), QStringLiteral("第 %1 页 共 %2 页").arg(k + 1).arg(pages));
    all += lines.join(QLatin1Char('\n'));
  }
  // Every line in order, the wide one wrapped rather than cut.
  EXPECT_EQ(NoSpace(all), NoSpace(body));

  // The wide line's continuations start four columns further in than its first line.
  const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
  std::vector<double> xs;
  QRegularExpression lineRe(QStringLiteral("<line xMin=\"([0-9.]+)\"[^>]*>\\s*<word[^>]*>([^<]*)</word>"));
  for (auto it = lineRe.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(2).contains(QStringLiteral("续行"))) xs.push_back(m.captured(1).toDouble());
  }
  ASSERT_GE(xs.size(), 3u);
  const QRegularExpressionMatch first = QRegularExpression(QStringLiteral("<line xMin=\"([0-9.]+)\"[^>]*>\\s*<word[^>]*>1、"))
                                            .match(boxes);
  ASSERT_TRUE(first.hasMatch());
  const double column = (xs[0] - first.captured(1).toDouble()) / 3;  // 9 spaces against 6
  ASSERT_GT(column, 4.0);
  for (size_t i = 1; i < xs.size(); ++i) EXPECT_NEAR(xs[i] - xs[0], 4 * column, 0.5) << i;
}

// The height of the first text line of a PDF that holds `token`, in points.
double LineHeight(const QString& pdf, const QString& token) {
  const QString boxes = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox-layout"), pdf, QStringLiteral("-")});
  QRegularExpression re(QStringLiteral("<line xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">\\s*<word[^>]*>([^<]*)</word>"));
  for (auto it = re.globalMatch(boxes); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    if (m.captured(3).contains(token)) return m.captured(2).toDouble() - m.captured(1).toDouble();
  }
  return -1;
}

TEST(SheetPages, AWideTableIsSetSmallerToKeepItsRowsAndANarrowSheetIsNot) {
  QTemporaryDir dir;
  // Rows of 96 columns: wider than the page in 10.5 pt (about 78 columns), narrower in
  // 8 pt (about 102).
  QString table;
  for (int r = 1; r <= 4; ++r) {
    QString row = QStringLiteral("      ");
    for (int c = 1; c <= 9; ++c) row += QStringLiteral("r%1c%2=%3 ").arg(r).arg(c, 2, 10, QLatin1Char('0')).arg(100 + c);
    table += row + QStringLiteral("\r\n");
  }
  const QString wide = dir.filePath(QStringLiteral("wide.pdf"));
  const QString narrow = dir.filePath(QStringLiteral("narrow.pdf"));
  QString why;
  ASSERT_TRUE(WriteSheetPdf(wide, PrintedSheet{QStringLiteral("截面"), table, QDate(2009, 7, 1)}, &why));
  ASSERT_TRUE(WriteSheetPdf(narrow, PrintedSheet{QStringLiteral("截面"), QStringLiteral("      r1c01=101\r\n"), QDate(2009, 7, 1)}, &why));
  const QStringList lines = PdfText(wide).split(QLatin1Char('\n'));
  for (int r = 1; r <= 4; ++r) {
    const QString first = QStringLiteral("r%1c01=101").arg(r);
    const QString last = QStringLiteral("r%1c09=109").arg(r);
    bool oneLine = false;
    for (const QString& l : lines) oneLine = oneLine || (l.contains(first) && l.contains(last));
    EXPECT_TRUE(oneLine) << "row " << r << " was wrapped";
  }
  const double small = LineHeight(wide, QStringLiteral("r1c01"));
  const double large = LineHeight(narrow, QStringLiteral("r1c01"));
  ASSERT_GT(small, 0);
  EXPECT_GT(large / small, 1.15);  // 10.5 pt against at most 9 pt
  EXPECT_LT(large / small, 10.5 / 8 + 0.02);
}

TEST(SheetPages, AnEmptySheetPrintsOnePageWithItsHeader) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
  QString why;
  ASSERT_TRUE(WriteSheetPdf(pdf, PrintedSheet{QStringLiteral("梁配筋"), QString(), QDate(2026, 1, 2)}, &why));
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_EQ(NoSpace(PdfText(pdf)).toStdString(), "梁配筋2026-01-02第1页共1页");
}

}  // namespace
}  // namespace qinglan::shell::testing
