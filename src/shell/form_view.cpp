#include "shell/form_view.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "shell/entry_field.h"
#include "shell/fonts.h"
#include "shell/picture_box.h"
#include "shell/sheet_export.h"

namespace qinglan::shell {

namespace {

constexpr int kDefaultEntryChars = 8;

QString qs(const std::string& s) { return QString::fromStdString(s); }
QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

// Sheets hold CR LF line ends; the text box holds LF.
QString sheetToWidget(const std::string& s) {
  QString t = qs(s);
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}
std::string widgetToSheet(const QString& s) {
  QString t = s;
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t.toStdString();
}

// The layer of a stack that holds the rows laid over its first picture: each row
// stands at its point of the picture's drawing, followed when the picture is resized.
class PlaceLayer : public QWidget {
 public:
  explicit PlaceLayer(QWidget* parent) : QWidget(parent) {}
  void add(QWidget* piece, float x, float y) { pieces_.push_back({piece, QPointF(x, y)}); }
  // The rows follow the picture: they are placed again whenever it changes size.
  void setPicture(PictureBox* picture) {
    picture_ = picture;
    if (picture_) picture_->installEventFilter(this);
  }
  QSize sizeHint() const override { return QSize(0, 0); }
  QSize minimumSizeHint() const override { return QSize(0, 0); }

 protected:
  void resizeEvent(QResizeEvent*) override { arrange(); }
  void showEvent(QShowEvent*) override { arrange(); }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == picture_ && e->type() == QEvent::Resize) arrange();
    return false;
  }

 private:
  void arrange() {
    for (const auto& [piece, at] : pieces_) {
      piece->adjustSize();
      const QPointF p = picture_ ? picture_->toWidget(at) : at;
      piece->move(p.toPoint());
    }
  }
  std::vector<std::pair<QWidget*, QPointF>> pieces_;
  PictureBox* picture_ = nullptr;
};

// A stretch declared between two parts pushes them apart; one declared at the end of
// a row or column only packs the parts before it, which the layout's alignment does.
bool PushesApart(const std::vector<Node>& children, size_t i) {
  for (size_t j = i + 1; j < children.size(); ++j)
    if (children[j].type != Node::Stretch) return true;
  return false;
}

// Whether a declared part of a window claims extra room: a sheet box, a picture box
// without a size or drawing, a stretch that pushes parts apart, or a group holding
// one of them. Nothing else grows, so a window whose sheet box fills the lower part
// keeps its fields and frames at their natural size above it.
bool Expands(const FormDef& def, const Node& n) {
  if (n.type == Node::Text || n.type == Node::Stretch) return false;
  if (n.type == Node::Control) {
    const ControlDef& c = def.controls[static_cast<size_t>(n.index)];
    if (c.kind == ControlKind::Sheet) return true;
    if (c.kind == ControlKind::Picture) return !c.drawing && (c.widthPx <= 0 || c.heightPx <= 0);
    if (c.kind != ControlKind::Frame) return false;
  }
  for (size_t i = 0; i < n.children.size(); ++i) {
    if (n.children[i].type == Node::Stretch && PushesApart(n.children, i)) return true;
    if (Expands(def, n.children[i])) return true;
  }
  return false;
}

// Labels show their text as it stands: a piece such as "e<b/6" is never markup.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

void setColors(QWidget* w, QPalette::ColorRole fgRole, QPalette::ColorRole bgRole, Color fg, Color bg) {
  QPalette pal = w->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(g, fgRole, toQColor(fg));
    pal.setColor(g, bgRole, toQColor(bg));
  }
  w->setPalette(pal);
}

