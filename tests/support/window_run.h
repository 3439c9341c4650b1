// Shared pieces of the calculator tests: a sheet split into its lines and the message
// boxes a compute raised, in order; a window driven through its entries and compute
// button; the whole-sheet comparison with a golden list of lines.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "core/form.h"

namespace qinglan::testing {

// The lines of a sheet; every line, the last one included, must end with CR LF.
inline std::vector<std::string> SheetLines(const std::string& sheet) {
  std::vector<std::string> out;
  size_t p = 0;
  for (size_t q; (q = sheet.find("\r\n", p)) != std::string::npos; p = q + 2) out.push_back(sheet.substr(p, q - p));
  EXPECT_EQ(p, sheet.size()) << "the sheet must end with CR LF";
  return out;
}

// "text/title" of every message box, in the order shown.
inline std::vector<std::string> MessageTexts(const RecordingSink& sink) {
  std::vector<std::string> out;
  for (const auto& m : sink.messages) out.push_back(m.text + "/" + m.title);
  return out;
}

// Entry texts to set, in order: (control name, text).
using EntryTexts = std::vector<std::pair<std::string, std::string>>;

// A window driven as a person drives it: texts typed over (a drop-down list's item
// chosen), controls clicked (options), then the compute button; the messages of the
// last compute only.
struct WindowRun {
  RecordingSink sink;
  Form form;
  std::string sheetField, computeButton;

  WindowRun(const std::string& window, std::string sheet, std::string button = "Command1")
      : form(FindForm(window), &sink), sheetField(std::move(sheet)), computeButton(std::move(button)) {}
  void compute(const EntryTexts& texts, const std::vector<std::string>& clicks = {}) {
    sink.messages.clear();
    for (const auto& [name, text] : texts) {
      if (form.def().control(name).kind == ControlKind::Combo) form.choose(name, text);
      else form.setText(name, text);
    }
    for (const auto& c : clicks) form.click(c);
    form.click(computeButton);
  }
  std::vector<std::string> lines() const { return SheetLines(form.text(sheetField)); }
  std::vector<std::string> messages() const { return MessageTexts(sink); }
  // The texts of the named controls, in the order named.
  std::vector<std::string> texts(const std::vector<std::string>& names) const {
    std::vector<std::string> out;
    for (const auto& n : names) out.push_back(form.text(n));
    return out;
  }
};

// The named controls hold the given texts.
inline void ExpectTexts(const Form& form, const std::vector<std::pair<std::string, std::string>>& expected) {
  for (const auto& [name, text] : expected) EXPECT_EQ(form.text(name), text) << name;
}

// An option pair that switches controls: at first all are disabled; choosing `on`
// unchecks `off` and enables them; choosing `off` disables them again.
inline void ExpectOptionPairSwitches(Form& form, const std::string& on, const std::string& off,
                                     const std::vector<std::string>& controls) {
  for (const auto& n : controls) EXPECT_FALSE(form[n].enabled) << n;
  form.click(on);
  EXPECT_FALSE(form.checked(off));
  for (const auto& n : controls) EXPECT_TRUE(form[n].enabled) << n;
  form.click(off);
  for (const auto& n : controls) EXPECT_FALSE(form[n].enabled) << n;
}

// A refused compute: `message` ("text/title") is the last box shown, every box is an
// error box, the sheet is emptied and every result text given is blank.
inline void ExpectRefused(const WindowRun& r, const std::string& message, const std::vector<std::string>& results) {
  ASSERT_FALSE(r.sink.messages.empty()) << message;
  EXPECT_EQ(r.messages().back(), message);
  for (const auto& m : r.sink.messages) EXPECT_EQ(m.icon, MessageIcon::Error);
  EXPECT_EQ(r.form.text(r.sheetField), "") << message;
  for (const auto& s : results) EXPECT_EQ(s, "") << message;
}

// A sheet of `slots` lines: the golden lines first, every slot after them empty.
inline void ExpectSheet(const std::vector<std::string>& lines, size_t slots, const std::vector<std::string>& golden) {
  ASSERT_EQ(lines.size(), slots);
  for (size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(lines[i], golden[i]) << "line " << i + 1;
  for (size_t i = golden.size(); i < lines.size(); ++i) EXPECT_EQ(lines[i], "") << "line " << i + 1;
}

// Entries declared with their default texts, all with the one filter.
struct EntryDefault {
  const char* name;
  const char* text;
};
inline void ExpectEntryDefaults(const FormDef& def, const std::vector<EntryDefault>& fields, FilterClass filter) {
  for (const auto& c : fields) {
    const ControlDef& d = def.control(c.name);
    EXPECT_EQ(d.kind, ControlKind::Entry) << c.name;
    EXPECT_EQ(d.text, c.text) << c.name;
    EXPECT_EQ(d.filter, filter) << c.name;
  }
}

// Every wanted text stands among the lettering of the picture's drawing.
inline void ExpectDrawingLetters(const FormDef& def, const std::string& picture, const std::vector<std::string>& wanted) {
  ASSERT_NE(def.control(picture).drawing, nullptr) << picture;
  std::vector<std::string> letters;
  for (const auto& op : def.control(picture).drawing->ops)
    if (!op.text.empty()) letters.push_back(op.text);
  for (const auto& want : wanted) {
    bool found = false;
    for (const auto& l : letters) found = found || l == want;
    EXPECT_TRUE(found) << picture << " lacks " << want;
  }
}

}  // namespace qinglan::testing
