#include "shell/entry_field.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocumentFragment>

#include <algorithm>

#include "shell/sheet_export.h"

namespace qinglan::shell {

bool Filters(FilterClass filter) { return filter != FilterClass::Plain && filter != FilterClass::CheckedInteger; }

char32_t CharacterOf(const QKeyEvent& e) {
  switch (e.key()) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  if ((e.modifiers() & Qt::ControlModifier) && e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z)
    return static_cast<char32_t>(e.key() - Qt::Key_A + 1);
  const QList<uint> text = e.text().toUcs4();
  if (text.isEmpty()) return 0;
  const char32_t ch = text.front();
  if (ch < 0x20 || ch == 0x7f) return 0;  // Tab, Delete and the like keep their action
  return ch;
}

namespace {
KeyDecision decide(const KeyResult& r, bool typedAsIs) {
  switch (r.action) {
    case KeyAction::Insert:
      if (typedAsIs) return {KeyDecision::PassOn, {}};  // the widget's own editing keeps undo, selection
      if (r.ch == kBackspace) return {KeyDecision::Backspace, {}};
      return {KeyDecision::Insert, QString::fromUcs4(&r.ch, 1)};
    case KeyAction::Replace:
      return {KeyDecision::Insert, QString::fromUcs4(&r.ch, 1)};
    case KeyAction::Drop:
      return {KeyDecision::Drop, {}};
    case KeyAction::MoveFocus:
      return {KeyDecision::MoveFocus, {}};
    case KeyAction::Default:
      return {KeyDecision::PassOn, {}};
  }
  return {KeyDecision::Drop, {}};
}
}  // namespace

KeyDecision DecideKey(FilterClass filter, int param, const QKeyEvent& e) {
  if (!Filters(filter)) return {KeyDecision::PassOn, {}};
  const char32_t ch = CharacterOf(e);
  if (ch == 0) return {KeyDecision::PassOn, {}};
  const KeyResult r = FilterKey(filter, ch, param);
  const bool asTyped = r.ch == ch && (ch == kBackspace || ch >= 0x20);
  return decide(r, asTyped);
}

KeyDecision DecideCommitted(FilterClass filter, int param, char32_t ch) {
  if (!Filters(filter)) return {KeyDecision::Insert, QString::fromUcs4(&ch, 1)};
  KeyDecision d = decide(FilterKey(filter, ch, param), false);
  if (d.what == KeyDecision::PassOn) d.what = KeyDecision::Drop;  // an Enter of a plain class
  return d;
}

QString FilterPasted(FilterClass filter, int param, const QString& text) {
  if (!Filters(filter)) return text;
  QString out;
  for (char32_t ch : text.toUcs4()) {
    if (ch < 0x20 || ch == 0x7f) continue;
    const KeyDecision d = DecideCommitted(filter, param, ch);
    if (d.what == KeyDecision::Insert) out += d.text;
  }
  return out;
}

std::pair<int, int> NumberAt(const QString& text, int pos) {
  const int n = static_cast<int>(text.size());
  auto numeric = [&](int i) { return i >= 0 && i < n && (text[i].isDigit() || text[i] == QLatin1Char('.')); };
  int at = pos;
  if (!numeric(at)) at = pos - 1;  // the caret just after the number's last character
  if (!numeric(at)) return {pos, 0};
  int start = at, end = at + 1;
  while (numeric(start - 1)) --start;
  while (numeric(end)) ++end;
  // An exponent: E or e, a sign, digits ("1.2E+07").
  if (end < n && (text[end] == QLatin1Char('E') || text[end] == QLatin1Char('e'))) {
    int e = end + 1;
    if (e < n && (text[e] == QLatin1Char('+') || text[e] == QLatin1Char('-'))) ++e;
    if (e < n && text[e].isDigit()) {
      while (e < n && text[e].isDigit()) ++e;
      end = e;
    }
  }
  // A sign in front that belongs to the number, not to a difference ("-4.50", "=-3").
  if (start > 0 && (text[start - 1] == QLatin1Char('-') || text[start - 1] == QLatin1Char('+')) &&
      (start == 1 || !text[start - 2].isLetterOrNumber()))
    --start;
  bool digit = false;
  for (int i = start; i < end; ++i) digit = digit || text[i].isDigit();
  if (!digit) return {pos, 0};
  return {start, end - start};
}

bool IsPasteAction(const QAction* a) {
  // Named by Qt from 6.5 on; before, known by its (translated) caption.
  if (a->objectName() == QLatin1String("edit-paste")) return true;
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  return a->text().section(QLatin1Char('\t'), 0, 0) == caption;
}

bool IsEditShortcut(const QKeyEvent& e) {
  return e.matches(QKeySequence::SelectAll) || e.matches(QKeySequence::Copy) || e.matches(QKeySequence::Cut) ||
         e.matches(QKeySequence::Paste) || e.matches(QKeySequence::Undo) || e.matches(QKeySequence::Redo);
}

// ----------------------------------------------------------------------------------

namespace {

// Carries out a filter's decision on a key press with the widget's own editing steps;
// false when the widget's usual key handling must run instead.
template <class InsertText, class DeleteBack, class FocusNext>
bool ApplyKey(const KeyDecision& d, InsertText insertText, DeleteBack deleteBack, FocusNext focusNext) {
  switch (d.what) {
    case KeyDecision::PassOn: return false;
    case KeyDecision::Insert: insertText(d.text); break;
    case KeyDecision::Backspace: deleteBack(); break;
    case KeyDecision::Drop: break;
    case KeyDecision::MoveFocus: focusNext(); break;
  }
  return true;
}

// Feeds the committed characters of an input-method event through the filter one by
// one; composition is never shown. A focus move ends the commit.
template <class InsertText, class DeleteBack, class FocusNext>
void ApplyCommit(FilterClass filter, int param, const QString& commit, InsertText insertText, DeleteBack deleteBack,
                 FocusNext focusNext) {
  for (char32_t ch : commit.toUcs4()) {
    const KeyDecision d = DecideCommitted(filter, param, ch);
    if (d.what == KeyDecision::MoveFocus) {
      focusNext();
      return;
    }
    if (d.what == KeyDecision::Insert) insertText(d.text);
    if (d.what == KeyDecision::Backspace) deleteBack();
  }
}

}  // namespace

EntryField::EntryField(FilterClass filter, int filterParam, QWidget* parent)
    : QLineEdit(parent), filter_(filter), param_(filterParam) {
  // A filtered field takes no composed input: the input method would bypass the
  // per-character filter. Commits that still arrive are filtered one by one below.
  if (Filters(filter)) setAttribute(Qt::WA_InputMethodEnabled, false);
}

void EntryField::keyPressEvent(QKeyEvent* e) {
  // The editing shortcuts are no typed characters: the filter is not asked. Pasting
  // still puts in only what typing could.
  if (Filters(filter_) && IsEditShortcut(*e)) {
    if (e->matches(QKeySequence::Paste)) {
      pasteFiltered();
      e->accept();
      return;
    }
    return QLineEdit::keyPressEvent(e);
  }
  if (!ApplyKey(DecideKey(filter_, param_, *e), [this](const QString& t) { insert(t); }, [this] { backspace(); },
                [this] { focusNextChild(); }))
    return QLineEdit::keyPressEvent(e);
  e->accept();
}

void EntryField::inputMethodEvent(QInputMethodEvent* e) {
  if (!Filters(filter_)) return QLineEdit::inputMethodEvent(e);
  e->accept();
  ApplyCommit(filter_, param_, e->commitString(), [this](const QString& t) { insert(t); }, [this] { backspace(); },
              [this] { focusNextChild(); });
}

void EntryField::pasteFiltered(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text = FilterPasted(filter_, param_, QGuiApplication::clipboard()->text(mode));
  if (text.isEmpty()) return;  // nothing typing could put there: the selection stays
  insert(text);  // replaces the selection; one step for undo
}

void EntryField::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (Filters(filter_))
    for (QAction* a : menu->actions())
      if (IsPasteAction(a)) {
        disconnect(a, &QAction::triggered, nullptr, nullptr);
        connect(a, &QAction::triggered, this, [this] { pasteFiltered(); });
      }
  menu->popup(e->globalPos());
}

