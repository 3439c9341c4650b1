// Any text in any field of the basement windows ends in a result or a message box:
// never a crash, and never "nan", "inf" or the overflow mark in a shown text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/catalogue.h"

namespace qinglan {
namespace {

const std::vector<std::string> kTexts = {
    "", " ", ".", "-", "0", "-0", "1", "-1", "0.5", "3.0.0", "5-3", "1e308", "-1e308", "1e39", "-1e39", "1e-320",
    "1e-200", "1e200", "&HFFFF", "&O777", "2e2", "1,234.5", "30", "25", "55", "80", "300", "360", "16", "100",
    "350", "120", "50", "-4.5", "-0.5", "-1", "9999999", "0.0000001", "abc", "１２",
};

void expectNothingUndefinedShown(const Form& f, const std::string& trace) {
  for (int i = 0; i < f.size(); ++i) {
    const std::string& s = f.at(i).text;
    for (const char* bad : {"nan", "inf", "溢出", "NaN", "Inf"})
      ASSERT_EQ(s.find(bad), std::string::npos) << f.def().controls[static_cast<size_t>(i)].name << " after " << trace;
  }
}

TEST(BasementInputs, RandomTextsNeverShowUndefinedNumbers) {
  std::mt19937 rng(20091);
  for (const char* window : {"Form1", "Form2", "Form3", "Form14"}) {
    const FormDef& def = FindForm(window);
    std::vector<std::string> entries, toggles;
    for (const auto& c : def.controls) {
      if (c.kind == ControlKind::Entry && !c.result) entries.push_back(c.name);
      if (c.kind == ControlKind::Option || c.kind == ControlKind::Check) toggles.push_back(c.name);
    }
    ASSERT_FALSE(entries.empty());
    for (int run = 0; run < 400; ++run) {
      RecordingSink sink;
      Form f(def, &sink);
      std::string trace;
      const int changes = 1 + static_cast<int>(rng() % 4);
      for (int k = 0; k < changes; ++k) {
        const std::string& name = entries[rng() % entries.size()];
        const std::string& text = kTexts[rng() % kTexts.size()];
        f.setText(name, text);
        trace += name + "=" + text + " ";
      }
      for (const auto& t : toggles)
        if (rng() % 2) {
          f.click(t);
          trace += "click:" + t + " ";
        }
      f.click("Command1");
      expectNothingUndefinedShown(f, trace);
      for (const auto& m : sink.messages) ASSERT_EQ(m.text.find("nan"), std::string::npos) << trace;
    }
  }
}

}  // namespace
}  // namespace qinglan