// A caption set vertically: each character under the previous one, centred in its
// column; blanks only separate letters. Brackets and the dash take their vertical
// forms, as a vertical Chinese caption prints them, and a bracketed part begins a
// column of its own, the columns following each other from right to left. Letters and
// digits stand closer than Chinese characters. text() stays the caption as declared.
class VerticalLabel : public QLabel {
 public:
  explicit VerticalLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  }

  // The columns of the caption, each a list of glyphs top to bottom.
  static std::vector<QStringList> Columns(const QString& text) {
    std::vector<QStringList> out(1);
    for (char32_t ch : text.toUcs4()) {
      switch (ch) {
        case U' ': case U'\t': continue;
        case U'(': case U'\uFF08':
          ch = U'\uFE35';  // ︵
          if (!out.back().isEmpty()) out.emplace_back();
          break;
        case U')': case U'\uFF09': ch = U'\uFE36'; break;  // ︶
        case U'\u2014': case U'\u2015': ch = U'\uFE31'; break;  // ︱
        default: break;
      }
      out.back() << QString::fromUcs4(&ch, 1);
    }
    return out;
  }

  QSize sizeHint() const override {
    const QFontMetrics fm(font());
    const std::vector<QStringList> columns = Columns(text());
    int height = 0;
    for (const QStringList& c : columns) {
      int h = 0;
      for (const QString& g : c) h += pitch(fm, g);
      height = std::max(height, h);
    }
    return QSize(columnWidth(fm) * static_cast<int>(columns.size()) + 2, height + 4);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    const int cw = columnWidth(fm);
    const std::vector<QStringList> columns = Columns(text());
    int x = width() - cw;
    for (const QStringList& c : columns) {
      int h = 0;
      for (const QString& g : c) h += pitch(fm, g);
      int y = std::max(0, (height() - h) / 2);
      for (const QString& g : c) {
        p.drawText(QRect(x, y, cw, pitch(fm, g)), Qt::AlignHCenter | Qt::AlignVCenter, g);
        y += pitch(fm, g);
      }
      x -= cw;
    }
  }

 private:
  static bool Wide(const QString& g) { return !g.isEmpty() && g.at(0).unicode() >= 0x2E80; }
  // A Chinese character's em and a little; a letter or digit its capital height and a little.
  static int pitch(const QFontMetrics& fm, const QString& g) {
    return Wide(g) ? fm.horizontalAdvance(QChar(0x8868)) + 2 : fm.capHeight() + 4;
  }
  static int columnWidth(const QFontMetrics& fm) { return fm.horizontalAdvance(QChar(0x8868)) + 4; }
};

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(const Message& m, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(m.icon == MessageIcon::None ? QMessageBox::NoIcon : QMessageBox::Critical,
                                           qs(m.title), qs(m.text), QMessageBox::Ok, parent);
  // A message box sizes itself by its text alone; a short text under a long title
  // ("基础尺寸不够") would leave the title cut off. Room for the title in a bold title-bar
  // font, the window icon and three title-bar buttons.
  QFont titleFont = box->font();
  titleFont.setBold(true);
  const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle());
  const int wanted = titleWidth * 5 / 4 + 170;
  if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  return box;
}

class FormView::Sink : public MessageSink {
 public:
  explicit Sink(FormView* v) : view_(v) {}
  void show(const Form&, const Message& m) override { view_->present(m); }
  void openChart(const Form&, const std::string& chart) override { view_->requestChart(chart); }

 private:
  FormView* view_;
};

struct FormView::Bound {
  QWidget* widget = nullptr;
  // What was last applied, so a sync touches only what changed.
  bool styled = false;
  Color fg, bg;
  int fontPt = 0;
  bool bold = false;
  std::string sheetText;
};

FormView::FormView(const FormDef& def, QWidget* parent)
    : QWidget(parent), sink_(std::make_unique<Sink>(this)), form_(def, sink_.get()) {
  setObjectName(qs(def.name));
  bound_.resize(def.controls.size());
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);
  top->setSpacing(4);
  build(def.root, top, this);
  for (size_t i = 0; i < bound_.size(); ++i) {
    const ControlDef& c = def.controls[i];
    bound_[i].fg = c.fg;
    bound_[i].bg = c.bg;
    bound_[i].fontPt = 0;
    bound_[i].bold = false;
  }
  // Print, PDF and copy-all on the sheet boxes; their message boxes go where the
  // window's others go.
  AttachSheetOutput(*this, [this](const Message& m) { present(m); });
  syncFromForm();
}

FormView::~FormView() {
  // The widgets outlive this object's own part by a moment (QWidget deletes them); a
  // focused field losing the focus then must not call back into a view half gone.
  for (Bound& b : bound_) {
    if (!b.widget) continue;
    b.widget->removeEventFilter(this);
    disconnect(b.widget, nullptr, this, nullptr);
  }
}

