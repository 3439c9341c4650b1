#include "shell/saved_inputs_qt.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include "core/saved_inputs.h"
#include "shell/form_view.h"
#include "shell/main_window.h"

namespace qinglan::shell {

const char* const kSaveInputsActionName = "saveInputs";
const char* const kOpenInputsActionName = "openInputs";

namespace {

const QString kSuffix = QStringLiteral(".qinglan.json");
const QString kFilter = QStringLiteral("青岚输入 (*.qinglan.json);;所有文件 (*)");

QString& LastDirectory() {
  static QString dir = QDir::homePath();
  return dir;
}

InputsPathChooser& SaveChooser() {
  static InputsPathChooser c = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("保存输入"), suggested, kFilter);
  };
  return c;
}

InputsPathChooser& OpenChooser() {
  static InputsPathChooser c = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getOpenFileName(parent, QStringLiteral("打开输入"), suggested, kFilter);
  };
  return c;
}

InputsReporter& Reporter() {
  static InputsReporter r = [](QWidget* parent, const Message& m) {
    QMessageBox::critical(parent, QString::fromStdString(m.title), QString::fromStdString(m.text));
  };
  return r;
}

void report(QWidget* parent, const std::string& text, const char* title) {
  Reporter()(parent, Message{text, title, MessageIcon::Error});
}

std::string native(const QString& path) { return QDir::toNativeSeparators(path).toStdString(); }

// What a refused file is, in the words of the message box.
const char* reason(InputsFault f) {
  switch (f) {
    case InputsFault::TooLarge: return "文件大于 1 MiB，不是保存的输入。";
    case InputsFault::Unreadable: return "无法读取文件。";
    case InputsFault::NotJson: return "文件不是 JSON 文本，不是保存的输入。";
    case InputsFault::NotInputs: return "文件不是保存的输入：应为一个对象 {\"window\": 窗口, \"actions\": [输入, …]}。";
    case InputsFault::UnknownWindow: return "文件所指的计算窗口不存在。";
    case InputsFault::UnknownControl: return "文件所指的控件在该窗口中不存在。";
    case InputsFault::BadAction: return "文件中有该窗口无法执行的输入。";
    case InputsFault::Unwritable: return "无法写入文件。";
  }
  return "";
}

// The calculator window in front, if any.
FormView* frontView(MainWindow& w) {
  QMdiSubWindow* sub = w.area()->currentSubWindow();
  if (!sub || sub->isHidden()) return nullptr;
  return sub->findChild<FormView*>();
}

void saveAsked(MainWindow& w, FormView& view) {
  const QString suggested = LastDirectory() + QLatin1Char('/') + QString::fromStdString(view.def().caption) + kSuffix;
  QString path = SaveChooser()(&w, suggested);
  if (path.isEmpty()) return;
  if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) {
    if (path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive)) path.chop(5);
    path += kSuffix;
  }
  SaveInputs(w, view, path);
}

void openAsked(MainWindow& w) {
  const QString path = OpenChooser()(&w, LastDirectory());
  if (!path.isEmpty()) OpenInputs(w, path);
}

QAction* newAction(QObject* parent, const char* name, const QString& text, const QKeySequence& keys) {
  auto* a = new QAction(text, parent);
  a->setObjectName(QString::fromLatin1(name));
  a->setShortcut(keys);
  return a;
}

// Files dropped anywhere on the main window are opened as saved inputs.
class DropOpener : public QObject {
 public:
  explicit DropOpener(MainWindow& w) : QObject(&w), w_(w) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != &w_) return false;
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
      auto* d = static_cast<QDropEvent*>(e);
      if (localFiles(d->mimeData()).isEmpty()) return false;
      d->acceptProposedAction();
      return true;
    }
    if (e->type() == QEvent::Drop) {
      auto* d = static_cast<QDropEvent*>(e);
      const QStringList files = localFiles(d->mimeData());
      if (files.isEmpty()) return false;
      d->acceptProposedAction();
      for (const QString& f : files) OpenInputs(w_, f);
      return true;
    }
    return false;
  }

 private:
  static QStringList localFiles(const QMimeData* m) {
    QStringList out;
    if (!m || !m->hasUrls()) return out;
    for (const QUrl& u : m->urls())
      if (u.isLocalFile()) out << u.toLocalFile();
    return out;
  }
  MainWindow& w_;
};

}  // namespace

