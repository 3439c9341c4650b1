// How the windows look: the marks font draws every private-use code point, every built
// window fits the main window without overlapping controls, and the footing window
// after a compute can be grabbed as a picture (QINGLAN_SHOT_DIR=dir saves it there).
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QScrollArea>
#include <QTextLayout>

#include "shell/fonts.h"
#include "shell/picture_box.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

const char32_t kMarks[] = {0xE001, 0xE010, 0xE011, 0xE017, 0xE029, 0xE033, 0xE034, 0xE035, 0xE040, 0xE042};

// The family that draws `ch` in `font`, and whether its glyph has ink.
std::pair<std::string, bool> drawnBy(const QFont& font, char32_t ch) {
  QTextLayout layout(QString::fromUcs4(&ch, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  const QList<QGlyphRun> runs = layout.glyphRuns();
  if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return {"", false};
  const QRawFont raw = runs[0].rawFont();
  const bool ink = !raw.pathForGlyph(runs[0].glyphIndexes()[0]).boundingRect().isEmpty();
  return {raw.familyName().toStdString(), ink};
}

TEST(MarksFont, SheetsAndLabelsDrawEveryPrivateUseCodePoint) {
  ASSERT_TRUE(InstallFonts());
  ASSERT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(kMarksFamily)));
  for (char32_t ch : kMarks) {
    SCOPED_TRACE(static_cast<unsigned>(ch));
    for (const QFont& f : {SheetFont(), QApplication::font()}) {
      const auto [family, ink] = drawnBy(f, ch);
      EXPECT_EQ(family, kMarksFamily);
      EXPECT_TRUE(ink) << "a glyph with an outline, not a blank";
    }
  }
  // Chinese in the sheets comes from the CJK face, and its ASCII is of one width so the
  // space-indented columns of a sheet line up.
  EXPECT_EQ(drawnBy(SheetFont(), U'基').first, "WenQuanYi Micro Hei Mono");
  EXPECT_EQ(QFontInfo(SheetFont()).family().toStdString(), "WenQuanYi Micro Hei Mono");
  const QFontMetricsF fm(SheetFont());
  for (const char* ch : {"W", "0", ".", "="})
    EXPECT_EQ(fm.horizontalAdvance(QStringLiteral(" ")), fm.horizontalAdvance(QString::fromLatin1(ch))) << ch;
}

// A sheet line and a label with every mark, as a person would see them (saved, doubled
// in size, when QINGLAN_SHOT_DIR is set).
TEST(MarksFont, SheetBoxAndLabelShowTheMarksWithInk) {
  static const FormDef def("MarksTest", "符号",
                           column({label("Label1", "一层\uE001     @    α\uE040fc b χ"),
                                   sheet("Text1", Scroll::Both,
                                         "实配钢筋为：\uE001 12@150  As=754mm\uE010  γ=18kN/m\uE011\r\n"
                                         "×10\uE017=  (ho\uE010-2*M/α1/fc/b)\uE029  ×10\uE033  ×10\uE034 ×10\uE035 ×10\uE042\r\n")
                                       .size(560, 80)}));
  FormView view(def);
  view.resize(600, 140);
  view.show();
  QCoreApplication::processEvents();
  const QImage shot = view.grab().toImage();
  if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR")) {
    shot.scaled(shot.size() * 2).save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath("marks.png"));
  }
  // The label's line of text: the bar-grade sign draws ink where a missing glyph would
  // leave a box outline or nothing: compare against the same label without the mark.
  auto* l = qobject_cast<QLabel*>(view.control("Label1"));
  ASSERT_NE(l, nullptr);
  const QImage with = l->grab().toImage();
  l->setText(QStringLiteral("一层      @    α\uE040fc b χ"));
  const QImage without = l->grab().toImage();
  EXPECT_NE(with, without);
}

class LookTest : public ShellTest {};

// Widgets of a calculator as the user sees them, with their place in the view.
struct Placed {
  QWidget* w;
  QRect r;
};

// Whether `w` stands in the layer of fields laid over `picture` (same stack).
bool LaidOver(const QWidget* w, const QWidget* picture) {
  if (!qobject_cast<const PictureBox*>(picture)) return false;
  const QWidget* stack = picture->parentWidget();
  for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (p->parentWidget() == stack) return true;
  return false;
}

