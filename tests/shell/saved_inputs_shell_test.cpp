// Saved inputs in the desktop program: Ctrl+S / Ctrl+O, the two entries of every
// calculator window's context menu, drops on the main window, `qinglan FILE`, refusals
// that leave the windows as they were, and the save -> open round trip of every built
// window on real widgets.
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <sstream>

#include "core/saved_inputs.h"
#include "shell/saved_inputs_qt.h"
#include "shell_fixture.h"

namespace qinglan::shell::testing {
namespace {

// Every control's text and check, in the Form and on screen.
std::string WindowState(FormView* v) {
  std::ostringstream o;
  for (int i = 0; i < v->form().size(); ++i) {
    const ControlDef& c = v->def().controls[static_cast<size_t>(i)];
    const ControlState& s = v->form().at(i);
    o << c.name << "=" << s.text << (s.checked ? " [x]" : "") << " | " << ShownText(v->control(c.name)) << "\n";
  }
  return o.str();
}

std::string ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
  return f.readAll().toStdString();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class SavedInputsShellTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    oldSave_ = SetSaveInputsChooser([this](QWidget*, const QString& suggested) {
      suggested_ = suggested;
      return savePath_;
    });
    oldOpen_ = SetOpenInputsChooser([this](QWidget*, const QString&) { return openPath_; });
    oldReport_ = SetInputsReporter([this](QWidget*, const Message& m) { refusals_.push_back(m); });
  }
  void TearDown() override {
    SetSaveInputsChooser(oldSave_);
    SetOpenInputsChooser(oldOpen_);
    SetInputsReporter(oldReport_);
    ShellTest::TearDown();
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  void keys(int key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget*>(&main()), static_cast<Qt::Key>(key), Qt::ControlModifier);
    QCoreApplication::processEvents();
  }

  QTemporaryDir dir_;
  QString savePath_, openPath_, suggested_;
  std::vector<Message> refusals_;
  InputsPathChooser oldSave_, oldOpen_;
  InputsReporter oldReport_;
};

TEST_F(SavedInputsShellTest, CtrlSSavesTheInputsAndCtrlOBringsTheWindowBack) {
  FormView* v = open("Form8");
  ASSERT_NE(v, nullptr);
  typeInto("Form8", "Text1", "300");
  typeInto("Form8", "Text11", "100");
  click("Form8", "Command1");
  messages().clear();
  const std::string before = WindowState(v);
  savePath_ = path("独立基础");  // the suffix is added
  keys(Qt::Key_S);
  EXPECT_TRUE(suggested_.endsWith(QStringLiteral("/地基计算.qinglan.json"))) << suggested_.toStdString();
  const QString saved = path("独立基础.qinglan.json");
  EXPECT_EQ(ReadAll(saved), "{\"window\":\"Form8\",\"actions\":[\"Text1=300\",\"Text11=100\"]}\n");

  typeInto("Form8", "Text1", "260");
  click("Form8", "Command1");
  ASSERT_NE(WindowState(v), before);
  messages().clear();
  openPath_ = saved;
  keys(Qt::Key_O);
  EXPECT_TRUE(refusals_.empty());
  EXPECT_EQ(WindowState(v), before);
  EXPECT_EQ(shownText("Form8", "Text1"), "300");
  EXPECT_EQ(shownText("Form8", "Text13"), "151.00");
  // The compute on opening shows its message boxes as a click does (f1 = 100 fails).
  ASSERT_EQ(messages().size(), 2u);
  EXPECT_EQ(messages()[0].message.title, "基础尺寸不够");
  // The saved line, run headless as qinglan-cli batch runs it, gives the same window.
  const SavedInputs in = ParseInputs(ReadAll(saved));
  Form headless(FindForm(in.window));
  RunInputs(headless, in.actions);
  for (int i = 0; i < headless.size(); ++i) EXPECT_EQ(headless.at(i).text, v->form().at(i).text) << i;
}

TEST_F(SavedInputsShellTest, EveryWindowHasTheTwoContextEntriesAndTheMenuBarKeepsItsThirteen) {
  EXPECT_EQ(main().menuBar()->actions().size(), 13);
  for (const auto& e : Catalogue()) {
    SCOPED_TRACE(e.window);
    FormView* v = open(e.window);
    ASSERT_NE(v, nullptr);
    std::vector<std::string> names, texts;
    const bool up = [&] {
      bool seen = false;
      QTimer timer;
      timer.setInterval(10);
      QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m || seen) return;
        seen = true;
        for (const QAction* a : m->actions()) {
          names.push_back(a->objectName().toStdString());
          texts.push_back(a->text().toStdString() + " " + a->shortcut().toString().toStdString());
        }
        m->close();
      });
      timer.start();
      // A right click on the window's own surface.
      const QPoint at(2, 2);
      QContextMenuEvent ev(QContextMenuEvent::Mouse, at, v->mapToGlobal(at));
      QApplication::sendEvent(v, &ev);
      timer.stop();
      return seen;
    }();
    ASSERT_TRUE(up);
    EXPECT_EQ(names, (std::vector<std::string>{kSaveInputsActionName, kOpenInputsActionName}));
    EXPECT_EQ(texts, (std::vector<std::string>{"保存输入… Ctrl+S", "打开输入… Ctrl+O"}));
  }
  EXPECT_EQ(main().menuBar()->actions().size(), 13);
}

