// The Form is the one state: clicks, choices and typing go into it and its handlers,
// and after each handler the widgets show it again (checks, enabled, visible, texts,
// colours, font, which picture is on top).
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include "core/form.h"
#include "shell/form_view.h"
#include "shell/picture_box.h"

namespace qinglan::shell {
namespace {

int waterClicks = 0, gradeChoices = 0;

const FormDef& bindForm() {
  auto sketch = std::make_shared<Drawing>(100, 100);
  sketch->fillRect(0, 0, 100, 100, Color{200, 0, 0});
  auto other = std::make_shared<Drawing>(100, 100);
  other->fillRect(0, 0, 100, 100, Color{0, 0, 200});
  static const FormDef def(
      "BindTest", "绑定",
      column({
          row({frame("Frame1", "设防水位",
                     {option("Option1", "低于顶板", true, [](Form&) { ++waterClicks; }),
                      option("Option2", "高于顶板", false, [](Form&) { ++waterClicks; })}),
               frame("Frame2", "抗震等级", {option("Option3", "一级", true), option("Option4", "二级")})}),
          check("Check1", "人防", false,
                [](Form& f) {
                  f.setEnabled("Text2", f.checked("Check1"));
                  f.setVisible("Label1", f.checked("Check1"));
                }),
          row({entry("Text1", "1", FilterClass::Decimal), "等效荷载为", entry("Text2", "55").disabled(),
               label("Label1", "kN/m\uE010").hidden()}),
          row({combo("Combo1", {"C20", "C25", "C30"}, "C30", true,
                     [](Form& f) {
                       ++gradeChoices;
                       f.setText("Label2", "混凝土" + f.text("Combo1"));
                     }),
               combo("Combo2", {"2层", "3层"}, "2层", false), label("Label2", "")}),
          button("Command1", "计  算",
                 [](Form& f) {
                   f.setFg("Text1", Color{255, 0, 0});
                   f.setBg("Text1", Color{255, 255, 0});
                   f["Label2"].fontPt = 14;
                   f["Label2"].bold = true;
                   f.bringToFront("Picture1");
                 }),
          stack({picture("Picture1", sketch).size(100, 100), picture("Picture2", other).size(100, 100)}),
      }));
  return def;
}

struct Bound : ::testing::Test {
  void SetUp() override {
    waterClicks = gradeChoices = 0;
    view = std::make_unique<FormView>(bindForm());
    view->setMessageSink(&log);
    view->show();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
  }
  template <class W>
  W* get(const char* name) {
    W* w = qobject_cast<W*>(view->control(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  Form& form() { return view->form(); }
  RecordingSink log;
  std::unique_ptr<FormView> view;
};

TEST_F(Bound, OptionButtonsGroupByFrameAndRunTheirHandler) {
  QTest::mouseClick(get<QRadioButton>("Option2"), Qt::LeftButton);
  EXPECT_EQ(waterClicks, 1);
  EXPECT_TRUE(form().checked("Option2"));
  EXPECT_FALSE(form().checked("Option1"));
  EXPECT_FALSE(get<QRadioButton>("Option1")->isChecked());
  EXPECT_TRUE(get<QRadioButton>("Option3")->isChecked()) << "another frame, another group";
  // The Form clears an option of a group: the widget follows, though the group is exclusive.
  form().setChecked("Option2", false);
  view->syncFromForm();
  EXPECT_FALSE(get<QRadioButton>("Option2")->isChecked());
  EXPECT_FALSE(get<QRadioButton>("Option1")->isChecked());
}

TEST_F(Bound, CheckBoxHandlerEnablesAndShowsOtherControls) {
  EXPECT_FALSE(get<QLineEdit>("Text2")->isEnabled());
  EXPECT_FALSE(get<QLabel>("Label1")->isVisible());
  QTest::mouseClick(get<QCheckBox>("Check1"), Qt::LeftButton);
  EXPECT_TRUE(form().checked("Check1"));
  EXPECT_TRUE(get<QLineEdit>("Text2")->isEnabled());
  EXPECT_TRUE(get<QLabel>("Label1")->isVisible());
  QTest::mouseClick(get<QCheckBox>("Check1"), Qt::LeftButton);
  EXPECT_FALSE(form().checked("Check1"));
  EXPECT_FALSE(get<QCheckBox>("Check1")->isChecked());
  EXPECT_FALSE(get<QLineEdit>("Text2")->isEnabled());
  EXPECT_FALSE(get<QLabel>("Label1")->isVisible());
}

TEST_F(Bound, ChoosingAListItemRunsItsHandlerAlsoForTheItemShown) {
  auto* grade = get<QComboBox>("Combo1");
  EXPECT_FALSE(grade->isEditable());
  EXPECT_EQ(grade->currentText(), QStringLiteral("C30"));
  grade->setFocus();
  QTest::keyClick(grade, Qt::Key_Up);  // a keyboard choice of C25
  EXPECT_EQ(form().text("Combo1"), "C25");
  EXPECT_EQ(gradeChoices, 1);
  EXPECT_EQ(get<QLabel>("Label2")->text(), QStringLiteral("混凝土C25"));
  Q_EMIT grade->activated(grade->currentIndex());  // the user picks the item already shown
  EXPECT_EQ(gradeChoices, 2);

  auto* storeys = get<QComboBox>("Combo2");
  EXPECT_TRUE(storeys->isEditable());
  storeys->lineEdit()->selectAll();
  QTest::keyClicks(storeys->lineEdit(), "4");
  EXPECT_EQ(form().text("Combo2"), "4");
  EXPECT_EQ(storeys->count(), 2) << "a typed text is not added to the list";
}

TEST_F(Bound, HandlerColoursFontAndPictureOrderReachTheWidgets) {
  auto* field = get<QLineEdit>("Text1");
  field->setFocus();
  field->setText(QStringLiteral("12345"));
  field->setCursorPosition(2);
  auto top = [&]() {
    QWidget* host = view->control("Picture1")->parentWidget();
    return host->childAt(host->rect().center());
  };
  EXPECT_EQ(top(), view->control("Picture2")) << "the later picture lies on top at first";

  QTest::mouseClick(get<QAbstractButton>("Command1"), Qt::LeftButton);
  EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(field->palette().color(QPalette::Active, QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(field->cursorPosition(), 2) << "a text that did not change is not set again";
  auto* verdict = get<QLabel>("Label2");
  EXPECT_EQ(verdict->font().pointSize(), 14);
  EXPECT_TRUE(verdict->font().bold());
  EXPECT_EQ(top(), view->control("Picture1")) << "brought to the front";
  EXPECT_TRUE(log.messages.empty());
}

}  // namespace
}  // namespace qinglan::shell