TEST_F(LookTest, EveryBuiltWindowShowsItsControlsWithoutOverlaps) {
  int built = 0;
  for (const CatalogueEntry& e : Catalogue()) {
    if (!IsBuilt(e.window)) continue;
    ++built;
    SCOPED_TRACE(e.window);
    FormView* v = open(e.window);
    ASSERT_NE(v, nullptr);
    QCoreApplication::processEvents();
    if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR")) {
      main().grab().save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath(QString::fromLatin1(e.window) + ".png"));
    }
    // Leaf widgets: every label, field, button, box, list and picture on screen.
    std::vector<Placed> leaves;
    for (QWidget* w : v->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->isWindow()) continue;
      const bool leaf = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                        qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<PictureBox*>(w);
      if (!leaf || qobject_cast<QLineEdit*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()) ||
          qobject_cast<QPlainTextEdit*>(w->parentWidget()->parentWidget()))
        continue;
      leaves.push_back({w, QRect(w->mapTo(v, QPoint(0, 0)), w->size())});
    }
    ASSERT_FALSE(leaves.empty());
    for (size_t i = 0; i < leaves.size(); ++i) {
      const Placed& a = leaves[i];
      const std::string an = a.w->objectName().isEmpty() ? ShownText(a.w) : a.w->objectName().toStdString();
      EXPECT_TRUE(v->rect().contains(a.r)) << an << " is cut by the window edge";
      if (auto* l = qobject_cast<QLabel*>(a.w)) {
        EXPECT_GE(l->width(), l->sizeHint().width()) << an << " is cut";
      }
      for (size_t j = i + 1; j < leaves.size(); ++j) {
        const Placed& b = leaves[j];
        // Controls declared in one place (a picture over its sheet box) may overlap.
        if (a.w->parentWidget() == b.w->parentWidget() &&
            a.w->parentWidget()->layout() && qobject_cast<QGridLayout*>(a.w->parentWidget()->layout()))
          continue;
        // Fields laid over a drawing lie on the picture of their stack.
        if (LaidOver(a.w, b.w) || LaidOver(b.w, a.w)) continue;
        const std::string bn = b.w->objectName().isEmpty() ? ShownText(b.w) : b.w->objectName().toStdString();
        EXPECT_FALSE(a.r.intersects(b.r)) << an << " overlaps " << bn;
      }
    }
  }
  EXPECT_GE(built, 1);
}

// At the main window's first size (777 x 636) a maximised calculator needs no scroll
// bars: every control is in sight.
TEST_F(LookTest, EveryBuiltWindowFitsTheInitialMainWindow) {
  std::string tooLarge;
  for (const CatalogueEntry& e : Catalogue()) {
    if (!IsBuilt(e.window)) continue;
    FormView* v = open(e.window);
    ASSERT_NE(v, nullptr);
    QCoreApplication::processEvents();
    const QSize need = v->minimumSizeHint();
    const QSize room = main().area()->viewport()->size();
    if (need.width() > room.width() || need.height() > room.height())
      tooLarge += std::string(" ") + e.window + " needs " + std::to_string(need.width()) + "x" +
                  std::to_string(need.height()) + ";";
  }
  EXPECT_TRUE(tooLarge.empty()) << "room " << main().area()->viewport()->width() << "x"
                                << main().area()->viewport()->height() << ":" << tooLarge;
}

TEST_F(LookTest, FootingAfterComputeGivesTheSheetMostOfTheLowerArea) {
  FormView* v = open("Form8");
  ASSERT_NE(v, nullptr);
  click("Form8", "Command1");
  QCoreApplication::processEvents();
  QWidget* sheet = v->control("Text15");
  QWidget* sketch = v->control("Picture1");
  ASSERT_TRUE(sheet->isVisible());
  ASSERT_TRUE(sketch->isVisible());
  const QRect s(sheet->mapTo(v, QPoint(0, 0)), sheet->size());
  const QRect p(sketch->mapTo(v, QPoint(0, 0)), sketch->size());
  EXPECT_GE(s.left(), p.right()) << "sheet right of the sketch";
  EXPECT_GE(s.width(), v->width() / 2);
  EXPECT_GE(s.bottom(), v->height() - 20) << "the sheet reaches the bottom";
  EXPECT_GE(s.height(), p.height());
  // The fields are sized for numbers: wider than "1000.00", narrower than a quarter of the window.
  auto* f = qobject_cast<QLineEdit*>(v->control("Text1"));
  EXPECT_GT(f->width(), f->fontMetrics().horizontalAdvance(QStringLiteral("1000.00")));
  EXPECT_LT(f->width(), v->width() / 4);
  auto* result = qobject_cast<QLineEdit*>(v->control("Text14"));
  EXPECT_GE(result->width(), result->fontMetrics().horizontalAdvance(result->text().left(12)));

  const QImage shot = main().grab().toImage();
  EXPECT_EQ(shot.size(), main().size() * main().devicePixelRatio());
  if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR")) {
    EXPECT_TRUE(shot.save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath(QStringLiteral("form8.png"))));
  }
}

}  // namespace
}  // namespace qinglan::shell::testing