TEST_F(SavedInputsShellTest, RefusedFilesSayWhyAndLeaveTheWindowsAlone) {
  FormView* v = open("Form8");
  typeInto("Form8", "Text1", "280");
  click("Form8", "Command1");
  const std::string before = WindowState(v);
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"garbage", QByteArray("\x00\x01not json at all", 17), "不是 JSON"},
      {"array", "[1,2,3]", "不是保存的输入"},
      {"unknown window", "{\"window\":\"Form99\",\"actions\":[]}", "计算窗口不存在"},
      {"unknown control", "{\"window\":\"Form1\",\"actions\":[\"Text1=1\",\"Text999=2\"]}", "控件在该窗口中不存在"},
      {"too large", QByteArray("{\"window\":\"Form1\",\"actions\":[\"Text1=") + QByteArray(1 << 20, '1') + "\"]}",
       "大于 1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    refusals_.clear();
    const QString p = path(QString::fromUtf8(c.name) + ".qinglan.json");
    WriteAll(p, c.bytes);
    openPath_ = p;
    keys(Qt::Key_O);
    ASSERT_EQ(refusals_.size(), 1u);
    EXPECT_EQ(refusals_[0].title, "打开输入");
    EXPECT_NE(refusals_[0].text.find(c.reason), std::string::npos) << refusals_[0].text;
    EXPECT_NE(refusals_[0].text.find(QDir::toNativeSeparators(p).toStdString()), std::string::npos);
    EXPECT_EQ(WindowState(v), before);
    EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form8"});
    EXPECT_EQ(main().view("Form1"), nullptr);  // the window named in the file was not opened
  }
}

TEST_F(SavedInputsShellTest, AFailedSaveSaysSoAndKeepsTheEarlierFile) {
  open("Form8");
  typeInto("Form8", "Text1", "310");
  const QString p = path("a.qinglan.json");
  WriteAll(p, "{\"window\":\"Form8\",\"actions\":[\"Text1=200\"]}\n");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("blocked.qinglan.json")));
  savePath_ = path("blocked.qinglan.json");
  keys(Qt::Key_S);
  ASSERT_EQ(refusals_.size(), 1u);
  EXPECT_EQ(refusals_[0].title, "保存输入");
  EXPECT_NE(refusals_[0].text.find("无法写入文件"), std::string::npos) << refusals_[0].text;
  EXPECT_EQ(ReadAll(p), "{\"window\":\"Form8\",\"actions\":[\"Text1=200\"]}\n");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files).size(), 1);  // no temporary file left
}

TEST_F(SavedInputsShellTest, DroppedFilesAndCommandLineArgumentsOpen) {
  const QString a = path("a.qinglan.json"), b = path("b.qinglan.json");
  WriteAll(a, "{\"window\":\"Form8\",\"actions\":[\"Text1=320\"]}\n");
  WriteAll(b, "{\"window\":\"Form1\",\"actions\":[]}\n");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a)});
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&main(), &drop);
  ASSERT_NE(main().view("Form8"), nullptr);
  EXPECT_EQ(shownText("Form8", "Text1"), "320");
  EXPECT_EQ(shownText("Form8", "Text13"), "151.00");
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form8"});

  OpenInputsFromArguments(main(), {b});
  EXPECT_EQ(visibleCalculators(), std::vector<std::string>{"Form1"});
  EXPECT_TRUE(refusals_.empty());
}

TEST_F(SavedInputsShellTest, SaveAndOpenGiveEveryBuiltWindowBack) {
  int n = 0;
  for (const auto& e : Catalogue()) {
    if (!IsBuilt(e.window)) continue;
    SCOPED_TRACE(e.window);
    FormView* v = open(e.window);
    ASSERT_NE(v, nullptr);
    // Every field changed, as typed, then the compute.
    const FormDef& def = v->def();
    size_t changed = 0;
    for (const ControlDef& c : def.controls) {
      if (c.kind != ControlKind::Entry || c.result || c.readOnly || !v->form()[c.name].visible ||
          !v->form()[c.name].enabled)
        continue;
      auto* field = widget<QLineEdit>(e.window, c.name);
      if (!field || !field->isEnabled() || field->isReadOnly()) continue;
      field->setText(field->text() + QStringLiteral("1"));
      ++changed;
    }
    if (!def.computeButton.empty()) click(e.window, def.computeButton);
    const std::string before = WindowState(v);
    const QString p = path(QString::fromUtf8(e.window) + ".qinglan.json");
    ASSERT_TRUE(SaveInputs(main(), *v, p));
    EXPECT_GE(ParseInputs(ReadAll(p)).actions.size(), changed);
    open(e.window == std::string("Form8") ? "Form1" : "Form8");  // another window in front
    ASSERT_EQ(OpenInputs(main(), p), v);
    EXPECT_EQ(WindowState(v), before);
    EXPECT_EQ(visibleCalculators(), std::vector<std::string>{e.window});
    ++n;
  }
  EXPECT_GE(n, 20);
  EXPECT_TRUE(refusals_.empty()) << refusals_[0].text;
}

}  // namespace
}  // namespace qinglan::shell::testing