void EntryField::mouseReleaseEvent(QMouseEvent* e) {
  // The middle button pastes the X11 selection: through the filter as well.
  if (e->button() == Qt::MiddleButton && Filters(filter_) && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    pasteFiltered(QClipboard::Selection);
    e->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

QString EntryField::filteredDrop(const QDropEvent& e) const {
  return e.mimeData()->hasText() ? FilterPasted(filter_, param_, e.mimeData()->text()) : QString();
}

// A drag that carries nothing typing could put in the field is refused where it enters.
void EntryField::dragEnterEvent(QDragEnterEvent* e) {
  if (Filters(filter_) && filteredDrop(*e).isEmpty()) return e->ignore();
  QLineEdit::dragEnterEvent(e);
}

void EntryField::dragMoveEvent(QDragMoveEvent* e) {
  if (Filters(filter_) && filteredDrop(*e).isEmpty()) return e->ignore();
  QLineEdit::dragMoveEvent(e);
}

// Dropped text goes in as pasted text does: through the filter, at the drop point.
void EntryField::dropEvent(QDropEvent* e) {
  if (!Filters(filter_)) return QLineEdit::dropEvent(e);
  const QString text = filteredDrop(*e);
  if (text.isEmpty()) return e->ignore();
  QMimeData filtered;
  filtered.setText(text);
  QDropEvent drop(e->position(), e->possibleActions(), &filtered, e->buttons(), e->modifiers());
  drop.setDropAction(e->dropAction());
  QLineEdit::dropEvent(&drop);
  e->setDropAction(drop.dropAction());
  e->setAccepted(drop.isAccepted());
}

void EntryField::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    const auto [start, length] = NumberAt(text(), cursorPositionAt(e->position().toPoint()));
    if (length > 0) {
      setSelection(start, length);
      e->accept();
      return;
    }
  }
  QLineEdit::mouseDoubleClickEvent(e);
}

