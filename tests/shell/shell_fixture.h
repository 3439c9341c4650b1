// Test fixture for the desktop shell: a main window shown headless, its menu driven by
// control name, the widgets of a calculator found by control name, and every message
// box recorded (with what the window showed at that moment) instead of shown.
//
//   class MyWindowTest : public qinglan::shell::testing::ShellTest {};
//   TEST_F(MyWindowTest, Something) {
//     open("Form8");                                  // the menu command of Form8 ("f7")
//     typeInto("Form8", "Text1", "300");              // real key events through the filter
//     click("Form8", "Command1");                     // a real mouse click
//     EXPECT_EQ(shownText("Form8", "Text13"), "...");
//     ASSERT_EQ(messages().size(), 1u);
//   }
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/form.h"
#include "shell/form_view.h"
#include "shell/main_window.h"

namespace qinglan::shell::testing {

// The text a person reads in a widget: a field's or a sheet's text (sheets with their
// CR LF line ends, as the Form holds them), a label, a button caption, a list's text.
inline std::string ShownText(const QWidget* w) {
  if (!w) return "<no widget>";
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text().toStdString();
  if (auto* s = qobject_cast<const QPlainTextEdit*>(w)) {
    QString t = s->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t.toStdString();
  }
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().toStdString();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text().toStdString();
  if (auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText().toStdString();
  if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->title().toStdString();
  return {};
}

// Records each message box in order, with the text every control of the window showed
// on screen when the box came up.
class MessageLog : public MessageSink {
 public:
  struct Entry {
    Message message;
    std::string window;
    std::map<std::string, std::string> shown;  // control name -> text on screen
  };

  explicit MessageLog(const MainWindow* main) : main_(main) {}

  void show(const Form& form, const Message& m) override {
    Entry e{m, form.def().name, {}};
    if (FormView* v = main_->view(form.def().name))
      for (const ControlDef& c : form.def().controls) e.shown[c.name] = ShownText(v->control(c.name));
    entries.push_back(std::move(e));
    if (onMessage) onMessage(entries.back());
  }

  size_t size() const { return entries.size(); }
  const Entry& operator[](size_t i) const { return entries.at(i); }
  void clear() { entries.clear(); }

  std::vector<Entry> entries;
  std::function<void(const Entry&)> onMessage;  // runs while the "box" is up

 private:
  const MainWindow* main_;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = std::make_unique<MainWindow>();
    log_ = std::make_unique<MessageLog>(main_.get());
    main_->setMessageSink(log_.get());
    main_->show();
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
  }

  void TearDown() override {
    main_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  MainWindow& main() { return *main_; }
  MessageLog& messages() { return *log_; }

  // Triggers the menu command with this control name ("f7", or "f2" for a top-level
  // command), as a click on the menu would.
  void menu(const std::string& control) {
    QAction* a = main_->command(control);
    ASSERT_NE(a, nullptr) << "no menu command " << control;
    a->trigger();
    QCoreApplication::processEvents();
  }

  // Opens a calculator through its menu command and returns its view.
  FormView* open(const std::string& window) {
    const CatalogueEntry* e = FindCatalogueEntry(window);
    EXPECT_NE(e, nullptr) << "no window " << window;
    if (!e) return nullptr;
    menu(e->commandControl);
    return main_->view(window);
  }

  // The widget of a control of an open calculator (objectName = control name).
  template <class W = QWidget>
  W* widget(const std::string& window, const std::string& control) {
    FormView* v = main_->view(window);
    if (!v) return nullptr;
    return qobject_cast<W*>(v->control(control));
  }

  std::string shownText(const std::string& window, const std::string& control) {
    return ShownText(widget(window, control));
  }

  // The calculator windows that a user can see, by window name.
  std::vector<std::string> visibleCalculators() const {
    std::vector<std::string> out;
    for (QMdiSubWindow* s : main_->area()->subWindowList())
      if (s->isVisible()) out.push_back(s->objectName().toStdString());
    return out;
  }

  // Focuses the field, selects its whole text and types `keys` as key events, so the
  // typed text replaces the old one (Backspace and the like with QTest::keyClick).
  void typeInto(const std::string& window, const std::string& control, const QString& keys) {
    QWidget* w = widget(window, control);
    ASSERT_NE(w, nullptr) << window << " has no widget " << control;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    QTest::keyClicks(w, keys);
  }

  // A real left click in the middle of a button, option or check box.
  void click(const std::string& window, const std::string& control) {
    QWidget* w = widget(window, control);
    ASSERT_NE(w, nullptr) << window << " has no widget " << control;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
  }

  // Closes a calculator with its close box and lets the deferred deletion happen.
  void closeWindow(const std::string& window) {
    QMdiSubWindow* s = main_->subWindow(window);
    ASSERT_NE(s, nullptr) << window << " is not open";
    s->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

 private:
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<MessageLog> log_;
};

}  // namespace qinglan::shell::testing
