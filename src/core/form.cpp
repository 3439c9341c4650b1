#include "core/form.h"

#include <cstdio>

namespace qinglan {

std::string Color::hex() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
  return buf;
}

const char* ControlKindName(ControlKind k) {
  switch (k) {
    case ControlKind::Entry: return "entry";
    case ControlKind::Sheet: return "sheet";
    case ControlKind::Label: return "label";
    case ControlKind::Frame: return "frame";
    case ControlKind::Button: return "button";
    case ControlKind::Option: return "option";
    case ControlKind::Check: return "check";
    case ControlKind::Combo: return "combo";
    case ControlKind::Picture: return "picture";
  }
  return "label";
}

namespace {

Node controlNode(ControlKind kind, const std::string& name, const std::string& text) {
  Node n;
  n.type = Node::Control;
  n.control = std::make_shared<ControlDef>();
  n.control->kind = kind;
  n.control->name = name;
  n.control->text = text;
  if (kind == ControlKind::Entry || kind == ControlKind::Sheet || kind == ControlKind::Combo) n.control->bg = kWhite;
  return n;
}

Node group(Node::Type t, std::vector<Node> children) {
  Node n;
  n.type = t;
  n.children = std::move(children);
  return n;
}

std::string trimmed(const std::string& s) {
  size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// A label piece before a field, without the separator that ends the previous field
// ("；Fk=" -> "Fk=").
std::string withoutLeadingSeparator(std::string s) {
  for (const char* sep : {"；", "，", "、", ";", ","})
    if (s.rfind(sep, 0) == 0) return trimmed(s.substr(std::string(sep).size()));
  return s;
}

}  // namespace

Node row(std::vector<Node> children) { return group(Node::Row, std::move(children)); }
Node column(std::vector<Node> children) { return group(Node::Column, std::move(children)); }
Node stack(std::vector<Node> children) { return group(Node::Stack, std::move(children)); }
Node stretch() { return group(Node::Stretch, {}); }
Node place(float x, float y, std::vector<Node> children) {
  Node n = group(Node::Place, std::move(children));
  n.x = x;
  n.y = y;
  return n;
}

Node frame(const std::string& name, const std::string& caption, std::vector<Node> children) {
  Node n = controlNode(ControlKind::Frame, name, caption);
  n.children = std::move(children);
  return n;
}
Node entry(const std::string& name, const std::string& text, FilterClass filter) {
  Node n = controlNode(ControlKind::Entry, name, text);
  n.control->filter = filter;
  return n;
}
Node sheet(const std::string& name, Scroll scroll, const std::string& text) {
  Node n = controlNode(ControlKind::Sheet, name, text);
  n.control->scroll = scroll;
  return n;
}
Node label(const std::string& name, const std::string& text) { return controlNode(ControlKind::Label, name, text); }
Node button(const std::string& name, const std::string& caption, Handler onClick) {
  Node n = controlNode(ControlKind::Button, name, caption);
  n.control->onClick = std::move(onClick);
  return n;
}
Node option(const std::string& name, const std::string& caption, bool checked, Handler onClick) {
  Node n = controlNode(ControlKind::Option, name, caption);
  n.control->checked = checked;
  n.control->onClick = std::move(onClick);
  return n;
}
Node check(const std::string& name, const std::string& caption, bool checked, Handler onClick) {
  Node n = controlNode(ControlKind::Check, name, caption);
  n.control->checked = checked;
  n.control->onClick = std::move(onClick);
  return n;
}
Node combo(const std::string& name, std::vector<std::string> items, const std::string& text, bool fixed,
           Handler onChoose) {
  Node n = controlNode(ControlKind::Combo, name, text);
  n.control->items = std::move(items);
  n.control->fixedList = fixed;
  n.control->onClick = std::move(onChoose);
  return n;
}
Node picture(const std::string& name, std::shared_ptr<const Drawing> drawing) {
  Node n = controlNode(ControlKind::Picture, name, "");
  n.control->drawing = std::move(drawing);
  return n;
}

FormDef::FormDef(std::string windowName, std::string windowCaption, Node layout, MessageIcon messageIcon,
                 std::string compute)
    : name(std::move(windowName)),
      caption(std::move(windowCaption)),
      icon(messageIcon),
      root(std::move(layout)),
      computeButton(std::move(compute)) {
  // Walk the tree in declaration order; a frame is the option group of its options.
  std::function<void(Node&, const std::string&)> walk = [&](Node& n, const std::string& frameName) {
    std::string inner = frameName;
    if (n.type == Node::Control) {
      ControlDef def = *n.control;
      if (def.kind == ControlKind::Option) def.group = frameName;
      if (def.kind == ControlKind::Frame) inner = def.name;
      if (index_.count(def.name)) throw std::logic_error(name + ": control declared twice: " + def.name);
      n.index = static_cast<int>(controls.size());
      index_[def.name] = n.index;
      controls.push_back(std::move(def));
      n.control.reset();
    }
    // Describe labels of entries: the text piece before and the one after.
    for (size_t i = 0; i < n.children.size(); ++i) {
      Node& c = n.children[i];
      if (c.type == Node::Control && c.control && c.control->kind == ControlKind::Entry && c.control->label.empty()) {
        std::string before = i > 0 && n.children[i - 1].type == Node::Text
                                 ? withoutLeadingSeparator(trimmed(n.children[i - 1].text)) : "";
        std::string after = i + 1 < n.children.size() && n.children[i + 1].type == Node::Text
                                ? trimmed(n.children[i + 1].text) : "";
        c.control->label = after.empty() ? before : before + " … " + after;
      }
      walk(c, inner);
    }
  };
  walk(root, "");
  if (computeButton.empty()) {
    int buttons = 0;
    for (const auto& c : controls)
      if (c.kind == ControlKind::Button) {
        ++buttons;
        computeButton = c.name;
      }
    if (buttons != 1) computeButton.clear();
  }
}

int FormDef::indexOf(const std::string& controlName) const {
  auto it = index_.find(controlName);
  return it == index_.end() ? -1 : it->second;
}

const ControlDef& FormDef::control(const std::string& controlName) const {
  const int i = indexOf(controlName);
  if (i < 0) throw UnknownControl(name + " has no control " + controlName);
  return controls[static_cast<size_t>(i)];
}

Form::Form(const FormDef& def, MessageSink* sink) : def_(&def), sink_(sink) {
  state_.reserve(def.controls.size());
  for (const auto& c : def.controls) {
    ControlState s;
    s.text = c.text;
    s.checked = c.checked;
    s.enabled = c.enabled;
    s.visible = c.visible;
    s.fg = c.fg;
    s.bg = c.bg;
    s.fontPt = c.fontPt;
    s.bold = c.bold;
    state_.push_back(std::move(s));
  }
}

int Form::idx(const std::string& name) const {
  const int i = def_->indexOf(name);
  if (i < 0) throw UnknownControl(def_->name + " has no control " + name);
  return i;
}

void Form::setChecked(const std::string& name, bool on) {
  const int i = idx(name);
  const ControlDef& c = def_->controls[static_cast<size_t>(i)];
  if (on && c.kind == ControlKind::Option) {
    for (size_t j = 0; j < state_.size(); ++j)
      if (def_->controls[j].kind == ControlKind::Option && def_->controls[j].group == c.group) state_[j].checked = false;
  }
  state_[static_cast<size_t>(i)].checked = on;
}

void Form::message(const std::string& text, const std::string& title) {
  if (sink_) sink_->show(*this, Message{text, title, def_->icon});
}

void Form::openChart(const std::string& chart) {
  if (sink_) sink_->openChart(*this, chart);
}

Handler OpenChart(std::string chart) {
  return [chart = std::move(chart)](Form& f) { f.openChart(chart); };
}

void Form::refuse(const std::string& text, const std::string& title, const std::string& sheetName,
                  std::initializer_list<const char*> blankFields) {
  message(text, title);
  if (!sheetName.empty()) setText(sheetName, "");
  for (const char* f : blankFields) setText(f, "");
}

void Form::click(const std::string& name) {
  const int i = idx(name);
  const ControlDef& c = def_->controls[static_cast<size_t>(i)];
  if (c.kind == ControlKind::Option) setChecked(name, true);
  else if (c.kind == ControlKind::Check) state_[static_cast<size_t>(i)].checked = !state_[static_cast<size_t>(i)].checked;
  if (c.onClick) c.onClick(*this);
}

void Form::choose(const std::string& name, const std::string& item) {
  const int i = idx(name);
  const ControlDef& c = def_->controls[static_cast<size_t>(i)];
  state_[static_cast<size_t>(i)].text = item;
  if (c.onClick) c.onClick(*this);
}

void Form::leave(const std::string& name) {
  const int i = idx(name);
  if (leaving_ == i) return;  // a message box raised while leaving must not leave again
  const ControlDef& c = def_->controls[static_cast<size_t>(i)];
  if (focus_ == i) focus_ = -1;
  if (!c.onLeave) return;
  const int outer = leaving_;
  leaving_ = i;
  c.onLeave(*this);
  leaving_ = outer;
}

int Form::nextFocusable(int from) const {
  const int n = size();
  for (int k = 1; k <= n; ++k) {
    const int j = ((from < 0 ? -1 : from) + k) % n;
    const ControlDef& c = def_->controls[static_cast<size_t>(j)];
    const ControlState& s = state_[static_cast<size_t>(j)];
    const bool takesFocus = c.kind == ControlKind::Entry || c.kind == ControlKind::Sheet ||
                            c.kind == ControlKind::Button || c.kind == ControlKind::Option ||
                            c.kind == ControlKind::Check || c.kind == ControlKind::Combo;
    if (takesFocus && s.enabled && s.visible && !(c.kind == ControlKind::Option && !s.checked)) return j;
  }
  return -1;
}

void Form::typeChar(char32_t ch) {
  if (focus_ < 0) return;
  const ControlDef& c = def_->controls[static_cast<size_t>(focus_)];
  if (c.kind != ControlKind::Entry && c.kind != ControlKind::Combo && c.kind != ControlKind::Sheet) return;
  ControlState& s = state_[static_cast<size_t>(focus_)];
  if (c.readOnly || !s.enabled) return;
  // Entries and sheet boxes carry their filter class (a sheet box is Plain unless its
  // window gives it one); drop-down lists take every character.
  const KeyResult r = c.kind != ControlKind::Combo ? FilterKey(c.filter, ch, c.filterParam)
                                                   : FilterKey(FilterClass::Plain, ch);
  switch (r.action) {
    case KeyAction::Drop:
      return;
    case KeyAction::Default:
      if (c.kind == ControlKind::Sheet) s.text += "\r\n";
      return;
    case KeyAction::MoveFocus: {
      const int from = focus_;
      const int next = nextFocusable(from);
      leave(def_->controls[static_cast<size_t>(from)].name);
      if (focus_ < 0) focus_ = next;  // unless the leave handler moved the focus itself
      return;
    }
    case KeyAction::Insert:
    case KeyAction::Replace:
      if (r.ch == kBackspace) {
        std::u32string u = Utf8ToU32(s.text);
        if (!u.empty()) u.pop_back();
        s.text = U32ToUtf8(u);
      } else {
        s.text += U32ToUtf8(std::u32string(1, r.ch));
      }
      return;
  }
}

void Form::type(const std::string& name, const std::string& utf8) {
  focus_ = idx(name);
  for (char32_t ch : Utf8ToU32(utf8)) typeChar(ch);
}

std::u32string Utf8ToU32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int len;
    if (c < 0x80) { cp = c; len = 1; }
    else if ((c >> 5) == 6) { cp = c & 0x1f; len = 2; }
    else if ((c >> 4) == 14) { cp = c & 0x0f; len = 3; }
    else if ((c >> 3) == 30) { cp = c & 0x07; len = 4; }
    else { out.push_back(0xfffd); ++i; continue; }
    if (i + static_cast<size_t>(len) > s.size()) { out.push_back(0xfffd); break; }
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((cc >> 6) != 2) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3f);
    }
    if (!ok) { out.push_back(0xfffd); ++i; continue; }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

std::string U32ToUtf8(const std::u32string& s) {
  std::string out;
  for (char32_t cp : s) {
    if (cp < 0x80) out.push_back(static_cast<char>(cp));
    else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    } else {
      out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
    }
  }
  return out;
}

}  // namespace qinglan
