// Reference-chart windows: tool windows of the main window, one instance each, brought
// to the front when opened again, placed and captioned by their declaration, drawn
// from their table.
#include <QImage>

#include "shell/chart_window.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class ChartWindowTest : public ShellTest {};

TEST_F(ChartWindowTest, ToolWindowOpenedOnceAtItsPlaceWithoutCaption) {
  ChartWindow* w = main().openChart("frmTip");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->objectName().toStdString(), "frmTip");
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), &main());  // stays over the main window, not one of its MDI children
  const Qt::WindowFlags f = w->windowFlags();
  EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowTitle().isEmpty());
  EXPECT_EQ(w->pos(), QPoint(157, 155));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());  // fixed size
  EXPECT_GT(w->width(), 400);
  EXPECT_GT(w->height(), 400);
  EXPECT_EQ(main().openChart("frmTip"), w);  // the same window again
  EXPECT_EQ(main().chartWindow("frmTip"), w);
  EXPECT_EQ(main().openChart("Form25"), nullptr);
  EXPECT_EQ(main().openChart("frmTip9"), nullptr);
  // The end chart of each pile window is a window of its own.
  ChartWindow* a = main().openChart("frmTip1");
  ChartWindow* b = main().openChart("frmTip2");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->size(), b->size());
}

TEST_F(ChartWindowTest, ClosedByItsCloseBoxAndOpenedAfresh) {
  QPointer<ChartWindow> w = main().openChart("frmTip1");
  ASSERT_TRUE(w);
  w->move(300, 300);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
  EXPECT_EQ(main().chartWindow("frmTip1"), nullptr);
  ChartWindow* again = main().openChart("frmTip1");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->pos(), QPoint(157, 155));
}

TEST_F(ChartWindowTest, DrawsTheTableInBlackOnWhite) {
  ChartWindow* w = main().openChart("frmTip");
  ASSERT_NE(w, nullptr);
  const QImage img = w->grab().toImage();
  ASSERT_FALSE(img.isNull());
  int dark = 0, white = 0;
  for (int y = 0; y < img.height(); y += 2)
    for (int x = 0; x < img.width(); x += 2) {
      const QRgb p = img.pixel(x, y);
      if (qGray(p) < 60) ++dark;
      if (qGray(p) > 250) ++white;
    }
  EXPECT_GT(white, dark);
  EXPECT_GT(dark, 2000);  // rules and text drawn
  EXPECT_EQ(ChartWindow::RichText("I_L>1&x").toStdString(), "I<sub>L</sub>&gt;1&amp;x");
}

}  // namespace
}  // namespace qinglan::shell::testing