QWidget* FormView::control(const std::string& name) const {
  const int i = def().indexOf(name);
  return i < 0 ? nullptr : bound_[static_cast<size_t>(i)].widget;
}

// ---------------------------------------------------------------------------------
// Building the widgets. Widgets are created with their parent in declaration order,
// so the focus chain (Tab, and Enter in a filtered field) follows the declaration.

void FormView::addChildren(const std::vector<Node>& children, QBoxLayout* into, QWidget* parent, bool row) {
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].type == Node::Stretch) {
      if (PushesApart(children, i)) into->addStretch(1);
      continue;
    }
    if (children[i].type != Node::Text || !row) {
      build(children[i], into, parent);
      continue;
    }
    // Adjacent label pieces of a row ("kN.m", "；Fk=") read as one label.
    QString text;
    while (i < children.size() && children[i].type == Node::Text) text += qs(children[i++].text);
    --i;
    into->addWidget(PlainLabel(text, parent));
  }
}

void FormView::build(const Node& n, QBoxLayout* into, QWidget* parent) {
  switch (n.type) {
    case Node::Row: {
      auto* l = new QHBoxLayout;
      l->setSpacing(3);
      into->addLayout(l);
      addChildren(n.children, l, parent, true);
      // Fields keep their width and stand packed from the left.
      if (!Expands(def(), n)) l->setAlignment(Qt::AlignLeft);
      return;
    }
    case Node::Column: {
      auto* l = new QVBoxLayout;
      l->setSpacing(4);
      into->addLayout(l);
      addChildren(n.children, l, parent, false);
      if (!Expands(def(), n)) l->setAlignment(Qt::AlignTop);
      return;
    }
    case Node::Stack: {
      auto* host = new QWidget(parent);
      auto* grid = new QGridLayout(host);
      grid->setContentsMargins(0, 0, 0, 0);
      std::vector<int> members;
      PictureBox* firstPicture = nullptr;
      PlaceLayer* places = nullptr;
      for (const Node& c : n.children) {
        if (c.type == Node::Place) {
          if (!places) {
            places = new PlaceLayer(host);
            grid->addWidget(places, 0, 0);
          }
          auto* piece = new QWidget(places);
          auto* l = new QHBoxLayout(piece);
          l->setContentsMargins(0, 0, 0, 0);
          l->setSpacing(2);
          addChildren(c.children, l, piece, true);
          places->add(piece, c.x, c.y);
        } else if (c.type == Node::Control && c.index >= 0) {
          QWidget* w = makeControl(c, host);
          if (!firstPicture) firstPicture = qobject_cast<PictureBox*>(w);
          grid->addWidget(w, 0, 0);
          members.push_back(c.index);
        } else {
          auto* inner = new QWidget(host);
          auto* l = new QVBoxLayout(inner);
          l->setContentsMargins(0, 0, 0, 0);
          build(c, l, inner);
          grid->addWidget(inner, 0, 0);
        }
      }
      if (places) places->setPicture(firstPicture);
      stacks_.push_back(Stack{std::move(members), {}, places});
      into->addWidget(host);
      return;
    }
    case Node::Place: {  // outside a stack: an ordinary row
      auto* l = new QHBoxLayout;
      l->setSpacing(3);
      into->addLayout(l);
      addChildren(n.children, l, parent, true);
      l->setAlignment(Qt::AlignLeft);
      return;
    }
    case Node::Stretch:
      into->addStretch(1);
      return;
    case Node::Text:
      into->addWidget(PlainLabel(qs(n.text), parent));
      return;
    case Node::Control: {
      QWidget* w = makeControl(n, parent);
      // Beside a taller neighbour in a row, a picture or a frame stands at the top.
      const ControlKind k = def().controls[static_cast<size_t>(n.index)].kind;
      const bool inRow = qobject_cast<QHBoxLayout*>(into) != nullptr;
      Qt::Alignment align;
      if (inRow && (k == ControlKind::Picture || k == ControlKind::Frame) && !Expands(def(), n)) align = Qt::AlignTop;
      // In a column an option button or a check box is as wide as its caption, so a
      // click beside it is not a click on it.
      if (!inRow && (k == ControlKind::Option || k == ControlKind::Check)) align = Qt::AlignLeft;
      into->addWidget(w, 0, align);
      return;
    }
  }
}

