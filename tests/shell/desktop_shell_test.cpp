// The desktop shell as a user drives it: the child-window buttons in the menu bar and
// in a restored window's title bar, keys that must not close a calculator, the focus
// across menu commands, the editing shortcuts and pasting through the filters, Qt's own
// texts in Chinese, message boxes as wide as their title, and readable drawings.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionComplex>
#include <QStyleOptionTitleBar>

#include "shell/entry_field.h"
#include "shell/picture_box.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

void settle() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void saveShot(QWidget& w, const char* file) {
  if (!qEnvironmentVariableIsSet("QINGLAN_SHOT_DIR")) return;
  settle();
  w.grab().save(QDir(qEnvironmentVariable("QINGLAN_SHOT_DIR")).filePath(QString::fromLatin1(file)));
}

class DesktopShellTest : public ShellTest {
 protected:
  QLineEdit* footingFieldHolding(const char* field, const char* text);
  // The child-window buttons (⊟ ⊡ ⊠) in the menu bar's corner, if the user sees them.
  QWidget* menuBarButtons() {
    QWidget* w = main().menuBar()->cornerWidget(Qt::TopRightCorner);
    return w && w->isVisible() ? w : nullptr;
  }
  // The child-window icon at the menu bar's left.
  QWidget* menuBarIcon() {
    QWidget* w = main().menuBar()->cornerWidget(Qt::TopLeftCorner);
    return w && w->isVisible() ? w : nullptr;
  }

  // A click on one of the menu bar's child-window buttons, where the style puts it.
  void clickMenuBarButton(QStyle::SubControl which) {
    QWidget* w = menuBarButtons();
    ASSERT_NE(w, nullptr) << "no child-window buttons in the menu bar";
    QStyleOptionComplex opt;
    opt.initFrom(w);
    opt.subControls = QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
    const QRect r = w->style()->subControlRect(QStyle::CC_MdiControls, &opt, which, w);
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, r.center());
    settle();
  }

  // A click on a button of the title bar of a calculator shown restored or minimised.
  void clickTitleBarButton(const std::string& window, QStyle::SubControl which) {
    QMdiSubWindow* sub = main().subWindow(window);
    ASSERT_NE(sub, nullptr);
    ASSERT_TRUE(sub->isVisible());
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.subControls = QStyle::SC_All;
    opt.text = sub->windowTitle();
    const int h = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub);
    opt.rect = QRect(0, 0, sub->width(), h);
    const QRect r = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, which, sub);
    ASSERT_TRUE(r.isValid());
    QTest::mouseMove(sub, r.center());  // the title bar acts on the button the mouse is over
    QTest::mousePress(sub, Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseRelease(sub, Qt::LeftButton, Qt::NoModifier, r.center());
    settle();
  }

  // What must hold after any sequence of menu commands and child-window buttons.
  void expectOneCalculatorRule(const std::string& step) {
    SCOPED_TRACE(step);
    const std::vector<std::string> visible = visibleCalculators();
    ASSERT_LE(visible.size(), 1u);
    const std::string shown = main().shown();
    EXPECT_EQ(visible.empty() ? std::string() : visible[0], shown);
    for (const CatalogueEntry& e : Catalogue()) {
      QMdiSubWindow* sub = main().subWindow(e.window);
      if (sub && e.window != shown) {
        EXPECT_FALSE(sub->isVisible()) << e.window;
      }
    }
    QMdiSubWindow* current = shown.empty() ? nullptr : main().subWindow(shown);
    const bool maximised = current && current->isMaximized() && !current->isMinimized();
    // Child-window controls in the menu bar only for the maximised calculator shown.
    EXPECT_EQ(menuBarButtons() != nullptr, maximised);
    EXPECT_EQ(menuBarIcon() != nullptr, maximised);
  }
};

// The Form8 entry typed in at the start of every sequence survives while it is hidden.
struct ButtonSequence {
  const char* name;
  std::vector<std::string> steps;  // "menu:f7", "bar:min|normal|close", "title:min|max|normal|close"
  std::string shownAtEnd;          // "" for the background
};

