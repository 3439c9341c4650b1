// The main window: its menu is the catalogue, one calculator is visible at a time, a
// hidden calculator keeps its state, a closed one comes back with its defaults.
#include <QDir>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include <set>

#include "shell/artwork.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, CaptionSizeIconAndNothingOpenAtStart) {
  EXPECT_EQ(main().windowTitle().toStdString(), "青岚工具箱.第五版2009.7");
  EXPECT_EQ(main().size(), QSize(777, 636));
  EXPECT_FALSE(main().windowIcon().isNull());
  EXPECT_TRUE(main().area()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, MenuBarIsTheCatalogue) {
  // Top level: 13 entries in order, each a submenu named by its control, or a command.
  const std::vector<std::pair<std::string, std::string>> top = {
      {"f1", "地下室"}, {"q", "墙"},      {"z", "柱"},   {"liang", "梁"},      {"lou", "楼板"},
      {"j", "基础"},    {"f2", "水箱"},   {"f6", "风荷载"}, {"r", "人防"},     {"g", "工具"},
      {"y", "预埋件"},  {"gg", "钢结构"}, {"tt", "工程量统计"}};
  const QList<QAction*> bar = main().menuBar()->actions();
  ASSERT_EQ(bar.size(), 13);
  for (int i = 0; i < 13; ++i) {
    QAction* a = bar[i];
    EXPECT_EQ(a->text().toStdString(), top[static_cast<size_t>(i)].second);
    const std::string name = a->menu() ? a->menu()->objectName().toStdString() : a->objectName().toStdString();
    EXPECT_EQ(name, top[static_cast<size_t>(i)].first);
  }
  // Every command: its control name, caption, no access key and no shortcut.
  int commands = 0;
  for (QAction* a : bar) {
    const QList<QAction*> inner = a->menu() ? a->menu()->actions() : QList<QAction*>{a};
    for (QAction* c : inner) {
      ++commands;
      const CatalogueEntry* row = nullptr;
      for (const CatalogueEntry& e : Catalogue())
        if (c->objectName().toStdString() == e.commandControl) row = &e;
      ASSERT_NE(row, nullptr) << c->objectName().toStdString();
      EXPECT_EQ(c->text().toStdString(), row->commandCaption ? row->commandCaption : row->topCaption);
      EXPECT_FALSE(c->text().contains(QLatin1Char('&')));
      EXPECT_TRUE(c->shortcut().isEmpty());
    }
  }
  EXPECT_EQ(commands, 28);
  // The two commands captioned "独立基础" open different windows.
  FormView* footing = open("Form8");
  ASSERT_NE(footing, nullptr);
  menu("tt2");
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form27"});
}

TEST_F(MainWindowTest, ExactlyOneCalculatorVisibleAfterAnyMenuSequence) {
  std::vector<std::vector<std::string>> sequences = {
      {"f7"},
      {"f7", "f7"},
      {"f7", "f11", "f7"},
      {"tt1", "f7", "f2", "f7", "y", "gg2", "f6"},
      {"f2", "f6", "y", "f7", "tt1", "tt1", "f7"},
  };
  // And a long walk over all 28 commands in a fixed pseudo-random order.
  std::vector<std::string> walk;
  uint32_t s = 12345;
  for (int i = 0; i < 60; ++i) {
    s = s * 1664525u + 1013904223u;
    walk.push_back(Catalogue()[(s >> 8) % Catalogue().size()].commandControl);
  }
  sequences.push_back(walk);

  for (const auto& seq : sequences) {
    SCOPED_TRACE(::testing::PrintToString(seq));
    for (const std::string& control : seq) {
      menu(control);
      std::string window;
      for (const CatalogueEntry& e : Catalogue())
        if (control == e.commandControl) window = e.window;
      EXPECT_EQ(visibleCalculators(), std::vector<std::string>{window}) << "after " << control;
      QMdiSubWindow* sub = main().subWindow(window);
      ASSERT_NE(sub, nullptr);
      EXPECT_TRUE(sub->isMaximized());
      EXPECT_EQ(main().area()->activeSubWindow(), sub);
      EXPECT_EQ(sub->windowTitle().toStdString(), FindCatalogueEntry(window)->caption);
    }
  }
}

TEST_F(MainWindowTest, NewWindowTakesTypingInItsFirstFieldAndEnterWalksToCompute) {
  FormView* v = open("Form8");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), v->control("Text1"));
  // Enter walks through the filtered fields; in the plain field h1 it moves nothing,
  // Tab goes on; the result fields are plain too. Enter on the button presses it.
  auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  for (int i = 0; i < 3; ++i) key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), v->control("Text4"));
  key(Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), v->control("Text4"));
  key(Qt::Key_Tab);
  for (const char* next : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12", "Text16", "Text17", "Text13"}) {
    key(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), v->control(next)) << next;
  }
  for (int i = 0; i < 3; ++i) key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), v->control("Command1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(shownText("Form8", "Text13"), "151.00");
  EXPECT_EQ(v->form().text("Text15").rfind("               基 础 计 算 书\r\n", 0), 0u);
}

