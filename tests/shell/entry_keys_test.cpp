// Keystroke filters of the entry fields, driven by real key events and input-method
// commits on the drawn widgets.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "core/catalogue.h"
#include "core/form.h"
#include "shell/form_view.h"

namespace qinglan::shell {
namespace {

// A sheet box that a window gives a filter class.
Node decimalSheet() {
  Node n = sheet("Sheet", Scroll::Vertical, "");
  n.control->filter = FilterClass::Decimal;
  return n;
}

// Field classes that the isolated footing does not have.
const FormDef& keyForm() {
  static const FormDef def("KeyTest", "键入",
                           column({
                               row({"n=", entry("Int", "", FilterClass::Integer), "e=",
                                    entry("Signed", "", FilterClass::SignedDecimal)}),
                               row({"间距", entry("Slash", "", FilterClass::DecimalSlash), "层数",
                                    entry("Storey", "", FilterClass::StoreyNumber).filterParam(2), "地面粗糙度",
                                    entry("Terrain", "", FilterClass::TerrainCategory)}),
                               row({"备注", entry("Plain", "", FilterClass::Plain)}),
                               decimalSheet(),
                           }));
  return def;
}

// A window drawn on its own, shown and active, with its messages recorded.
struct Window {
  explicit Window(const FormDef& def) : view(std::make_unique<FormView>(def)) {
    view->setMessageSink(&log);
    view->show();
    view->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }
  QLineEdit* field(const std::string& name) { return qobject_cast<QLineEdit*>(view->control(name)); }
  RecordingSink log;
  std::unique_ptr<FormView> view;
};

// Presses keys one at a time: '\r' Enter, '\b' Backspace, '\x16' Ctrl+V, '\x03' Ctrl+C;
// any other character is typed as itself.
void press(QWidget* w, const std::string& keys) {
  for (char ch : keys) {
    switch (ch) {
      case '\r': QTest::keyClick(w, Qt::Key_Return); break;
      case '\b': QTest::keyClick(w, Qt::Key_Backspace); break;
      case '\x16': QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); break;
      case '\x03': QTest::keyClick(w, Qt::Key_C, Qt::ControlModifier); break;
      default: QTest::keyClick(w, ch); break;
    }
  }
}

struct KeyCase {
  const char* window;
  const char* field;
  const char* start;   // the field's text before typing (caret at its end)
  const char* keys;
  const char* text;    // what the field holds afterwards
  const char* focus;   // the field that has the focus afterwards
};

void PrintTo(const KeyCase& k, std::ostream* os) {
  *os << k.window << "." << k.field << " typed " << ::testing::PrintToString(std::string(k.keys));
}

class KeystrokeFilter : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeystrokeFilter, TypedKeysReachTheFieldAsItsClassAllows) {
  const KeyCase& k = GetParam();
  const FormDef& def = std::string(k.window) == "Form8" ? FindForm("Form8") : keyForm();
  Window win(def);
  QLineEdit* field = win.field(k.field);
  ASSERT_NE(field, nullptr);
  QApplication::clipboard()->setText(QStringLiteral("999"));
  win.view->form().setText(k.field, k.start);
  win.view->syncFromForm();
  field->setFocus(Qt::OtherFocusReason);
  field->end(false);
  press(field, k.keys);
  EXPECT_EQ(field->text().toStdString(), k.text);
  EXPECT_EQ(win.view->form().text(k.field), k.text) << "the Form holds what the field shows";
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), k.focus);
  EXPECT_TRUE(win.log.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, KeystrokeFilter,
    ::testing::Values(
        // DecimalEntry: digits and the point; Enter moves on and inserts nothing.
        KeyCase{"Form8", "Text1", "", "1a2.5-", "12.5", "Text1"},
        KeyCase{"Form8", "Text1", "", "1a2.5-\r", "12.5", "Text2"},
        KeyCase{"Form8", "Text17", "17.5", "\b\b2 ", "172", "Text17"},
        KeyCase{"Form8", "Text2", "605", "1.2.3", "6051.2.3", "Text2"},
        // Ctrl+V pastes the clipboard ("999") through the filter; Ctrl+C copies, types nothing.
        KeyCase{"Form8", "Text1", "250", "\x16\x03", "250999", "Text1"},
        // PlainEntry: everything, Enter does not move, Ctrl+V pastes.
        KeyCase{"Form8", "Text4", "", "a b-/=\r", "a b-/=", "Text4"},
        KeyCase{"Form8", "Text4", "5", "\x16", "5999", "Text4"},
        // IntegerEntry drops the point.
        KeyCase{"KeyTest", "Int", "", "1.5x-\r", "15", "Signed"},
        // SignedDecimalEntry takes a minus sign anywhere.
        KeyCase{"KeyTest", "Signed", "", "-4.50", "-4.50", "Signed"},
        KeyCase{"KeyTest", "Signed", "", "5-+e\r", "5-", "Slash"},
        // DecimalSlashEntry: digits, point, slash.
        KeyCase{"KeyTest", "Slash", "", "3/4.5a-", "3/4.5", "Slash"},
        // StoreyNumberEntry of a two-storey wall: 3 and Backspace insert 1; Enter moves on.
        KeyCase{"KeyTest", "Storey", "", "32\b\r", "121", "Terrain"},
        // TerrainCategoryEntry: a-d become upper case; upper case, Backspace, Enter dropped.
        KeyCase{"KeyTest", "Terrain", "B", "acCx\b\r", "BAC", "Terrain"}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      return std::string(info.param.window) + "_" + info.param.field + "_" + std::to_string(info.index);
    });