TEST_F(DesktopShellTest, ChildWindowButtonsActOnlyOnTheCalculatorShown) {
  const std::vector<ButtonSequence> sequences = {
      {"close from the menu bar", {"menu:f11", "bar:close"}, ""},
      {"close, then the hidden one again", {"menu:f11", "bar:close", "menu:f7"}, "Form8"},
      {"close twice", {"menu:f11", "bar:close", "menu:f6", "bar:close"}, ""},
      {"minimise", {"menu:f11", "bar:min"}, "Form1"},
      {"minimise, another", {"menu:f11", "bar:min", "menu:f6"}, "Form6"},
      {"minimise, back through the menu", {"menu:f11", "bar:min", "menu:f11"}, "Form1"},
      {"minimise, close its title box", {"menu:f11", "bar:min", "title:close"}, ""},
      {"restore", {"menu:f11", "bar:normal"}, "Form1"},
      {"restore, maximise again", {"menu:f11", "bar:normal", "title:max"}, "Form1"},
      {"restore, close its title box", {"menu:f11", "bar:normal", "title:close"}, ""},
      {"restore, minimise, menu", {"menu:f11", "bar:normal", "title:min", "menu:f6", "menu:f11"}, "Form1"},
      {"restore, another, back", {"menu:f11", "bar:normal", "menu:f6", "menu:f11", "bar:close"}, ""},
  };
  for (const ButtonSequence& seq : sequences) {
    SCOPED_TRACE(seq.name);
    ASSERT_NE(open("Form8"), nullptr);
    typeInto("Form8", "Text1", "300");
    std::string last = "Form8";
    for (const std::string& step : seq.steps) {
      const std::string what = step.substr(0, step.find(':'));
      const std::string arg = step.substr(step.find(':') + 1);
      if (what == "menu") {
        menu(arg);
        last = main().shown();
      } else if (what == "bar") {
        clickMenuBarButton(arg == "min"      ? QStyle::SC_MdiMinButton
                           : arg == "normal" ? QStyle::SC_MdiNormalButton
                                             : QStyle::SC_MdiCloseButton);
      } else {
        clickTitleBarButton(last, arg == "min"      ? QStyle::SC_TitleBarMinButton
                                  : arg == "max"    ? QStyle::SC_TitleBarMaxButton
                                  : arg == "normal" ? QStyle::SC_TitleBarNormalButton
                                                    : QStyle::SC_TitleBarCloseButton);
      }
      expectOneCalculatorRule(seq.name + std::string(" / ") + step);
    }
    EXPECT_EQ(main().shown(), seq.shownAtEnd);
    if (seq.shownAtEnd.empty()) {
      EXPECT_TRUE(visibleCalculators().empty());
    }
    // The footing was never shown to a button: it is there with the typed value.
    ASSERT_NE(main().view("Form8"), nullptr);
    EXPECT_EQ(main().view("Form8")->form().text("Text1"), "300");
    // Back through the menu: maximised, the typed value kept.
    menu("f7");
    expectOneCalculatorRule(std::string(seq.name) + " / back to Form8");
    EXPECT_TRUE(main().subWindow("Form8")->isMaximized());
    EXPECT_EQ(shownText("Form8", "Text1"), "300");
    // Start the next sequence from nothing open.
    for (const CatalogueEntry& e : Catalogue())
      if (main().subWindow(e.window)) {
        menu(e.commandControl);
        closeWindow(e.window);
      }
    ASSERT_EQ(main().shown(), "");
  }
}

