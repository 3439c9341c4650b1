// The form model: a window declared once (FormDef: controls, labels, defaults,
// filters, layout, handlers) and its live state (Form: texts, checks, enabled,
// visible, colours, focus) with a MessageSink through which every message box goes.
// The desktop shell draws a FormDef and mirrors a Form; the command-line front and the
// tests drive the same Form without a display.
#pragma once
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/drawing.h"
#include "core/entry_filter.h"
#include "core/number_text.h"
#include "core/report_text.h"

namespace qinglan {

class Form;
using Handler = std::function<void(Form&)>;

enum class ControlKind { Entry, Sheet, Label, Frame, Button, Option, Check, Combo, Picture };
const char* ControlKindName(ControlKind k);  // "entry", "sheet", ...

enum class MessageIcon { Error, None };
enum class Scroll { Both, Vertical };

struct ControlDef {
  std::string name;
  ControlKind kind = ControlKind::Label;
  std::string text;   // default text, caption or label text
  std::string label;  // what a person reads beside an entry ("Mk= … kN.m"), for describe
  FilterClass filter = FilterClass::Plain;
  int filterParam = 0;
  std::vector<std::string> items;  // drop-down list items
  bool fixedList = false;          // a fixed list refuses texts that are not items
  bool visible = true, enabled = true, checked = false, readOnly = false;
  bool result = false;  // a result field: shown by the command-line front with its label
  Color fg = kBlack;
  Color bg = kButtonFace;
  bool bgSet = false;
  int fontPt = 0;  // 0: the window's font
  bool bold = false;
  Scroll scroll = Scroll::Both;
  bool vertical = false;  // labels: the characters stand one under the other
  int widthChars = 0;  // entries: width in characters (0: default)
  int widthPx = 0, heightPx = 0;  // pictures, sheets, frames: preferred size (0: free)
  std::shared_ptr<const Drawing> drawing;  // pictures
  std::string group;                       // option buttons: the enclosing frame
  Handler onClick, onLeave;
};

// Layout tree: rows and columns of controls and static text pieces; a Stack puts its
// children in the same place (pictures over a sheet box); a frame control holds a
// column of children. A Place inside a Stack sets its children, as a row, over the
// stack's first picture at a point of that picture's drawing (fields laid on a sketch
// at the dimension they denote).
struct Node {
  enum Type { Row, Column, Stack, Control, Text, Stretch, Place };
  Type type = Text;
  std::string text;                      // Text pieces
  float x = 0, y = 0;                    // Place: top left, in drawing units
  std::shared_ptr<ControlDef> control;   // while declaring
  int index = -1;                        // the control's index once the form is built
  std::vector<Node> children;

  Node() = default;
  Node(const char* s) : type(Text), text(s) {}          // NOLINT: a label piece
  Node(std::string s) : type(Text), text(std::move(s)) {}  // NOLINT

  // Modifiers of a control node, chained after entry(), button(), ...
  Node& hidden() { control->visible = false; return *this; }
  Node& disabled() { control->enabled = false; return *this; }
  Node& readOnly() { control->readOnly = true; return *this; }
  Node& result() { control->result = true; return *this; }
  Node& checked(bool on = true) { control->checked = on; return *this; }
  Node& fg(Color c) { control->fg = c; return *this; }
  Node& bg(Color c) { control->bg = c; control->bgSet = true; return *this; }
  Node& font(int pt, bool boldFace = false) { control->fontPt = pt; control->bold = boldFace; return *this; }
  Node& width(int chars) { control->widthChars = chars; return *this; }
  Node& size(int w, int h) { control->widthPx = w; control->heightPx = h; return *this; }
  Node& label(std::string s) { control->label = std::move(s); return *this; }
  Node& onClick(Handler h) { control->onClick = std::move(h); return *this; }
  Node& onLeave(Handler h) { control->onLeave = std::move(h); return *this; }
  Node& filterParam(int p) { control->filterParam = p; return *this; }
  Node& scroll(Scroll s) { control->scroll = s; return *this; }
  // A caption set vertically beside what it names, one character under the other; its
  // blanks are where the column breaks between letters, not characters of their own.
  Node& vertical() { control->vertical = true; return *this; }
};

// Declaration vocabulary.
Node row(std::vector<Node> children);
Node column(std::vector<Node> children);
Node stack(std::vector<Node> children);
Node stretch();
// Children set as a row with their top left at (x, y) of the drawing of the enclosing
// stack's first picture.
Node place(float x, float y, std::vector<Node> children);
Node frame(const std::string& name, const std::string& caption, std::vector<Node> children);
Node entry(const std::string& name, const std::string& text, FilterClass filter = FilterClass::Plain);
Node sheet(const std::string& name, Scroll scroll = Scroll::Both, const std::string& text = "");
Node label(const std::string& name, const std::string& text);
Node button(const std::string& name, const std::string& caption, Handler onClick = {});
Node option(const std::string& name, const std::string& caption, bool checked = false, Handler onClick = {});
Node check(const std::string& name, const std::string& caption, bool checked = false, Handler onClick = {});
// A drop-down list; `fixed` lists accept only their items. The handler runs whenever
// an item is chosen, also the one already shown.
Node combo(const std::string& name, std::vector<std::string> items, const std::string& text, bool fixed,
           Handler onChoose = {});
Node picture(const std::string& name, std::shared_ptr<const Drawing> drawing = nullptr);
// The handler of a button whose only action is to show a reference chart window.
Handler OpenChart(std::string chart);

class FormDef {
 public:
  std::string name, caption;
  MessageIcon icon = MessageIcon::Error;
  std::vector<ControlDef> controls;  // declaration order = tab order
  Node root;
  std::string computeButton;  // clicked last by the CLI when no action clicks a button

