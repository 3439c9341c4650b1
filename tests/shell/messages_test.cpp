// Message boxes: in order, in the window's style, over the fields as they are when the
// box comes up; the desktop box itself; no second leave while a box is up.
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

class MessagesTest : public ShellTest {};

TEST_F(MessagesTest, FootingWithSmallBearingCapacityWarnsTwiceOverSyncedFields) {
  open("Form8");
  typeInto("Form8", "Text11", "100");
  click("Form8", "Command1");

  // pk = (605 + 150) / (2.5 × 2.0) = 151 > f1 = 100: the first box, after pk and
  // pz + pcz are written. e = 352000 / 755 = 466.2 mm > b/6, a = 1250 − e = 783.77 mm,
  // pkmax = 2 × 755 × 10⁶ / (3 × 2000 × a) = 321.1 > 1.2 × f1: the second box, after
  // pkmax is written. The soft stratum holds (100.66 ≤ 171). The sheet comes last.
  ASSERT_EQ(messages().size(), 2u);
  for (const auto& e : messages().entries) {
    EXPECT_EQ(e.window, "Form8");
    EXPECT_EQ(e.message.text, "请加大基础尺寸");
    EXPECT_EQ(e.message.title, "基础尺寸不够");
    EXPECT_EQ(e.message.icon, MessageIcon::Error);
  }
  const auto& first = messages()[0].shown;
  EXPECT_EQ(first.at("Text11"), "100");
  EXPECT_EQ(first.at("Text13"), "151.00");
  EXPECT_EQ(first.at("Text18"), "100.655986532986");
  EXPECT_EQ(first.at("Text14"), " ") << "pkmax is not written yet";
  EXPECT_EQ(first.at("Text15"), "") << "the sheet is not written yet";
  const auto& second = messages()[1].shown;
  EXPECT_EQ(second.at("Text14"), "321.095617520056");
  EXPECT_EQ(second.at("Text15"), "");

  // After the compute the widgets show the Form: the 76-line sheet with its verdicts.
  FormView* v = main().view("Form8");
  const std::string sheet = shownText("Form8", "Text15");
  EXPECT_EQ(sheet, v->form().text("Text15"));
  EXPECT_EQ(sheet.rfind("               基 础 计 算 书\r\n", 0), 0u);
  size_t lines = 0;
  for (size_t p = sheet.find("\r\n"); p != std::string::npos; p = sheet.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 76u);
  EXPECT_NE(sheet.find(">f1=100kPa，不满足要求，请加大基础尺寸。"), std::string::npos);
  EXPECT_EQ(shownText("Form8", "Text14"), "321.095617520056");
  EXPECT_FALSE(v->control("Picture2")->isVisible());
}

TEST_F(MessagesTest, FootingRefusalEmptiesResultsAndSheet) {
  open("Form8");
  click("Form8", "Command1");
  ASSERT_FALSE(shownText("Form8", "Text15").empty());
  ASSERT_TRUE(messages().entries.empty());
  typeInto("Form8", "Text7", "0");
  click("Form8", "Command1");
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].message.title, "输入有误");
  EXPECT_EQ(shownText("Form8", "Text15"), "");
  EXPECT_EQ(shownText("Form8", "Text13"), "");
}

// A window with one message in each style, and leave handlers that count.
int leftA = 0, leftB = 0;
const FormDef& styleForm(MessageIcon icon) {
  static const FormDef withError("MsgError", "错误样式",
                                 column({button("Command1", "提示", [](Form& f) { f.message("请加大墙厚", "侧墙厚度不够"); })}));
  static const FormDef withNone("MsgNone", "无图标样式",
                                column({button("Command1", "提示", [](Form& f) { f.message("警告,请输入一个数", "  !  !  !"); })}),
                                MessageIcon::None);
  return icon == MessageIcon::None ? withNone : withError;
}

struct SeenBox {
  QMessageBox::Icon icon;
  std::string title, text;
  int buttons;
};

// Shows the view on its own and presses its button; every desktop message box that
// comes up is read and closed with its OK button by a timer.
std::vector<SeenBox> pressWithDesktopBoxes(const FormDef& def) {
  FormView view(def);
  view.setMessageSink(nullptr);
  view.show();
  std::vector<SeenBox> seen;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.push_back({box->icon(), box->windowTitle().toStdString(), box->text().toStdString(),
                    static_cast<int>(box->buttons().size())});
    box->button(QMessageBox::Ok)->click();
  });
  closer.start();
  auto* b = qobject_cast<QPushButton*>(view.control("Command1"));
  if (b) QTest::mouseClick(b, Qt::LeftButton);
  closer.stop();
  return seen;
}

