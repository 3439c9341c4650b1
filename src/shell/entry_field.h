// Entry fields and sheet boxes with the keystroke filter of their class: every typed
// character goes through the toolkit-free FilterKey, which lets it through, drops it,
// replaces it, or consumes it and moves the focus on as Tab would. Pasted and dropped
// text goes through the same filter character by character; text set by the program
// is not filtered.
#pragma once
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

#include "core/entry_filter.h"

namespace qinglan::shell {

// What a widget does with one key press or one committed character.
struct KeyDecision {
  enum What { PassOn, Insert, Backspace, Drop, MoveFocus } what = PassOn;
  QString text;  // Insert
};

// The character code a key press gives to the filter: Backspace 8, Enter 13,
// Ctrl+letter 1..26, otherwise the typed character; 0 for keys that type nothing
// (arrows, Delete, Home ...), which keep their usual editing action.
char32_t CharacterOf(const QKeyEvent& e);

// The filter's decision for a key press. PassOn: the widget's own editing handles the
// key (keys that type nothing, characters let through as typed, and every key of an
// unfiltered class).
KeyDecision DecideKey(FilterClass filter, int param, const QKeyEvent& e);
// The filter's decision for one committed input-method character.
KeyDecision DecideCommitted(FilterClass filter, int param, char32_t ch);
// Whether the class filters keystrokes at all (PlainEntry and the checked integer
// fields do not).
bool Filters(FilterClass filter);

// Text pasted into a field of `filter`: each character as the filter would take it
// typed (dropped, let through or replaced); a line break or other control character
// in the pasted text is dropped, it moves no focus.
QString FilterPasted(FilterClass filter, int param, const QString& text);

// The number around text position `pos` ("25012.5", "-4.50", "1.2E+07"): its start and
// length, or length 0 when no digit stands at the position.
std::pair<int, int> NumberAt(const QString& text, int pos);

// Whether a key press is one of the editing shortcuts that work in every field and
// sheet box whatever its filter (select all, copy, cut, paste, undo, redo).
bool IsEditShortcut(const QKeyEvent& e);

// Whether an entry of a field's standard context menu is its paste entry.
bool IsPasteAction(const QAction* a);

class EntryField : public QLineEdit {
  Q_OBJECT
 public:
  EntryField(FilterClass filter, int filterParam, QWidget* parent = nullptr);
  FilterClass filter() const { return filter_; }

  // Pastes the clipboard (or the X11 selection) through the field's filter.
  void pasteFiltered(QClipboard::Mode mode = QClipboard::Clipboard);

 Q_SIGNALS:
  void focusGained();
  void focusLost(Qt::FocusReason reason);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void contextMenuEvent(QContextMenuEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;

 private:
  // Text dragged onto the field as its filter takes it (empty: nothing typable).
  QString filteredDrop(const QDropEvent& e) const;
  FilterClass filter_;
  int param_;
};

// The multi-line calculation-sheet box; a window may give it a filter class too.
class SheetBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  SheetBox(FilterClass filter, int filterParam, QWidget* parent = nullptr);
  // The size the window asks for (0: the usual size); the box may grow and shrink.
  void setPreferredSize(QSize s) { preferred_ = s; updateGeometry(); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 Q_SIGNALS:
  void focusGained();
  void focusLost(Qt::FocusReason reason);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void inputMethodEvent(QInputMethodEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  // Copy, cut and drag carry plain Unicode: the marks in their ordinary forms.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  FilterClass filter_;
  int param_;
  QSize preferred_;
};

}  // namespace qinglan::shell