void AddInputsMenu(MainWindow& w, FormView& view) {
  if (view.property("qinglanInputsMenu").toBool()) return;
  view.setProperty("qinglanInputsMenu", true);
  view.setContextMenuPolicy(Qt::CustomContextMenu);
  const QPointer<MainWindow> main(&w);
  const QPointer<FormView> target(&view);
  QObject::connect(&view, &QWidget::customContextMenuRequested, &view, [main, target](const QPoint& pos) {
    if (!main || !target) return;
    QMenu menu(target);
    // The keys are shown; the main window's own actions answer them.
    QAction* save = newAction(&menu, kSaveInputsActionName, QStringLiteral("保存输入…"), QKeySequence::Save);
    QAction* open = newAction(&menu, kOpenInputsActionName, QStringLiteral("打开输入…"), QKeySequence::Open);
    for (QAction* a : {save, open}) a->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(save, &QAction::triggered, target, [main, target] {
      if (main && target) saveAsked(*main, *target);
    });
    QObject::connect(open, &QAction::triggered, main, [main] {
      if (main) openAsked(*main);
    });
    menu.addAction(save);
    menu.addAction(open);
    menu.exec(target->mapToGlobal(pos));
  });
}

void AttachSavedInputs(MainWindow& w) {
  QAction* save = newAction(&w, kSaveInputsActionName, QStringLiteral("保存输入…"), QKeySequence::Save);
  QAction* open = newAction(&w, kOpenInputsActionName, QStringLiteral("打开输入…"), QKeySequence::Open);
  for (QAction* a : {save, open}) {
    a->setShortcutContext(Qt::WindowShortcut);
    w.addAction(a);  // shortcuts only: the menu bar keeps its entries
  }
  QObject::connect(save, &QAction::triggered, &w, [&w] {
    if (FormView* v = frontView(w)) saveAsked(w, *v);
  });
  QObject::connect(open, &QAction::triggered, &w, [&w] { openAsked(w); });
  // Each calculator window gets the context menu when it first comes to the front.
  QObject::connect(w.area(), &QMdiArea::subWindowActivated, &w, [&w](QMdiSubWindow* sub) {
    if (sub)
      if (auto* v = sub->findChild<FormView*>()) AddInputsMenu(w, *v);
  });
  w.setAcceptDrops(true);
  w.installEventFilter(new DropOpener(w));
}

bool SaveInputs(MainWindow& w, FormView& view, const QString& path) {
  try {
    WriteInputsFile(QFile::encodeName(path).toStdString(), CaptureInputs(view.form()));
  } catch (const InputsError& e) {
    report(&w, "无法保存输入到 " + native(path) + "：\n" + reason(e.fault) + "\n（" + e.what() + "）", "保存输入");
    return false;
  }
  LastDirectory() = QFileInfo(path).absolutePath();
  return true;
}

FormView* OpenInputs(MainWindow& w, const QString& path) {
  SavedInputs in;
  try {
    // Every check is made before any window is touched.
    in = ReadInputsFile(QFile::encodeName(path).toStdString());
  } catch (const InputsError& e) {
    report(&w, "无法打开 " + native(path) + "：\n" + reason(e.fault) + "\n（" + e.what() + "）", "打开输入");
    return nullptr;
  }
  LastDirectory() = QFileInfo(path).absolutePath();
  FormView* view = w.open(in.window);
  if (!view) return nullptr;
  AddInputsMenu(w, *view);
  Form& f = view->form();
  f = Form(f.def(), f.sink());  // the window's defaults
  view->syncFromForm();
  RunInputs(f, in.actions);  // message boxes of the compute come up as they do for a click
  view->syncFromForm();
  return view;
}

void OpenInputsFromArguments(MainWindow& w, const QStringList& files) {
  for (const QString& f : files) OpenInputs(w, f);
}

InputsPathChooser SetSaveInputsChooser(InputsPathChooser chooser) {
  InputsPathChooser old = SaveChooser();
  if (chooser) SaveChooser() = std::move(chooser);
  return old;
}

InputsPathChooser SetOpenInputsChooser(InputsPathChooser chooser) {
  InputsPathChooser old = OpenChooser();
  if (chooser) OpenChooser() = std::move(chooser);
  return old;
}

InputsReporter SetInputsReporter(InputsReporter reporter) {
  InputsReporter old = Reporter();
  if (reporter) Reporter() = std::move(reporter);
  return old;
}

}  // namespace qinglan::shell
