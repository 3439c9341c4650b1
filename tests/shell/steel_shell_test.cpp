// The profiled-deck window on real widgets: the catalogue pictures share one place and
// the chosen profile's sketch comes to the front; the beam tool shows the fields of the
// chosen load.
#include <QComboBox>
#include <QWidget>

#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

using SteelShellTest = ShellTest;

// The catalogue picture drawn over the others: the last of the stacked siblings.
std::string TopPicture(QWidget* anyPicture, FormView* view) {
  const QObjectList& siblings = anyPicture->parentWidget()->children();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
    for (int i = 1; i <= 27; ++i) {
      const std::string name = "Picture" + std::to_string(i);
      if (*it == view->control(name)) return name;
    }
  }
  return {};
}

void Choose(QComboBox* box, const QString& item) {
  const int i = box->findText(item);
  ASSERT_GE(i, 0) << item.toStdString();
  box->setCurrentIndex(i);
  Q_EMIT box->activated(i);
}

TEST_F(SteelShellTest, ChosenDeckProfileComesToTheFront) {
  FormView* view = open("Form23");
  ASSERT_NE(view, nullptr);
  QWidget* pic = widget("Form23", "Picture1");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(TopPicture(pic, view), "Picture3");  // the profile shown first
  auto* profile = widget<QComboBox>("Form23", "Combo1");
  ASSERT_NE(profile, nullptr);
  Choose(profile, QStringLiteral("YX 51-250-750"));
  EXPECT_EQ(TopPicture(pic, view), "Picture16");
  EXPECT_EQ(shownText("Form23", "Text18"), "51");
  Choose(profile, QStringLiteral("YX 173-300-300"));
  EXPECT_EQ(TopPicture(pic, view), "Picture27");
  Choose(widget<QComboBox>("Form23", "Combo2"), QStringLiteral("0.8"));
  EXPECT_EQ(shownText("Form23", "Text15"), "560.52");
  EXPECT_EQ(shownText("Form23", "Text16"), "57.9");
}

TEST_F(SteelShellTest, BeamToolShowsTheFieldsOfTheChosenLoad) {
  ASSERT_NE(open("Form22"), nullptr);
  EXPECT_TRUE(widget("Form22", "Text42")->isVisible());
  EXPECT_FALSE(widget("Form22", "Text44")->isVisible());
  Choose(widget<QComboBox>("Form22", "Combo3"), QStringLiteral("集中荷载"));
  EXPECT_FALSE(widget("Form22", "Text42")->isVisible());
  EXPECT_TRUE(widget("Form22", "Text44")->isVisible());
  EXPECT_TRUE(widget("Form22", "Text43")->isVisible());
  EXPECT_TRUE(widget("Form22", "Label43")->isVisible());
  EXPECT_FALSE(widget("Form22", "Label42b")->isVisible());  // the unit goes with its field
  EXPECT_TRUE(widget("Form22", "Label44b")->isVisible());
}

}  // namespace
}  // namespace qinglan::shell::testing