TEST(DesktopMessageBox, ModalBoxWithOneOkButtonInTheWindowStyle) {
  const auto error = pressWithDesktopBoxes(styleForm(MessageIcon::Error));
  ASSERT_EQ(error.size(), 1u);
  EXPECT_EQ(error[0].icon, QMessageBox::Critical);
  EXPECT_EQ(error[0].title, "侧墙厚度不够");
  EXPECT_EQ(error[0].text, "请加大墙厚");
  EXPECT_EQ(error[0].buttons, 1);

  const auto none = pressWithDesktopBoxes(styleForm(MessageIcon::None));
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(none[0].title, "  !  !  !");
  EXPECT_EQ(none[0].text, "警告,请输入一个数");
  EXPECT_EQ(none[0].buttons, 1);
}

const FormDef& leaveForm() {
  static const FormDef def("LeaveTest", "离开",
                           column({
                               row({entry("A", "1", FilterClass::Decimal).onLeave([](Form& f) {
                                      ++leftA;
                                      f.message("警告,请输入一个数", "  !  !  !");
                                    }),
                                    entry("B", "2", FilterClass::Decimal).onLeave([](Form&) { ++leftB; }),
                                    entry("C", "3", FilterClass::Decimal)}),
                           }),
                           MessageIcon::None);
  return def;
}

TEST(FocusLeave, BoxRaisedWhileLeavingDoesNotLeaveAgain) {
  leftA = leftB = 0;
  FormView view(leaveForm());
  RecordingSink log;
  std::function<void()> whileBoxUp;
  struct Hook : MessageSink {
    RecordingSink* log;
    std::function<void()>* during;
    void show(const Form& f, const Message& m) override {
      log->show(f, m);
      if (*during) (*during)();
    }
  } hook;
  hook.log = &log;
  hook.during = &whileBoxUp;
  view.setMessageSink(&hook);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  QWidget* a = view.control("A");
  QWidget* b = view.control("B");
  QWidget* c = view.control("C");
  // While the box is up the focus wanders as a modal box makes it: into the fields
  // and out again. None of that is the user leaving a field.
  whileBoxUp = [&] {
    a->setFocus(Qt::OtherFocusReason);
    b->setFocus(Qt::OtherFocusReason);
    a->setFocus(Qt::OtherFocusReason);
    c->setFocus(Qt::OtherFocusReason);
    b->setFocus(Qt::OtherFocusReason);
  };
  a->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(a, Qt::Key_Return);  // Enter moves on: A is left once
  EXPECT_EQ(leftA, 1);
  EXPECT_EQ(leftB, 0);
  EXPECT_EQ(log.messages.size(), 1u);

  ASSERT_EQ(QApplication::focusWidget(), b);

  // Leaving B by a click elsewhere runs B's handler once.
  whileBoxUp = nullptr;
  c->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(leftB, 1);
  EXPECT_EQ(leftA, 1);
}

// A checked field that, refused, sends the user back to the first field of its frame.
const FormDef& sendBackForm() {
  static const FormDef def("SendBack", "回到首项",
                           column({row({entry("Text1", "200", FilterClass::CheckedInteger),
                                        entry("Text19", "", FilterClass::CheckedInteger).onLeave([](Form& f) {
                                          f.message("警告,请输入一个数", "  !  !  !");
                                          f.focus("Text1");
                                        }),
                                        entry("Text20", "200", FilterClass::CheckedInteger)})}),
                           MessageIcon::None);
  return def;
}

TEST(FocusLeave, HandlerSendsTheFocusBackAndTheFieldClickedIsNotLeft) {
  FormView view(sendBackForm());
  RecordingSink log;
  view.setMessageSink(&log);
  view.show();
  view.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
  view.control("Text19")->setFocus(Qt::OtherFocusReason);
  EXPECT_EQ(view.form().focusIndex(), view.def().indexOf("Text19"));
  QTest::mouseClick(view.control("Text20"), Qt::LeftButton);  // the user clicks the next field
  ASSERT_EQ(log.messages.size(), 1u);
  EXPECT_EQ(log.messages[0].icon, MessageIcon::None);
  EXPECT_EQ(QApplication::focusWidget(), view.control("Text1"));
  EXPECT_EQ(view.form().focusIndex(), view.def().indexOf("Text1"));
  // From the field it was sent back to, the user moves on as usual.
  QTest::mouseClick(view.control("Text20"), Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), view.control("Text20"));
  EXPECT_EQ(log.messages.size(), 1u);
}

}  // namespace
}  // namespace qinglan::shell::testing