TEST_F(DesktopShellTest, ScreenshotsOfTheButtonStates) {
  open("Form8");
  open("Form1");
  saveShot(main(), "mdi-maximised.png");
  clickMenuBarButton(QStyle::SC_MdiNormalButton);
  saveShot(main(), "mdi-restored.png");
  clickTitleBarButton("Form1", QStyle::SC_TitleBarMinButton);
  saveShot(main(), "mdi-minimised.png");
  clickTitleBarButton("Form1", QStyle::SC_TitleBarCloseButton);
  saveShot(main(), "mdi-closed.png");
  EXPECT_TRUE(visibleCalculators().empty());
  EXPECT_EQ(menuBarButtons(), nullptr);
}

TEST_F(DesktopShellTest, NoKeyClosesACalculator) {
  ASSERT_NE(open("Form8"), nullptr);
  QWidget* field = widget("Form8", "Text2");
  ASSERT_NE(field, nullptr);
  field->setFocus(Qt::OtherFocusReason);
  const std::vector<QKeyCombination> keys = {
      Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_F4, Qt::ALT | Qt::Key_F4, Qt::CTRL | Qt::Key_Tab,
      Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, Qt::ALT | Qt::Key_Minus};
  for (QKeyCombination k : keys) {
    QTest::keyClick(QApplication::focusWidget(), k.key(), k.keyboardModifiers());
    settle();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    ASSERT_NE(main().subWindow("Form8"), nullptr) << QKeySequence(k).toString().toStdString();
    EXPECT_TRUE(main().subWindow("Form8")->isVisible());
    EXPECT_TRUE(main().subWindow("Form8")->isMaximized());
  }
  // Nor does the child-window menu carry a shortcut.
  QMenu* system = main().subWindow("Form8")->systemMenu();
  ASSERT_NE(system, nullptr);
  for (QAction* a : system->actions()) EXPECT_TRUE(a->shortcuts().isEmpty()) << a->text().toStdString();
}

TEST_F(DesktopShellTest, AMenuCommandIsNoLeaveOfTheFieldBeingEdited) {
  ASSERT_NE(open("Form10"), nullptr);
  typeInto("Form10", "Text13", "abc");
  menu("f7");  // to the footing while the field holds "abc"
  EXPECT_EQ(messages().size(), 0u) << "no warning over the window being left";
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form8"});
  menu("f9");  // back: the focus returns to the field, still unchecked
  EXPECT_EQ(messages().size(), 0u);
  EXPECT_EQ(QApplication::focusWidget(), widget("Form10", "Text13"));
  EXPECT_EQ(shownText("Form10", "Text13"), "abc");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // now the user leaves it
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.text, "警告,请输入一个数");
  EXPECT_EQ(messages()[0].window, "Form10");
  EXPECT_EQ(shownText("Form10", "Text13"), "200");
}

TEST_F(DesktopShellTest, FocusComesBackWhereTheHandsWere) {
  ASSERT_NE(open("Form8"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), widget("Form8", "Text1")) << "a new window: its first field";
  widget("Form8", "Text5")->setFocus(Qt::OtherFocusReason);
  ASSERT_NE(open("Form6"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), widget("Form6", "Text1"));
  typeInto("Form6", "Text3", "6");
  const std::string before = shownText("Form8", "Text5");
  ASSERT_NE(open("Form8"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), widget("Form8", "Text5"));
  QTest::keyClicks(QApplication::focusWidget(), "7");  // typing goes on without a click
  EXPECT_EQ(shownText("Form8", "Text5"), "7" + before);  // at the caret, kept at the start
  EXPECT_EQ(main().view("Form8")->form().text("Text5"), "7" + before);
  ASSERT_NE(open("Form6"), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), widget("Form6", "Text3"));
}

// ------------------------------------------------------------------------------------
// Editing shortcuts and the clipboard.

struct PasteCase {
  const char* field;     // of the footing (Text4 is a plain field)
  const char* before;    // all selected before the paste
  const char* clipboard;
  const char* after;
};

// The footing's field `field`, set to `text` as the program sets it.
QLineEdit* DesktopShellTest::footingFieldHolding(const char* field, const char* text) {
  auto* e = widget<QLineEdit>("Form8", field);
  if (!e) return nullptr;
  main().view("Form8")->form().setText(field, text);
  main().view("Form8")->syncFromForm();
  return e;
}

