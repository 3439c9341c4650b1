// The two-way slab windows on real widgets: the tank's fields lie on its drawing and
// follow it when the window is resized; the roof slab's support list switches its
// diagrams and its mode list its fields.
#include <QComboBox>
#include <QLineEdit>
#include <QRect>
#include <QWidget>

#include <iterator>
#include <vector>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class SlabsShellTest : public ShellTest {};

QRect Placed(QWidget* w, QWidget* in) { return QRect(w->mapTo(in, QPoint(0, 0)), w->size()); }

TEST_F(SlabsShellTest, TankFieldsLieOnTheDrawingAndFollowIt) {
  FormView* v = open("Form4");
  ASSERT_NE(v, nullptr);
  QCoreApplication::processEvents();
  QWidget* drawing = widget("Form4", "OLE1");
  const char* onDrawing[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9",
                             "Text10", "Text11", "Text12", "Text13", "Text17", "Text18", "Text19"};
  std::vector<QRect> before;
  for (const char* name : onDrawing) {
    QWidget* f = widget("Form4", name);
    ASSERT_TRUE(f->isVisible()) << name;
    const QRect r = Placed(f, v);
    EXPECT_TRUE(Placed(drawing, v).intersects(r)) << name << " is not on the drawing";
    before.push_back(r);
  }
  // No two fields on the drawing overlap.
  for (size_t i = 0; i < before.size(); ++i)
    for (size_t j = i + 1; j < before.size(); ++j)
      EXPECT_FALSE(before[i].intersects(before[j])) << onDrawing[i] << " overlaps " << onDrawing[j];
  // A larger window scales the drawing up: the fields move with it.
  const QRect small = Placed(drawing, v);
  main().resize(1280, 800);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  ASSERT_NE(Placed(drawing, v), small) << "the drawing did not grow";
  for (size_t i = 0; i < std::size(onDrawing); ++i) {
    const QRect r = Placed(widget("Form4", onDrawing[i]), v);
    EXPECT_TRUE(Placed(drawing, v).contains(r.topLeft())) << onDrawing[i];
  }
  EXPECT_NE(Placed(widget("Form4", "Text19"), v).topLeft(), before[15].topLeft());
}

TEST_F(SlabsShellTest, RoofSlabSupportAndModeSwitchTheWindow) {
  ASSERT_NE(open("Form16"), nullptr);
  auto* support = widget<QComboBox>("Form16", "Combo3");
  ASSERT_NE(support, nullptr);
  const char* items[] = {"四边固定", "单边长向简支", "单边短向简支", "相邻边简支"};
  for (int i = 0; i < 4; ++i) {
    const int k = support->findText(QString::fromUtf8(items[i]));
    ASSERT_GE(k, 0);
    support->setCurrentIndex(k);
    Q_EMIT support->activated(k);
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(widget("Form16", "OLE" + std::to_string(j + 1))->isVisible(), i == j) << items[i];
  }
  // Two adjacent edges hinged, r = 0.75: Mx' = 0.8 x 0.0938 x 60.4 x 9 = 40.79, x = 11.23,
  // As = 21.45 x 1000 x 11.23 / 405 = 595
  click("Form16", "Command1");
  EXPECT_EQ(shownText("Form16", "Text14"), "595");
  auto* mode = widget<QComboBox>("Form16", "Combo1");
  const int m = mode->findText(QStringLiteral("已知弯矩求配筋"));
  mode->setCurrentIndex(m);
  Q_EMIT mode->activated(m);
  EXPECT_TRUE(widget("Form16", "Text8")->isVisible());
  EXPECT_FALSE(widget("Form16", "Text1")->isVisible());
  EXPECT_FALSE(widget("Form16", "Text14")->isVisible());
  EXPECT_FALSE(widget("Form16", "Text7")->isEnabled());
  click("Form16", "Command1");
  EXPECT_EQ(shownText("Form16", "Text12"), "735");
  EXPECT_EQ(messages().size(), 0u);
}

}  // namespace
}  // namespace qinglan::shell::testing