void EntryField::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  Q_EMIT focusGained();
}

void EntryField::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  Q_EMIT focusLost(e->reason());
}

// ----------------------------------------------------------------------------------

SheetBox::SheetBox(FilterClass filter, int filterParam, QWidget* parent)
    : QPlainTextEdit(parent), filter_(filter), param_(filterParam) {
  if (Filters(filter)) setAttribute(Qt::WA_InputMethodEnabled, false);
}

QSize SheetBox::sizeHint() const {
  QSize s = QPlainTextEdit::sizeHint();
  if (preferred_.width() > 0) s.setWidth(preferred_.width());
  if (preferred_.height() > 0) s.setHeight(preferred_.height());
  return s;
}

QSize SheetBox::minimumSizeHint() const {
  const QSize s = sizeHint();
  return QSize(std::min(s.width(), 120), std::min(s.height(), 80));
}

void SheetBox::keyPressEvent(QKeyEvent* e) {
  // Editing shortcuts keep their action; a paste comes through insertFromMimeData.
  if (IsEditShortcut(*e)) return QPlainTextEdit::keyPressEvent(e);
  if (!ApplyKey(DecideKey(filter_, param_, *e), [this](const QString& t) { insertPlainText(t); },
                [this] { textCursor().deletePreviousChar(); }, [this] { focusNextChild(); }))
    return QPlainTextEdit::keyPressEvent(e);
  e->accept();
}

void SheetBox::inputMethodEvent(QInputMethodEvent* e) {
  if (!Filters(filter_)) return QPlainTextEdit::inputMethodEvent(e);
  e->accept();
  ApplyCommit(filter_, param_, e->commitString(), [this](const QString& t) { insertPlainText(t); },
              [this] { textCursor().deletePreviousChar(); }, [this] { focusNextChild(); });
}

void SheetBox::insertFromMimeData(const QMimeData* source) {
  // Pasted or dropped text arrives as plain text, through the box's filter if it has one.
  if (!source || !source->hasText()) return;
  const QString text = Filters(filter_) ? FilterPasted(filter_, param_, source->text()) : source->text();
  if (!text.isEmpty()) insertPlainText(text);
}

void SheetBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    QTextCursor c = cursorForPosition(e->position().toPoint());
    const QTextBlock block = c.block();
    const auto [start, length] = NumberAt(block.text(), c.positionInBlock());
    if (length > 0) {
      c.setPosition(block.position() + start);
      c.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
      setTextCursor(c);
      e->accept();
      return;
    }
  }
  QPlainTextEdit::mouseDoubleClickEvent(e);
}

void SheetBox::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  Q_EMIT focusGained();
}

void SheetBox::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  Q_EMIT focusLost(e->reason());
}

QMimeData* SheetBox::createMimeDataFromSelection() const {
  auto* data = new QMimeData;
  data->setText(PlainForClipboard(textCursor().selection().toPlainText()));
  return data;
}

}  // namespace qinglan::shell