TEST_F(DesktopShellTest, PastedTextGoesThroughTheFieldsFilter) {
  ASSERT_NE(open("Form8"), nullptr);
  const PasteCase cases[] = {
      {"Text1", "250", "1a2.5-x\n3", "12.53"},  // decimal: letters, sign, line break dropped
      {"Text1", "250", "abc", "250"},           // nothing typable: the old text stays
      {"Text1", "250", "３0", "0"},             // a full-width digit is no digit
      {"Text4", "500", "a b\t-", "a b\t-"},     // a plain field takes what it is given
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.clipboard);
    QLineEdit* e = footingFieldHolding(c.field, c.before);
    ASSERT_NE(e, nullptr);
    e->setFocus(Qt::OtherFocusReason);
    QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e->selectedText().toStdString(), c.before);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text().toStdString(), c.after);
    EXPECT_EQ(main().view("Form8")->form().text(c.field), c.after);
  }
  // Shift+Insert pastes as well, filtered.
  auto* e = widget<QLineEdit>("Form8", "Text2");
  e->setFocus(Qt::OtherFocusReason);
  e->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("7x7"));
  QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(e->text(), QStringLiteral("77"));
}

// Text dragged from another program onto a field (the field left empty, or holding
// "250" where the drag is refused).
TEST_F(DesktopShellTest, DroppedTextGoesThroughTheFieldsFilter) {
  ASSERT_NE(open("Form8"), nullptr);
  const PasteCase cases[] = {
      {"Text1", "", "1a2.5-x\n3", "12.53"},
      {"Text1", "250", "abc", "250"},  // nothing typable: the drag is refused, the text stays
      {"Text4", "", "a b-", "a b-"},   // a plain field takes what it is given
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " <- " + c.clipboard);
    QLineEdit* e = footingFieldHolding(c.field, c.before);
    ASSERT_NE(e, nullptr);
    QMimeData data;
    data.setText(QString::fromUtf8(c.clipboard));
    const QPoint at = e->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &enter);
    const bool refused = std::string(c.before) == c.after;
    EXPECT_EQ(enter.isAccepted(), !refused);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &drop);
    EXPECT_EQ(drop.isAccepted(), !refused);
    EXPECT_EQ(e->text().toStdString(), c.after);
    EXPECT_EQ(main().view("Form8")->form().text(c.field), c.after);
  }
}

TEST_F(DesktopShellTest, ContextMenuPasteIsFilteredToo) {
  ASSERT_NE(open("Form8"), nullptr);
  auto* e = widget<QLineEdit>("Form8", "Text1");
  e->setFocus(Qt::OtherFocusReason);
  e->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("8-8kN"));
  QContextMenuEvent ev(QContextMenuEvent::Mouse, e->rect().center(), e->mapToGlobal(e->rect().center()));
  QApplication::sendEvent(e, &ev);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* a : menu->actions())
    if (IsPasteAction(a)) paste = a;
  ASSERT_NE(paste, nullptr);
  EXPECT_EQ(paste->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')), QStringLiteral("粘贴(P)"));
  paste->trigger();
  menu->close();
  EXPECT_EQ(e->text(), QStringLiteral("88"));
}

TEST_F(DesktopShellTest, CopyCutUndoAndSelectAllInFieldsAndSheets) {
  ASSERT_NE(open("Form8"), nullptr);
  auto* e = widget<QLineEdit>("Form8", "Text2");
  e->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("605"));
  QTest::keyClick(e, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QString());
  EXPECT_EQ(main().view("Form8")->form().text("Text2"), "");
  QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QStringLiteral("605"));
  EXPECT_EQ(main().view("Form8")->form().text("Text2"), "605");
  QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo
  EXPECT_EQ(e->text(), QString());
  QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QStringLiteral("605"));

  click("Form8", "Command1");
  auto* sheetBox = widget<QPlainTextEdit>("Form8", "Text15");
  ASSERT_NE(sheetBox, nullptr);
  ASSERT_FALSE(sheetBox->toPlainText().isEmpty());
  sheetBox->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(sheetBox, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(sheetBox->textCursor().selectedText().size(), sheetBox->toPlainText().size());
  QTest::keyClick(sheetBox, Qt::Key_C, Qt::ControlModifier);
  EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
}

