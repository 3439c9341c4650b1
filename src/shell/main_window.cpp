#include "shell/main_window.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>

#include "core/catalogue.h"
#include "core/chart.h"
#include "shell/artwork.h"
#include "shell/chart_window.h"
#include "shell/form_view.h"
#include "shell/saved_inputs_qt.h"

namespace qinglan::shell {

const char* const kMainCaption = "青岚工具箱.第五版2009.7";

SkylineArea::SkylineArea(QWidget* parent) : QMdiArea(parent) {
  setBackground(Qt::black);
  // Only the window chosen from the menu is maximised; activating a window (as the area
  // does when another one closes) must not maximise or re-show the hidden ones.
  setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
}

void SkylineArea::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  p.fillRect(viewport()->rect(), Qt::black);
  p.drawPixmap(0, 0, SkylinePicture());
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), area_(new SkylineArea(this)), shelf_(new QWidget(this)) {
  shelf_->setObjectName(QStringLiteral("shelf"));
  shelf_->hide();
  setWindowTitle(QString::fromUtf8(kMainCaption));
  setWindowIcon(ProgramIcon());
  setCentralWidget(area_);
  buildMenu();
  AttachSavedInputs(*this);  // Ctrl+S, Ctrl+O, dropped files, the windows' context menu
  resize(777, 636);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenu() {
  QMenu* menu = nullptr;
  std::string top;
  for (const CatalogueEntry& e : Catalogue()) {
    const std::string window = e.window;
    QAction* a = nullptr;
    if (!e.commandCaption) {
      // A top-level entry that is a command itself.
      a = menuBar()->addAction(QString::fromUtf8(e.topCaption));
      menu = nullptr;
      top.clear();
    } else {
      if (!menu || top != e.topControl) {
        menu = menuBar()->addMenu(QString::fromUtf8(e.topCaption));
        menu->setObjectName(QString::fromUtf8(e.topControl));
        top = e.topControl;
      }
      a = menu->addAction(QString::fromUtf8(e.commandCaption));
    }
    a->setObjectName(QString::fromUtf8(e.commandControl));
    connect(a, &QAction::triggered, this, [this, window] { open(window); });
  }
}

FormView* MainWindow::open(const std::string& window) {
  if (!FindCatalogueEntry(window)) return nullptr;
  QPointer<QMdiSubWindow>& sub = windows_[window];
  // The others leave first, so that the field that had the focus is hidden before the
  // focus moves: choosing a menu entry is not leaving that field (its check runs when
  // the user comes back and leaves it).
  for (auto& [name, other] : windows_)
    if (other && other != sub) shelve(other);
  const bool created = !sub;
  if (created) {
    // Created on first use (and afresh after its close box destroyed it), with the
    // defaults of its declaration; a window not built yet is empty but for its caption.
    const FormDef& def = FindForm(window);
    auto* view = new FormView(def);
    view->setMessageSink(sink_);
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("scroll_") + QString::fromStdString(window));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(view);
    sub = new QMdiSubWindow;
    sub->setObjectName(QString::fromStdString(window));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWidget(scroll);
    sub->setWindowTitle(QString::fromStdString(def.caption));
    sub->setWindowIcon(ProgramIcon());
    // Closing takes the close box: no key closes a calculator with its entries by
    // accident (the system menu's Ctrl+W / Ctrl+F4 and the like).
    if (QMenu* system = sub->systemMenu())
      for (QAction* a : system->actions()) a->setShortcuts({});
    area_->addSubWindow(sub);
    // Restored from maximised, the window takes most of the area, not a sliver.
    sub->resize(area_->viewport()->size().boundedTo(sub->sizeHint()).expandedTo(QSize(480, 360)));
    views_[window] = view;
    connect(view, &FormView::chartRequested, this, [this](const QString& chart) { openChart(chart.toStdString()); });
  } else if (sub->mdiArea() != area_) {
    area_->addSubWindow(sub);
  }
  sub->showMaximized();
  // A calculator kept aside while the main window changed size comes back still
  // maximised to the old size, which the area would keep: it is maximised afresh to the
  // area's present size (a small area then scrolls the calculator, not cut it off).
  if (!created && sub->size() != area_->viewport()->size()) {
    sub->showNormal();
    sub->showMaximized();
  }
  area_->setActiveSubWindow(sub);
  shown_ = window;
  // Typing goes on where it left off; a new window starts in its first field.
  if (created)
    views_[window]->focusFirst();
  else
    views_[window]->restoreFocus();
  return views_[window];
}

void MainWindow::shelve(QMdiSubWindow* sub) {
  if (sub->mdiArea() != area_) return;
  const Qt::WindowFlags flags = sub->windowFlags();  // a child window's frame, kept for its return
  // Hiding moves the focus on inside the window; the control the user was in is noted first.
  if (FormView* v = view(sub->objectName().toStdString())) v->keepFocus();
  sub->hide();
  area_->removeSubWindow(sub);
  sub->setParent(shelf_, flags);
}

std::string MainWindow::shown() const {
  auto it = windows_.find(shown_);
  return it != windows_.end() && it->second && it->second->mdiArea() == area_ ? shown_ : std::string();
}

FormView* MainWindow::view(const std::string& window) const {
  auto it = views_.find(window);
  return it == views_.end() ? nullptr : it->second.data();
}

QMdiSubWindow* MainWindow::subWindow(const std::string& window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.data();
}

ChartWindow* MainWindow::openChart(const std::string& chart) {
  if (!IsChart(chart)) return nullptr;
  QPointer<ChartWindow>& w = charts_[chart];
  // A tool window of the main window: it stays in front of it, has no task-bar entry,
  // and closes (and is destroyed) only by its own close box.
  if (!w) w = new ChartWindow(FindChart(chart), this);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

ChartWindow* MainWindow::chartWindow(const std::string& chart) const {
  auto it = charts_.find(chart);
  return it == charts_.end() ? nullptr : it->second.data();
}

QAction* MainWindow::command(const std::string& control) const {
  return findChild<QAction*>(QString::fromStdString(control));
}

void MainWindow::setMessageSink(MessageSink* sink) {
  sink_ = sink;
  for (auto& [name, view] : views_)
    if (view) view->setMessageSink(sink);
}

}  // namespace qinglan::shell
