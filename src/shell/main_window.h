// The main window: the menu bar is the catalogue of calculators; the client area is a
// multiple-document area, black with the skyline picture at its top left, in which one
// calculator window at a time is shown maximised.
#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>

#include <map>
#include <string>

#include "core/form.h"

class QAction;
class QMdiSubWindow;

namespace qinglan::shell {

class ChartWindow;
class FormView;

extern const char* const kMainCaption;  // "青岚工具箱.第五版2009.7"

// Paints black with the skyline once at the top left, unscaled (a background brush
// would tile it).
class SkylineArea : public QMdiArea {
  Q_OBJECT
 public:
  explicit SkylineArea(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  // What a menu command does: creates the window on first use, shows it maximised and
  // active, and hides every other calculator window (a hidden one keeps its state).
  // The focus goes back to the control that had it (a new window: its first field).
  // Returns its view, or nullptr for a name outside the catalogue.
  FormView* open(const std::string& window);

  // The calculator chosen last through the menu while it is still open (shown,
  // minimised or restored inside the area), or an empty name.
  std::string shown() const;

  // The calculator's view and sub-window; nullptr while it is not created (or after it
  // was closed with its close box).
  FormView* view(const std::string& window) const;
  QMdiSubWindow* subWindow(const std::string& window) const;
  SkylineArea* area() const { return area_; }

  // The menu command of a catalogue control name ("f7", "f2" ...), or nullptr.
  QAction* command(const std::string& control) const;

  // What a chart button does: shows the reference chart window of that name, modeless
  // and in front of the main window; one instance each, brought to the front when it is
  // already open. Returns nullptr for a name that is no chart.
  ChartWindow* openChart(const std::string& chart);
  // The chart window while it is open (nullptr once its close box closed it).
  ChartWindow* chartWindow(const std::string& chart) const;

  // Where the message boxes of every calculator go (nullptr: modal message boxes).
  // Applies to the windows already open and to those opened later.
  void setMessageSink(MessageSink* sink);

 private:
  void buildMenu();
  // Takes a calculator out of the area, hidden and with its state, so that the area's
  // own window controls (the menu-bar buttons, activation of the next child when one
  // closes or is minimised) only ever reach the calculator the user sees.
  void shelve(QMdiSubWindow* sub);

  SkylineArea* area_;
  QWidget* shelf_;  // never shown: owns the hidden calculators
  std::map<std::string, QPointer<QMdiSubWindow>> windows_;
  std::map<std::string, QPointer<FormView>> views_;
  std::map<std::string, QPointer<ChartWindow>> charts_;
  MessageSink* sink_ = nullptr;
  std::string shown_;
};

}  // namespace qinglan::shell