  // Builds the definition: collects the controls of `root` in declaration order,
  // groups option buttons by frame, fills describe labels from neighbouring text.
  // `computeButton` empty: the only command button, if there is exactly one.
  FormDef(std::string name, std::string caption, Node root, MessageIcon icon = MessageIcon::Error,
          std::string computeButton = {});

  int indexOf(const std::string& controlName) const;  // -1 when absent
  const ControlDef& control(const std::string& controlName) const;

 private:
  std::unordered_map<std::string, int> index_;
};

struct ControlState {
  std::string text;
  bool checked = false, enabled = true, visible = true;
  Color fg, bg;
  int fontPt = 0;
  bool bold = false;
  int z = 0;  // pictures: larger is on top
};

struct Message {
  std::string text, title;
  MessageIcon icon = MessageIcon::Error;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  virtual void show(const Form& form, const Message& m) = 0;
  // A button asks for a reference chart window by name (core/chart.h). The desktop
  // opens it modeless, once, or brings it to the front; other fronts may record it.
  virtual void openChart(const Form& /*form*/, const std::string& /*chart*/) {}
};

// Keeps the messages in order (command-line front, tests), and the charts asked for.
class RecordingSink : public MessageSink {
 public:
  void show(const Form&, const Message& m) override { messages.push_back(m); }
  void openChart(const Form&, const std::string& chart) override { charts.push_back(chart); }
  std::vector<Message> messages;
  std::vector<std::string> charts;
};

class UnknownControl : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Form {
 public:
  explicit Form(const FormDef& def, MessageSink* sink = nullptr);

  const FormDef& def() const { return *def_; }
  int size() const { return static_cast<int>(state_.size()); }
  ControlState& at(int i) { return state_.at(static_cast<size_t>(i)); }
  const ControlState& at(int i) const { return state_.at(static_cast<size_t>(i)); }
  ControlState& operator[](const std::string& name) { return state_[idx(name)]; }
  const ControlState& operator[](const std::string& name) const { return state_[idx(name)]; }

  const std::string& text(const std::string& name) const { return state_[idx(name)].text; }
  void setText(const std::string& name, std::string t) { state_[idx(name)].text = std::move(t); }
  double number(const std::string& name) const { return ParseNumber(text(name)); }
  bool checked(const std::string& name) const { return state_[idx(name)].checked; }
  // Checking an option button clears the others of its frame.
  void setChecked(const std::string& name, bool on);
  void setVisible(const std::string& name, bool on) { state_[idx(name)].visible = on; }
  void setEnabled(const std::string& name, bool on) { state_[idx(name)].enabled = on; }
  void setFg(const std::string& name, Color c) { state_[idx(name)].fg = c; }
  void setBg(const std::string& name, Color c) { state_[idx(name)].bg = c; }
  // Puts a picture on top of the others.
  void bringToFront(const std::string& name) { state_[idx(name)].z = ++zTop_; }

  // Shows a message box in the window's style (error icon, or none in some windows).
  void message(const std::string& text, const std::string& title);
  // A stop after a refused input: the message, then the sheet emptied and the named
  // result fields blanked, so nothing of the refused compute stays on screen.
  void refuse(const std::string& text, const std::string& title, const std::string& sheetName,
              std::initializer_list<const char*> blankFields = {});
  // Asks the front to show the reference chart window of that name (see MessageSink).
  void openChart(const std::string& chart);
  MessageSink* sink() const { return sink_; }
  void setSink(MessageSink* s) { sink_ = s; }

  // --- what a user does -------------------------------------------------------
  // Command button, option button (checked, then its handler) or check box (toggled,
  // then its handler).
  void click(const std::string& name);
  // Chooses a list item (its handler runs, also for the item already shown).
  void choose(const std::string& name, const std::string& item);
  // The field loses the focus: its leave handler runs (once; re-entry is ignored).
  void leave(const std::string& name);
  // Types one character into the focused entry through its keystroke filter, caret at
  // the end; Enter that moves the focus makes the field lose it.
  void typeChar(char32_t ch);
  // Focuses the field and types the text (UTF-8) character by character.
  void type(const std::string& name, const std::string& utf8);
  void focus(const std::string& name) { focus_ = idx(name); }
  int focusIndex() const { return focus_; }
  // The next control after `from` that can take the focus, in tab order (-1: none).
  int nextFocusable(int from) const;

 private:
  int idx(const std::string& name) const;
  const FormDef* def_;
  std::vector<ControlState> state_;
  MessageSink* sink_;
  int focus_ = -1;
  int zTop_ = 0;
  int leaving_ = -1;
};

// UTF-8 helpers used by the fronts.
std::u32string Utf8ToU32(const std::string& s);
std::string U32ToUtf8(const std::u32string& s);

}  // namespace qinglan