QWidget* FormView::makeControl(const Node& node, QWidget* parent) {
  const int index = node.index;
  const ControlDef& c = def().controls[static_cast<size_t>(index)];
  const std::string name = c.name;
  QWidget* w = nullptr;
  switch (c.kind) {
    case ControlKind::Entry: {
      auto* e = new EntryField(c.filter, c.filterParam, parent);
      const int chars = c.widthChars > 0 ? c.widthChars : kDefaultEntryChars;
      const QFontMetrics fm(e->font());
      e->setFixedWidth(fm.horizontalAdvance(QString(chars, QLatin1Char('0'))) + 12);
      e->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
      e->setReadOnly(c.readOnly);
      connect(e, &QLineEdit::textChanged, this, [this, index](const QString& t) { entryEdited(index, t); });
      connect(e, &EntryField::focusLost, this, [this, index](Qt::FocusReason r) { controlLeft(index, r); });
      w = e;
      break;
    }
    case ControlKind::Sheet: {
      auto* s = new SheetBox(c.filter, c.filterParam, parent);
      s->setFont(SheetFont());
      s->setLineWrapMode(c.scroll == Scroll::Both ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
      s->setHorizontalScrollBarPolicy(c.scroll == Scroll::Both ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      s->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      s->setTabChangesFocus(true);
      s->setReadOnly(c.readOnly);
      s->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      s->setPreferredSize(QSize(c.widthPx, c.heightPx));
      connect(s, &QPlainTextEdit::textChanged, this, [this, index, s] {
        if (syncing_) return;
        Bound& b = bound_[static_cast<size_t>(index)];
        b.sheetText = widgetToSheet(s->toPlainText());
        form_.at(index).text = b.sheetText;
      });
      connect(s, &SheetBox::focusLost, this, [this, index](Qt::FocusReason r) { controlLeft(index, r); });
      w = s;
      break;
    }
    case ControlKind::Label:
      w = c.vertical ? new VerticalLabel(parent) : PlainLabel(QString(), parent);
      break;
    case ControlKind::Frame: {
      auto* g = new QGroupBox(qs(c.text), parent);
      auto* l = new QVBoxLayout(g);
      l->setContentsMargins(6, 4, 6, 6);
      l->setSpacing(4);
      bound_[static_cast<size_t>(index)].widget = g;  // before the children, for the focus chain
      addChildren(node.children, l, g, false);
      if (!Expands(def(), node)) l->setAlignment(Qt::AlignTop);
      w = g;
      break;
    }
    case ControlKind::Button: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(true);  // Enter on a focused button presses it
      connect(b, &QPushButton::clicked, this, [this, name] { runHandler([&] { form_.click(name); }); });
      w = b;
      break;
    }
    case ControlKind::Option: {
      auto* r = new QRadioButton(parent);
      QButtonGroup*& group = optionGroups_[c.group];
      if (!group) group = new QButtonGroup(this);
      group->addButton(r);
      connect(r, &QRadioButton::clicked, this, [this, name] { runHandler([&] { form_.click(name); }); });
      w = r;
      break;
    }
    case ControlKind::Check: {
      auto* k = new QCheckBox(parent);
      connect(k, &QCheckBox::clicked, this, [this, name] { runHandler([&] { form_.click(name); }); });
      w = k;
      break;
    }
    case ControlKind::Combo: {
      auto* b = new QComboBox(parent);
      b->setEditable(!c.fixedList);
      b->setInsertPolicy(QComboBox::NoInsert);  // typing a text never adds it to the list
      for (const auto& item : c.items) b->addItem(qs(item));
      b->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      const QFontMetrics fm(b->font());
      b->setMinimumWidth(fm.horizontalAdvance(QString(c.widthChars > 0 ? c.widthChars : kDefaultEntryChars,
                                                      QLatin1Char('0'))) + 28);
      connect(b, &QComboBox::activated, this, [this, name, b](int i) {
        const std::string item = b->itemText(i).toStdString();
        runHandler([&] { form_.choose(name, item); });
      });
      if (b->isEditable())
        connect(b, &QComboBox::editTextChanged, this, [this, index](const QString& t) {
          if (!syncing_) form_.at(index).text = t.toStdString();
        });
      w = b;
      break;
    }
    case ControlKind::Picture: {
      auto* p = new PictureBox(c.drawing, QSize(c.widthPx, c.heightPx), parent);
      // A sized picture keeps its size where there is room and shrinks (its drawing
      // scaled down with it) where the window is small; a blank one fills its place.
      if (!c.drawing && (c.widthPx <= 0 || c.heightPx <= 0))
        p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      w = p;
      break;
    }
  }
  w->setObjectName(qs(name));
  w->setProperty("qinglanControl", index);
  w->installEventFilter(this);
  bound_[static_cast<size_t>(index)].widget = w;
  return w;
}

// ---------------------------------------------------------------------------------
// Events from the widgets.

template <class F>
void FormView::runHandler(F&& f) {
  ++busy_;
  const int focusBefore = form_.focusIndex();
  try {
    f();
  } catch (const std::exception& e) {
    // A fault in a calculator is reported, never allowed to unwind through Qt.
    present(Message{std::string("内部错误：") + e.what(), "青岚工具箱", MessageIcon::Error});
  }
  // A handler that sends the focus elsewhere (a checked field sending the user back to
  // the first field of its frame) is obeyed; moving it is no leave of the field it
  // passes through.
  const int focusAfter = form_.focusIndex();
  if (focusAfter >= 0 && focusAfter != focusBefore) {
    QWidget* w = bound_[static_cast<size_t>(focusAfter)].widget;
    if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
  }
  --busy_;
  syncFromForm();
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
  // The Form knows which control has the focus, whatever its kind.
  if (e->type() == QEvent::FocusIn && !syncing_) {
    const QVariant index = watched->property("qinglanControl");
    if (index.isValid()) form_.focus(def().controls[static_cast<size_t>(index.toInt())].name);
  }
  return QWidget::eventFilter(watched, e);
}

void FormView::entryEdited(int index, const QString& text) {
  if (syncing_) return;
  form_.at(index).text = text.toStdString();
}

void FormView::controlLeft(int index, Qt::FocusReason reason) {
  // A handler or a message box is running: the focus traffic it causes (the box taking
  // the focus and giving it back) is not the user leaving the field.
  if (busy_ > 0) return;
  // The window losing activation or a menu opening is no leave either; nor is the
  // window being hidden by a menu command.
  if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
  if (!isVisible()) return;
  const std::string name = def().controls[static_cast<size_t>(index)].name;
  runHandler([&] { form_.leave(name); });
}

void FormView::present(const Message& m) {
  syncFromForm();
  ++busy_;
  if (external_) {
    external_->show(form_, m);
  } else {
    MakeMessageBox(m, this)->exec();
  }
  --busy_;
}

void FormView::requestChart(const std::string& chart) {
  if (external_) external_->openChart(form_, chart);
  Q_EMIT chartRequested(qs(chart));
}

// ---------------------------------------------------------------------------------
// From the Form to the widgets.

void FormView::restoreFocus() {
  const int last = resumeFocus_ >= 0 ? resumeFocus_ : form_.focusIndex();
  resumeFocus_ = -1;
  if (last >= 0) {
    QWidget* w = bound_[static_cast<size_t>(last)].widget;
    if (w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  focusFirst();
}

void FormView::focusFirst() {
  const int first = form_.nextFocusable(-1);
  if (first >= 0) bound_[static_cast<size_t>(first)].widget->setFocus(Qt::OtherFocusReason);
}

void FormView::syncFromForm() {
  syncing_ = true;
  for (int i = 0; i < form_.size(); ++i) syncControl(i);
  syncStacks();
  syncing_ = false;
}

void FormView::syncControl(int i) {
  const ControlDef& c = def().controls[static_cast<size_t>(i)];
  const ControlState& s = form_.at(i);
  Bound& b = bound_[static_cast<size_t>(i)];
  QWidget* w = b.widget;
  if (!w) return;
  if (w->testAttribute(Qt::WA_Disabled) == s.enabled) w->setEnabled(s.enabled);
  if (w->isHidden() == s.visible) w->setVisible(s.visible);
  const QString text = qs(s.text);
  switch (c.kind) {
    case ControlKind::Entry: {
      auto* e = static_cast<QLineEdit*>(w);
      if (e->text() != text) {
        e->setText(text);
        e->setCursorPosition(0);  // a long result shows its first digits
      }
      break;
    }
    case ControlKind::Sheet:
      if (b.sheetText != s.text) {
        static_cast<QPlainTextEdit*>(w)->setPlainText(sheetToWidget(s.text));  // scrolls to the top
        b.sheetText = s.text;
      }
      break;
    case ControlKind::Label: {
      auto* l = static_cast<QLabel*>(w);
      if (l->text() != text) l->setText(text);
      break;
    }
    case ControlKind::Frame: {
      auto* g = static_cast<QGroupBox*>(w);
      if (g->title() != text) g->setTitle(text);
      break;
    }
    case ControlKind::Button:
    case ControlKind::Check: {
      auto* a = static_cast<QAbstractButton*>(w);
      if (a->text() != text) a->setText(text);
      if (a->isChecked() != s.checked) a->setChecked(s.checked);
      break;
    }
    case ControlKind::Option: {
      auto* r = static_cast<QRadioButton*>(w);
      if (r->text() != text) r->setText(text);
      if (r->isChecked() != s.checked) {
        // An exclusive group never lets its checked button go: clear it with the group open.
        QButtonGroup* g = r->group();
        if (g && !s.checked) g->setExclusive(false);
        r->setChecked(s.checked);
        if (g && !s.checked) g->setExclusive(true);
      }
      break;
    }
    case ControlKind::Combo: {
      auto* box = static_cast<QComboBox*>(w);
      if (box->isEditable()) {
        if (box->currentText() != text) box->setEditText(text);
      } else if (box->currentText() != text || box->currentIndex() < 0) {
        box->setCurrentIndex(box->findText(text));
      }
      break;
    }
    case ControlKind::Picture:
      break;
  }
  syncStyle(i);
}

void FormView::syncStyle(int i) {
  const ControlDef& c = def().controls[static_cast<size_t>(i)];
  const ControlState& s = form_.at(i);
  Bound& b = bound_[static_cast<size_t>(i)];
  QWidget* w = b.widget;
  // Colours: the style's own palette until the declaration or a handler asks for others.
  const bool wantStyled = c.bgSet || s.fg != kBlack || s.bg != c.bg;
  if ((wantStyled || b.styled) && (!b.styled || b.fg != s.fg || b.bg != s.bg)) {
    switch (c.kind) {
      case ControlKind::Entry:
      case ControlKind::Sheet:
      case ControlKind::Combo:
        setColors(w, QPalette::Text, QPalette::Base, s.fg, s.bg);
        break;
      case ControlKind::Button:
        setColors(w, QPalette::ButtonText, QPalette::Button, s.fg, s.bg);
        break;
      case ControlKind::Picture:
        static_cast<PictureBox*>(w)->setBackground(toQColor(s.bg));
        break;
      default:
        setColors(w, QPalette::WindowText, QPalette::Window, s.fg, s.bg);
        w->setAutoFillBackground(c.bgSet || s.bg != c.bg);
        break;
    }
    b.styled = true;
    b.fg = s.fg;
    b.bg = s.bg;
  }
  if (c.kind == ControlKind::Picture && !b.styled) static_cast<PictureBox*>(w)->setBackground(toQColor(s.bg));
  if (b.fontPt != s.fontPt || b.bold != s.bold) {
    QFont f = c.kind == ControlKind::Sheet ? SheetFont() : QWidget::font();
    if (s.fontPt > 0) f.setPointSize(s.fontPt);
    f.setBold(s.bold);
    w->setFont(f);
    b.fontPt = s.fontPt;
    b.bold = s.bold;
  }
}

void FormView::syncStacks() {
  for (Stack& st : stacks_) {
    std::vector<int> order = st.members;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return form_.at(a).z < form_.at(b).z; });
    if (order == st.raised) continue;
    for (int i : order) bound_[static_cast<size_t>(i)].widget->raise();  // the last raised is on top
    if (st.places) st.places->raise();
    st.raised = std::move(order);
  }
}

}  // namespace qinglan::shell