TEST(KeystrokeFilterKeys, NavigationAndDeleteKeepTheirUsualAction) {
  Window win(FindForm("Form8"));
  QLineEdit* field = win.field("Text2");
  field->setFocus(Qt::OtherFocusReason);
  field->end(false);  // "605|"
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClick(field, Qt::Key_Delete);  // "6|5"
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, '9');
  EXPECT_EQ(field->text(), QStringLiteral("965"));
  EXPECT_EQ(win.view->form().text("Text2"), "965");
}

TEST(KeystrokeFilterKeys, InputMethodCommitsAreFilteredCharacterByCharacter) {
  Window win(keyForm());
  QLineEdit* decimal = win.field("Slash");
  QLineEdit* plain = win.field("Plain");
  EXPECT_FALSE(decimal->testAttribute(Qt::WA_InputMethodEnabled)) << "a filtered field takes no composed input";
  EXPECT_TRUE(plain->testAttribute(Qt::WA_InputMethodEnabled));

  decimal->setFocus(Qt::OtherFocusReason);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("12a.5中/2"));
  QApplication::sendEvent(decimal, &commit);
  EXPECT_EQ(decimal->text(), QStringLiteral("12.5/2"));
  EXPECT_EQ(win.view->form().text("Slash"), "12.5/2");

  // Enter inside a commit moves on and the rest is not typed into the old field.
  QInputMethodEvent withEnter;
  withEnter.setCommitString(QStringLiteral("7\r8"));
  QApplication::sendEvent(decimal, &withEnter);
  EXPECT_EQ(decimal->text(), QStringLiteral("12.5/27"));
  EXPECT_EQ(QApplication::focusWidget(), win.field("Storey"));

  plain->setFocus(Qt::OtherFocusReason);
  QInputMethodEvent chinese;
  chinese.setCommitString(QStringLiteral("基础a"));
  QApplication::sendEvent(plain, &chinese);
  EXPECT_EQ(plain->text(), QStringLiteral("基础a"));
  EXPECT_EQ(win.view->form().text("Plain"), "基础a");
}

TEST(KeystrokeFilterKeys, SheetBoxWithAFilterClassFiltersToo) {
  Window win(keyForm());
  auto* box = qobject_cast<QPlainTextEdit*>(win.view->control("Sheet"));
  ASSERT_NE(box, nullptr);
  box->setFocus(Qt::OtherFocusReason);
  QApplication::clipboard()->setText(QStringLiteral("9x-"));
  press(box, "2a.5\b7-\x16");  // Ctrl+V pastes through the filter
  EXPECT_EQ(box->toPlainText(), QStringLiteral("2.79"));
  EXPECT_EQ(win.view->form().text("Sheet"), "2.79");
  press(box, "\r");
  EXPECT_EQ(box->toPlainText(), QStringLiteral("2.79")) << "Enter moves on, no new line";
  EXPECT_NE(QApplication::focusWidget(), box);
}

TEST(KeystrokeFilterKeys, ProgramSetTextIsNotFiltered) {
  Window win(FindForm("Form8"));
  win.view->form().setText("Text1", "abc-1");
  win.view->syncFromForm();
  EXPECT_EQ(win.field("Text1")->text(), QStringLiteral("abc-1"));
}

}  // namespace
}  // namespace qinglan::shell
