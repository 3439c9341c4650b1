// Saved inputs: capture -> line -> parse -> apply gives the window back, for every built
// window of the catalogue; the line runs through qinglan-cli batch to the same output;
// refused texts and files; the write through a temporary file.
#include "core/saved_inputs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "core/catalogue.h"
#include "core/json.h"

namespace qinglan {
namespace {

std::string StateOf(const Form& f) {
  std::ostringstream o;
  for (int i = 0; i < f.size(); ++i) {
    const ControlState& s = f.at(i);
    o << f.def().controls[static_cast<size_t>(i)].name << " text=" << s.text << " checked=" << s.checked
      << " enabled=" << s.enabled << " visible=" << s.visible << " fg=" << s.fg.hex() << " bg=" << s.bg.hex()
      << "\n";
  }
  return o.str();
}

// The controls whose text or check differs (fields, lists, results, sheets, options,
// check boxes), one line each, shortened. Which diagram a window shows is not an input:
// choosing the list item already shown redraws one, and such a choice is no difference.
std::string Differences(const Form& a, const Form& b) {
  std::string out;
  for (int i = 0; i < a.size(); ++i) {
    const ControlState &x = a.at(i), &y = b.at(i);
    if (x.text != y.text || x.checked != y.checked)
      out += a.def().controls[static_cast<size_t>(i)].name + ": " + x.text.substr(0, 60) + " / " +
             y.text.substr(0, 60) + " checked " + std::to_string(x.checked) + "/" + std::to_string(y.checked) +
             " enabled " + std::to_string(x.enabled) + "/" + std::to_string(y.enabled) + " visible " +
             std::to_string(x.visible) + "/" + std::to_string(y.visible) + "\n";
  }
  return out;
}

// A changed value for a field: its default scaled when it is a number, else a number.
std::string ChangedText(const std::string& def, std::mt19937_64& rng) {
  static const double factors[] = {0.5, 0.8, 1.1, 1.25, 2};
  char* end = nullptr;
  const double v = std::strtod(def.c_str(), &end);
  const double f = factors[rng() % 5];
  char buf[32];
  if (!def.empty() && end && *end == '\0') std::snprintf(buf, sizeof buf, "%g", v == 0 ? f : v * f);
  else std::snprintf(buf, sizeof buf, "%g", 10 * f);
  return buf;
}

// A person's edits on a fresh window: some fields changed, some options and check boxes
// clicked, some list items chosen, in a shuffled order; then the compute button.
void Edit(Form& f, std::mt19937_64& rng) {
  const FormDef& def = f.def();
  std::vector<size_t> order(def.controls.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), rng);
  for (size_t i : order) {
    const ControlDef& c = def.controls[i];
    if (rng() % 2) continue;
    switch (c.kind) {
      case ControlKind::Entry:
        if (!c.result && !c.readOnly) f.setText(c.name, ChangedText(c.text, rng));
        break;
      case ControlKind::Combo:
        if (!c.items.empty()) f.choose(c.name, c.items[rng() % c.items.size()]);
        else if (!c.fixedList) f.setText(c.name, ChangedText(c.text, rng));
        break;
      case ControlKind::Option:
      case ControlKind::Check:
        f.click(c.name);
        break;
      default:
        break;
    }
  }
  if (!def.computeButton.empty()) f.click(def.computeButton);
}

std::vector<std::string> BuiltWindows() {
  std::vector<std::string> out;
  for (const auto& e : Catalogue())
    if (IsBuilt(e.window)) out.push_back(e.window);
  return out;
}

TEST(SavedInputs, RoundTripGivesEveryBuiltWindowBack) {
  const auto windows = BuiltWindows();
  ASSERT_GE(windows.size(), 20u);
  for (const auto& w : windows) {
    const FormDef& def = FindForm(w);
    for (int variant = 0; variant < 12; ++variant) {
      SCOPED_TRACE(w + " variant " + std::to_string(variant));
      std::mt19937_64 rng(1000 + variant);
      RecordingSink sink;
      Form before(def, &sink);
      if (variant > 0) Edit(before, rng);  // variant 0: the defaults
      else if (!def.computeButton.empty()) before.click(def.computeButton);
      const SavedInputs saved = CaptureInputs(before);
      if (variant == 0) {
        EXPECT_TRUE(saved.actions.empty()) << InputsLine(saved);
      }
      const std::string line = InputsLine(saved);
      EXPECT_EQ(line.find('\n'), std::string::npos);
      const SavedInputs read = ParseInputs(line);
      EXPECT_EQ(read.window, w);
      EXPECT_EQ(read.actions, saved.actions);

      RecordingSink replaySink;
      Form after(def, &replaySink);
      RunInputs(after, read.actions);
      ASSERT_EQ(Differences(after, before), "") << line;
      // The same line through qinglan-cli batch gives the window as reopened.
      EXPECT_EQ(cli::BatchLine(line), cli::FormJson(after, replaySink.messages));
    }
  }
}

// A window whose option rewrites a field declared before it: the field is set again
// after the option, and results and sheets are not saved.
const FormDef& RewritingWindow() {
  static const FormDef def("Probe", "探针", column({
      row({"fc=", entry("Text1", "14.3", FilterClass::Decimal)}),
      row({"h=", entry("Text2", "500", FilterClass::Decimal)}),
      frame("Frame1", "混凝土", {
          option("Option1", "C30", true, [](Form& f) { f.setText("Text1", "14.3"); }),
          option("Option2", "C40", false, [](Form& f) { f.setText("Text1", "19.1"); }),
      }),
      check("Check1", "考虑地震"),
      combo("Combo1", {"HPB235", "HRB335"}, "HRB335", true),
      row({"M=", entry("Text3", "").result()}),
      sheet("Text4"),
      button("Command1", "计算", [](Form& f) {
        f.setText("Text3", f.text("Text1") + "×" + f.text("Text2"));
        f.setText("Text4", "计算书\r\n");
      }),
  }));
  return def;
}

TEST(SavedInputs, CaptureKeepsDeclarationOrderAndSetsARewrittenFieldAgain) {
  Form f(RewritingWindow());
  f.setText("Text2", "600");
  f.click("Option2");        // fc 19.1 from the option
  f.setText("Text1", "20");  // then typed over
  f.click("Check1");
  f.choose("Combo1", "HPB235");
  f.click("Command1");
  const SavedInputs s = CaptureInputs(f);
  EXPECT_EQ(InputsLine(s), R"({"window":"Probe","actions":["Text1=20","Text2=600","click:Option2",)"
                           R"("click:Check1","Combo1=HPB235","Text1=20"]})");
  Form g(RewritingWindow());
  RunInputs(g, s.actions);
  EXPECT_EQ(StateOf(g), StateOf(f));
  EXPECT_EQ(g.text("Text3"), "20×600");
}

TEST(SavedInputs, AFixedListShowingNoItemIsLeftOut) {
  Form f(RewritingWindow());
  f.setText("Combo1", "");  // as a handler may blank it
  EXPECT_TRUE(CaptureInputs(f).actions.empty());
}

std::string TempDir() {
  char tmpl[] = "/tmp/qinglan-saved-XXXXXX";
  const char* d = mkdtemp(tmpl);
  return d ? d : "/tmp";
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(SavedInputs, RefusedTextsAndFilesSayWhy) {
  const std::string dir = TempDir();
  struct Case {
    const char* what;
    std::string bytes;
    InputsFault fault;
    const char* message;  // a piece of the reason
  };
  const std::string big = "{\"window\":\"Form8\",\"actions\":[\"Text4=" + std::string(kMaxInputsFileBytes, 'x') + "\"]}";
  const std::vector<Case> cases = {
      {"garbage", "\x89PNG\r\n\x1a\n", InputsFault::NotJson, "JSON: parse error"},
      {"empty", "", InputsFault::NotJson, "JSON: parse error"},
      {"an array", "[\"Form8\"]", InputsFault::NotInputs, "must be a JSON object"},
      {"no window", "{\"actions\":[]}", InputsFault::NotInputs, "\"window\" (a string) is missing"},
      {"a number for actions", "{\"window\":\"Form8\",\"actions\":5}", InputsFault::NotInputs, "array of strings"},
      {"a number among actions", "{\"window\":\"Form8\",\"actions\":[\"Text1=3\",5]}", InputsFault::NotInputs,
       "array of strings"},
      {"unknown window", "{\"window\":\"Form99\",\"actions\":[]}", InputsFault::UnknownWindow, "Form99"},
      {"unknown control", "{\"window\":\"Form8\",\"actions\":[\"Text1=3\",\"Text99=1\"]}",
       InputsFault::UnknownControl, "Form8 has no control Text99"},
      {"text of a button", "{\"window\":\"Form8\",\"actions\":[\"Command1=1\"]}", InputsFault::BadAction,
       "its text cannot be set"},
      {"click on a field", "{\"window\":\"Form8\",\"actions\":[\"click:Text1\"]}", InputsFault::BadAction,
       "not a button"},
      {"no action", "{\"window\":\"Form8\",\"actions\":[\"Text1\"]}", InputsFault::BadAction, "NAME=TEXT"},
      {"too large", big, InputsFault::TooLarge, "larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    const std::string path = dir + "/case.qinglan.json";
    WriteBytes(path, c.bytes);
    try {
      ReadInputsFile(path);
      ADD_FAILURE() << c.what << " was not refused";
    } catch (const InputsError& e) {
      EXPECT_EQ(e.fault, c.fault) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  try {
    ReadInputsFile(dir + "/missing.qinglan.json");
    ADD_FAILURE() << "a missing file was read";
  } catch (const InputsError& e) {
    EXPECT_EQ(e.fault, InputsFault::Unreadable);
  }
  // Exactly 1 MiB is still read (and refused only for what it holds).
  std::string exact = "{\"window\":\"Form8\",\"actions\":[]}";
  exact += std::string(kMaxInputsFileBytes - exact.size(), ' ');
  WriteBytes(dir + "/exact.qinglan.json", exact);
  EXPECT_EQ(ReadInputsFile(dir + "/exact.qinglan.json").window, "Form8");
  std::system(("rm -rf " + dir).c_str());
}

TEST(SavedInputs, WriteReplacesTheFileWholeOrNotAtAll) {
  const std::string dir = TempDir();
  const std::string path = dir + "/独立基础.qinglan.json";
  WriteInputsFile(path, {"Form8", {"Text1=300"}});
  EXPECT_EQ(ReadBytes(path), "{\"window\":\"Form8\",\"actions\":[\"Text1=300\"]}\n");
  EXPECT_EQ(ReadInputsFile(path).actions, std::vector<std::string>{"Text1=300"});
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_NE(st.st_mode & 0044, 0u);  // readable by others, as an ordinary document

  // A save into a folder that cannot take a new file fails and leaves the earlier file.
  if (geteuid() != 0) {  // root writes anyway
    chmod(dir.c_str(), 0555);
    EXPECT_THROW(WriteInputsFile(path, {"Form8", {"Text1=400"}}), InputsError);
    chmod(dir.c_str(), 0755);
    EXPECT_EQ(ReadBytes(path), "{\"window\":\"Form8\",\"actions\":[\"Text1=300\"]}\n");
  }
  // A save whose rename fails (a folder stands at the name) leaves no temporary file.
  const std::string blocked = dir + "/blocked.qinglan.json";
  mkdir(blocked.c_str(), 0755);
  WriteBytes(blocked + "/keep", "x");
  try {
    WriteInputsFile(blocked, {"Form8", {}});
    ADD_FAILURE() << "a folder was overwritten";
  } catch (const InputsError& e) {
    EXPECT_EQ(e.fault, InputsFault::Unwritable);
  }
  EXPECT_EQ(ReadBytes(blocked + "/keep"), "x");
  // The folder holds the saved file, the blocked folder and nothing else.
  std::string listing;
  FILE* p = popen(("ls -A '" + dir + "'").c_str(), "r");
  char buf[256];
  while (p && fgets(buf, sizeof buf, p)) listing += buf;
  if (p) pclose(p);
  EXPECT_EQ(listing, "blocked.qinglan.json\n独立基础.qinglan.json\n");
  // A save into a folder that does not exist says so.
  EXPECT_THROW(WriteInputsFile(dir + "/nope/x.qinglan.json", {"Form8", {}}), InputsError);
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace qinglan