TEST_F(MainWindowTest, WindowNotBuiltOpensEmptyWithItsCaption) {
  const CatalogueEntry* unbuilt = nullptr;
  for (const CatalogueEntry& e : Catalogue())
    if (!IsBuilt(e.window)) unbuilt = &e;
  if (!unbuilt) GTEST_SKIP() << "every window is built";
  FormView* v = open(unbuilt->window);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(main().subWindow(unbuilt->window)->windowTitle().toStdString(), unbuilt->caption);
  EXPECT_EQ(v->form().size(), 0);
  EXPECT_TRUE(v->findChildren<QLineEdit*>().isEmpty());
}

TEST_F(MainWindowTest, HiddenCalculatorKeepsEntriesResultsAndSheet) {
  FormView* footing = open("Form8");
  ASSERT_NE(footing, nullptr);
  typeInto("Form8", "Text1", "300");
  typeInto("Form8", "Text7", "3000");
  click("Form8", "Command1");
  const std::string sheet = shownText("Form8", "Text15");
  ASSERT_NE(sheet.find("Mk=300kN.m"), std::string::npos);
  ASSERT_NE(sheet.find("基础尺寸b=3000mm"), std::string::npos);
  const std::string pk = shownText("Form8", "Text13");
  ASSERT_EQ(pk, "125.83");  // (605 + 150) / (3.0 × 2.0)

  menu("f11");
  menu("f2");
  EXPECT_FALSE(main().subWindow("Form8")->isVisible());
  menu("f7");
  EXPECT_EQ(main().view("Form8"), footing) << "the same instance comes back";
  EXPECT_EQ(shownText("Form8", "Text1"), "300");
  EXPECT_EQ(shownText("Form8", "Text7"), "3000");
  EXPECT_EQ(shownText("Form8", "Text13"), pk);
  EXPECT_EQ(shownText("Form8", "Text15"), sheet);
  EXPECT_EQ(footing->form().text("Text15"), sheet);

  // Choosing the window already shown changes nothing.
  menu("f7");
  EXPECT_EQ(shownText("Form8", "Text1"), "300");
  EXPECT_EQ(shownText("Form8", "Text15"), sheet);
}

TEST_F(MainWindowTest, ClosedCalculatorReopensWithDefaults) {
  menu("f11");
  menu("f6");
  open("Form8");
  typeInto("Form8", "Text1", "300");
  click("Form8", "Command1");
  ASSERT_FALSE(shownText("Form8", "Text15").empty());

  closeWindow("Form8");
  EXPECT_EQ(main().subWindow("Form8"), nullptr);
  EXPECT_EQ(main().view("Form8"), nullptr);
  // The hidden calculators stay hidden: the background shows.
  EXPECT_TRUE(visibleCalculators().empty());
  ASSERT_NE(main().subWindow("Form1"), nullptr);
  EXPECT_TRUE(main().subWindow("Form1")->isHidden());

  FormView* fresh = open("Form8");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(shownText("Form8", "Text1"), "250");
  EXPECT_EQ(shownText("Form8", "Text13"), " ");
  EXPECT_EQ(shownText("Form8", "Text15"), "");
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form8"});
  menu("f11");
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form1"});
}

TEST_F(MainWindowTest, SkylineDrawnOnceAtTopLeftOnBlack) {
  main().resize(1000, 800);
  QCoreApplication::processEvents();
  QWidget* vp = main().area()->viewport();
  ASSERT_GT(vp->width(), kSkylineWidth);
  ASSERT_GT(vp->height(), kSkylineHeight);
  const QImage shot = vp->grab().toImage();
  if (qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR")) {
    main().grab().save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath(QStringLiteral("main.png")));
  }
  const QImage picture = SkylinePicture().toImage();
  ASSERT_EQ(picture.size(), QSize(kSkylineWidth, kSkylineHeight));
  for (QPoint p : {QPoint(0, 0), QPoint(400, 20), QPoint(799, 599), QPoint(123, 456), QPoint(650, 92)})
    EXPECT_EQ(shot.pixelColor(p).rgb(), picture.pixelColor(p).rgb()) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(kSkylineWidth + 5, 10), QPoint(10, kSkylineHeight + 5), QPoint(vp->width() - 1, vp->height() - 1)})
    EXPECT_EQ(shot.pixelColor(p).rgb(), QColor(Qt::black).rgb()) << p.x() << "," << p.y();
  // A sky, not a blank: the top is dark blue, the horizon lit, the windows lit.
  const QColor top = picture.pixelColor(400, 5);
  EXPECT_GT(top.blue(), top.red());
  std::set<QRgb> colours;
  for (int y = 0; y < kSkylineHeight; y += 7)
    for (int x = 0; x < kSkylineWidth; x += 7) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 200u);
  EXPECT_EQ(SkylinePicture().toImage(), picture) << "painted once, the same every time";
}

}  // namespace
}  // namespace qinglan::shell::testing
