#include "shell/entry_field.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace qinglan::shell {

EntryField::EntryField(FilterClass filter, int filterParam, QWidget* parent)
    : QLineEdit(parent), filter_(filter), param_(filterParam) {
  // A filtered field takes no composed input: the input method would bypass the
  // per-character filter. Commits that still arrive are filtered one by one below.
  if (filtered()) setAttribute(Qt::WA_InputMethodEnabled, false);
}

bool EntryField::filtered() const { return filter_ != FilterClass::Plain && filter_ != FilterClass::CheckedInteger; }

char32_t EntryField::CharacterOf(const QKeyEvent& e) {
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

void EntryField::keyPressEvent(QKeyEvent* e) {
  if (!filtered()) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const char32_t ch = CharacterOf(*e);
  if (ch == 0) {
    QLineEdit::keyPressEvent(e);
    return;
  }
  const KeyResult r = FilterKey(filter_, ch, param_);
  switch (r.action) {
    case KeyAction::Insert:
      if (r.ch == ch && (ch == kBackspace || ch >= 0x20)) {
        QLineEdit::keyPressEvent(e);  // the field's own editing: replaces a selection, keeps undo
      } else {
        insert(QString::fromUcs4(&r.ch, 1));
        e->accept();
      }
      return;
    case KeyAction::Replace:
      insert(QString::fromUcs4(&r.ch, 1));
      e->accept();
      return;
    case KeyAction::Drop:
      e->accept();
      return;
    case KeyAction::MoveFocus:
      e->accept();
      focusNextChild();
      return;
    case KeyAction::Default:
      QLineEdit::keyPressEvent(e);
      return;
  }
}

void EntryField::inputMethodEvent(QInputMethodEvent* e) {
  if (!filtered()) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // Composition is never shown; only committed characters count, each through the filter.
  e->accept();
  for (char32_t ch : e->commitString().toUcs4()) {
    const KeyResult r = FilterKey(filter_, ch, param_);
    if (r.action == KeyAction::MoveFocus) {
      focusNextChild();
      return;
    }
    if (r.action != KeyAction::Insert && r.action != KeyAction::Replace) continue;
    if (r.ch == kBackspace) backspace();
    else insert(QString::fromUcs4(&r.ch, 1));
  }
}

void EntryField::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  Q_EMIT focusGained();
}

void EntryField::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  Q_EMIT focusLost(e->reason());
}

}  // namespace qinglan::shell
