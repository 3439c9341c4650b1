// A single-line entry field with the keystroke filter of its class: every typed
// character goes through the toolkit-free FilterKey, which lets it through, drops it,
// replaces it, or consumes it and moves the focus on as Tab would. Text that arrives by
// other means (pasting from the context menu, text set by the program) is not filtered.
#pragma once
#include <QLineEdit>

#include "core/entry_filter.h"

namespace qinglan::shell {

class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  EntryField(FilterClass filter, int filterParam, QWidget* parent = nullptr);
  FilterClass filter() const { return filter_; }

  // The character code a key press gives to the filter: Backspace 8, Enter 13,
  // Ctrl+letter 1..26, otherwise the typed character; 0 for keys that type nothing
  // (arrows, Delete, Home ...), which keep their usual editing action.
  static char32_t CharacterOf(const class QKeyEvent& e);

 Q_SIGNALS:
  void focusGained();
  void focusLost(Qt::FocusReason reason);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  bool filtered() const;
  FilterClass filter_;
  int param_;
};

}  // namespace qinglan::shell