TEST_F(DesktopShellTest, DoubleClickSelectsAWholeNumber) {
  ASSERT_NE(open("Form8"), nullptr);
  auto* e = widget<QLineEdit>("Form8", "Text4");
  main().view("Form8")->form().setText("Text4", "25012.5");
  main().view("Form8")->syncFromForm();
  const int x = e->fontMetrics().horizontalAdvance(QStringLiteral("25")) + 4;  // between the digits
  QTest::mouseDClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(x, e->height() / 2));
  EXPECT_EQ(e->selectedText(), QStringLiteral("25012.5"));
}

TEST(NumberAt, FindsTheWholeNumberAroundAPosition) {
  const struct {
    const char* text;
    int pos;
    const char* number;
  } cases[] = {
      {"25012.5", 2, "25012.5"}, {"25012.5", 6, "25012.5"}, {"25012.5", 7, "25012.5"},
      {"pk=125.3kPa", 5, "125.3"}, {"e=-4.50", 4, "-4.50"}, {"5-3", 2, "3"},
      {"1.2E+07kN", 1, "1.2E+07"}, {"a+b", 1, ""}, {"..", 1, ""}, {"", 0, ""},
  };
  for (const auto& c : cases) {
    const QString t = QString::fromUtf8(c.text);
    const auto [start, length] = NumberAt(t, c.pos);
    EXPECT_EQ(t.mid(start, length).toStdString(), c.number) << c.text << " at " << c.pos;
  }
}

TEST(FilterPasted, KeepsWhatTypingCouldPutThere) {
  EXPECT_EQ(FilterPasted(FilterClass::Decimal, 0, QStringLiteral("1,250.5 kN")), QStringLiteral("1250.5"));
  EXPECT_EQ(FilterPasted(FilterClass::SignedDecimal, 0, QStringLiteral("-4.5\r\n")), QStringLiteral("-4.5"));
  EXPECT_EQ(FilterPasted(FilterClass::TerrainCategory, 0, QStringLiteral("bx")), QStringLiteral("B"));
  EXPECT_EQ(FilterPasted(FilterClass::Plain, 0, QStringLiteral("任意 text")), QStringLiteral("任意 text"));
}

// ------------------------------------------------------------------------------------
// Qt's texts, message boxes, drawings.

TEST_F(DesktopShellTest, QtsOwnTextsAreChinese) {
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK").toStdString(), "确定");
  auto box = MakeMessageBox(Message{"基础尺寸不够", "基础尺寸不够", MessageIcon::Error}, &main());
  ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
  EXPECT_EQ(box->button(QMessageBox::Ok)->text().remove(QLatin1Char('&')).toStdString(), "确定");
  ASSERT_NE(open("Form8"), nullptr);
  QStringList system;
  for (QAction* a : main().subWindow("Form8")->systemMenu()->actions())
    if (!a->isSeparator()) system << a->text().remove(QLatin1Char('&'));
  EXPECT_TRUE(system.contains(QStringLiteral("关闭(C)"))) << system.join(QLatin1Char('|')).toStdString();
  std::unique_ptr<QMenu> edit(widget<QLineEdit>("Form8", "Text1")->createStandardContextMenu());
  QStringList entries;
  for (QAction* a : edit->actions()) entries << a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  EXPECT_TRUE(entries.contains(QStringLiteral("复制(C)"))) << entries.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(entries.contains(QStringLiteral("全选"))) << entries.join(QLatin1Char('|')).toStdString();
}

