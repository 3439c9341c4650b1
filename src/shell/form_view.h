// FormView draws any declared calculator window (FormDef) as Qt widgets and binds them
// to the window's live state (Form), which stays the one state: user edits are written
// into the Form at once, clicks, choices and leaving a field run the Form's handlers,
// and after every handler all widgets are brought up to date from the Form.
#pragma once
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/form.h"

class QBoxLayout;
class QButtonGroup;
class QMessageBox;

namespace qinglan::shell {

// The modal message box of a calculator's message: the critical icon or none, one OK
// button, and wide enough that a window manager's title bar shows the whole title
// beside its own buttons.
std::unique_ptr<QMessageBox> MakeMessageBox(const Message& m, QWidget* parent);

class FormView : public QWidget {
  Q_OBJECT
 public:
  explicit FormView(const FormDef& def, QWidget* parent = nullptr);
  ~FormView() override;

  Form& form() { return form_; }
  const Form& form() const { return form_; }
  const FormDef& def() const { return form_.def(); }

  // Where the window's message boxes go. nullptr (the default): a modal QMessageBox
  // with one OK button. Either way the widgets are synced from the Form first, so the
  // box stands over the fields as they are at that moment.
  void setMessageSink(MessageSink* sink) { external_ = sink; }

  // The widget of a declared control (its objectName is the control name), or nullptr.
  QWidget* control(const std::string& name) const;

  // Brings every widget up to date with the Form: texts (only where they differ, so
  // the caret stays), checks, enabled, visible, colours, font size and weight, and the
  // order of pictures that share a place.
  void syncFromForm();

  // Puts the focus on the first control in tab order that takes it.
  void focusFirst();
  // Notes the control that has the focus as the window is hidden; restoreFocus puts it
  // back there when the window returns (the first control if it cannot take it).
  void keepFocus() { resumeFocus_ = form_.focusIndex(); }
  void restoreFocus();

  // True while a handler or a message box of this window runs.
  bool busy() const { return busy_ > 0; }

 Q_SIGNALS:
  // A button of the window asked for a reference chart window (Form::openChart); the
  // main window opens it. The request also goes to the message sink, if one is set.
  void chartRequested(const QString& chart);

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  class Sink;
  struct Bound;

  void build(const Node& n, QBoxLayout* into, QWidget* parent);
  QWidget* makeControl(const Node& node, QWidget* parent);
  void addChildren(const std::vector<Node>& children, QBoxLayout* into, QWidget* parent, bool row);
  void syncControl(int index);
  void syncStyle(int index);
  void syncStacks();
  void present(const Message& m);
  void requestChart(const std::string& chart);
  template <class F>
  void runHandler(F&& f);
  void entryEdited(int index, const QString& text);
  void controlLeft(int index, Qt::FocusReason reason);

  std::unique_ptr<Sink> sink_;
  Form form_;
  MessageSink* external_ = nullptr;
  std::vector<Bound> bound_;                            // by control index
  struct Stack {
    std::vector<int> members;  // controls that share one place, in declaration order
    std::vector<int> raised;   // the order last applied, bottom to top
    QWidget* places = nullptr; // fields laid over the first picture, kept on top
  };
  std::vector<Stack> stacks_;
  std::map<std::string, QButtonGroup*> optionGroups_;  // option buttons by frame
  int busy_ = 0;
  int resumeFocus_ = -1;
  bool syncing_ = false;
};

}  // namespace qinglan::shell