TEST_F(DesktopShellTest, MessageBoxesAreWideEnoughForTheirTitle) {
  for (const char* title : {"基础尺寸不够", "  !  !  !", "青岚工具箱"}) {
    for (MessageIcon icon : {MessageIcon::Error, MessageIcon::None}) {
      auto box = MakeMessageBox(Message{"a", title, icon}, &main());
      box->show();
      settle();
      QFont bold = box->font();
      bold.setBold(true);
      const int titleWidth = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(title));
      // The title, a window icon and three title-bar buttons of some 30 pixels each.
      EXPECT_GE(box->width(), titleWidth + 150) << title;
      box->close();
    }
  }
}

TEST_F(DesktopShellTest, WindLoadTableCaptionStandsVerticallyAndTheTableIsReadable) {
  ASSERT_NE(open("Form6"), nullptr);
  settle();
  QWidget* caption = widget("Form6", "Label11");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(shownText("Form6", "Label11"), "蒲福风力等级表(G B / T 1 9 2 0 1 —2 0 0 6)");
  EXPECT_GT(caption->height(), 3 * caption->width()) << "a column of characters, not a line";
  auto* table = widget<PictureBox>("Form6", "Picture1");
  ASSERT_NE(table, nullptr);
  EXPECT_GT(caption->geometry().right(), 0);
  EXPECT_LE(caption->geometry().right(), table->geometry().left()) << "beside the table, to its left";
  // At the main window's default size the table's 12-pixel lettering is at least 11 pixels high.
  EXPECT_EQ(main().size(), QSize(777, 636));
  EXPECT_GE(table->scale() * 12, 11.0);
  saveShot(main(), "wind-load-table.png");
}

// The smallest lettering of a drawing, in the drawing's own units (0: none).
int SmallestLettering(const Drawing& d) {
  int smallest = 0;
  for (const DrawOp& op : d.ops)
    if ((op.kind == DrawOp::Text || op.kind == DrawOp::DimH || op.kind == DrawOp::DimV) && !op.text.empty())
      smallest = smallest == 0 ? op.fontPx : std::min(smallest, op.fontPx);
  return smallest;
}

// Every drawing on screen is lettered at least 9 pixels high, at the main window's
// default size and in a small main window; there the calculator scrolls instead. The
// calculators are opened first at the default size, so a calculator brought back after
// the main window shrank is checked as well.
TEST_F(DesktopShellTest, DrawingsStayReadableAndSmallWindowsScroll) {
  for (const QSize size : {QSize(777, 636), QSize(520, 380)}) {
    main().resize(size);
    const bool small = size.width() < 777;
    for (const CatalogueEntry& e : Catalogue()) {
      if (!IsBuilt(e.window)) continue;
      SCOPED_TRACE(std::string(e.window) + (small ? " small" : " default"));
      ASSERT_NE(open(e.window), nullptr);
      settle();
      bool pictures = false;
      for (PictureBox* p : main().view(e.window)->findChildren<PictureBox*>()) {
        if (!p->drawing() || !p->isVisible()) continue;
        pictures = true;
        const int letters = SmallestLettering(*p->drawing());
        if (letters > 0) {
          EXPECT_GE(p->scale() * letters, 9.0 - 1e-9) << p->objectName().toStdString() << " at scale " << p->scale();
        }
      }
      auto* scroll = main().findChild<QScrollArea*>(QStringLiteral("scroll_") + QString::fromStdString(e.window));
      ASSERT_NE(scroll, nullptr);
      // Opened at the other size and kept aside, it comes back maximised to the present area.
      QMdiSubWindow* sub = main().subWindow(e.window);
      EXPECT_TRUE(sub->isMaximized());
      EXPECT_EQ(sub->size(), main().area()->viewport()->size());
      if (small && pictures) {
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible() || scroll->horizontalScrollBar()->isVisible());
      }
      if (small && e.window == std::string("Form3")) saveShot(main(), "small-window.png");
    }
  }
}

}  // namespace
}  // namespace qinglan::shell::testing
