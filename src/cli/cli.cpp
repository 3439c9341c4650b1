#include "cli/cli.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "cli/sheet_output.h"
#include "core/catalogue.h"
#include "core/chart.h"
#include "core/json.h"
#include "core/saved_inputs.h"

namespace qinglan::cli {

namespace {

const FormDef& windowDef(const std::string& window) {
  if (!FindCatalogueEntry(window)) throw UsageError("unknown window: " + window + " (see 'qinglan-cli list')");
  return FindForm(window);
}

struct Ran {
  const FormDef* def;
  std::unique_ptr<RecordingSink> sink;
  std::unique_ptr<Form> form;
};

Ran runWindow(const std::string& window, const std::vector<std::string>& actions) {
  Ran r;
  r.def = &windowDef(window);
  r.sink = std::make_unique<RecordingSink>();
  r.form = std::make_unique<Form>(*r.def, r.sink.get());
  try {
    RunInputs(*r.form, actions);
  } catch (const InputsError& e) {
    throw UsageError(e.what());
  }
  return r;
}

Json resultObjectOf(const FormDef& def) {
  Json controls = Json::object();
  for (const ControlDef& c : def.controls)
    controls[c.name] = Json{{"kind", ControlKindName(c.kind)}, {"text", ""}, {"checked", false}, {"enabled", true},
                            {"visible", true}, {"foreground", ""}, {"background", ""}};
  return Json{{"window", def.name}, {"caption", def.caption}, {"messages", Json::array()},
              {"controls", std::move(controls)}};
}

bool isResultObjectOf(const Json& j, const FormDef& def) {
  if (!j.is_object() || j.size() != 4 || j.at("window") != def.name || j.at("caption") != def.caption) return false;
  const auto& controls = j.at("controls").get_ref<const Json::object_t&>();
  if (controls.size() != def.controls.size()) return false;
  auto it = controls.begin();
  for (const ControlDef& c : def.controls) {
    if (it->first != c.name || it->second.at("kind") != ControlKindName(c.kind)) return false;
    ++it;
  }
  return true;
}

// The result object of a window is built once per window and its values overwritten in
// place for every run: a batch of thousands of lines then allocates nothing per control.
// The cached object is checked against the window before use, so a window declared anew
// at the same address gets its own object.
Json& resultObject(const FormDef& def) {
  thread_local std::unordered_map<const FormDef*, Json> cache;
  Json& j = cache[&def];
  if (!isResultObjectOf(j, def)) j = resultObjectOf(def);
  return j;
}

// Color::hex() into a string kept from the previous run ("#rrggbb"), without formatting.
void writeHex(std::string& out, Color c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out.resize(7);
  out[0] = '#';
  const uint8_t parts[3] = {c.r, c.g, c.b};
  for (int k = 0; k < 3; ++k) {
    out[static_cast<size_t>(1 + 2 * k)] = kDigits[parts[k] >> 4];
    out[static_cast<size_t>(2 + 2 * k)] = kDigits[parts[k] & 15];
  }
}

// The result object; a run whose buttons asked for reference charts lists them last.
std::string toJson(const Ran& r) {
  if (r.sink->charts.empty()) return FormJson(*r.form, r.sink->messages);
  Json o = Json::parse(FormJson(*r.form, r.sink->messages));
  o["charts"] = r.sink->charts;
  return DumpJson(o);
}

}  // namespace

std::string FormJson(const Form& form, const std::vector<Message>& messages) {
  const FormDef& def = form.def();
  Json& o = resultObject(def);
  Json& shown = o["messages"];
  shown.clear();
  for (const auto& m : messages)
    shown.push_back(Json{{"text", m.text}, {"title", m.title}, {"icon", m.icon == MessageIcon::Error ? "error" : "none"}});
  auto it = o["controls"].get_ref<Json::object_t&>().begin();
  for (int i = 0; i < form.size(); ++i, ++it) {
    const ControlState& s = form.at(i);
    auto v = it->second.get_ref<Json::object_t&>().begin();  // kind, text, checked, enabled, visible, foreground, background
    (++v)->second.get_ref<std::string&>() = s.text;
    (++v)->second.get_ref<bool&>() = s.checked;
    (++v)->second.get_ref<bool&>() = s.enabled;
    (++v)->second.get_ref<bool&>() = s.visible;
    writeHex((++v)->second.get_ref<std::string&>(), s.fg);
    writeHex((++v)->second.get_ref<std::string&>(), s.bg);
  }
  return DumpJson(o);
}

namespace {

std::string crlfToLf(const std::string& s) {
  std::string o;
  o.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i)
    if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) o.push_back(s[i]);
  return o;
}

std::string toText(const Ran& r) {
  std::ostringstream o;
  o << r.def->caption << " (" << r.def->name << ")\n";
  for (const auto& m : r.sink->messages) o << "[" << m.title << "] " << m.text << "\n";
  for (const auto& c : r.sink->charts) o << "chart " << c << "\n";
  for (int i = 0; i < r.form->size(); ++i) {
    const ControlDef& c = r.def->controls[static_cast<size_t>(i)];
    if (c.result) o << c.name << "  " << (c.label.empty() ? c.name : c.label) << "  " << r.form->at(i).text << "\n";
  }
  for (int i = 0; i < r.form->size(); ++i) {
    const ControlDef& c = r.def->controls[static_cast<size_t>(i)];
    if (c.kind == ControlKind::Sheet && !r.form->at(i).text.empty()) o << "\n" << crlfToLf(r.form->at(i).text);
  }
  return o.str();
}

// The text of the window's calculation sheet (its first sheet box).
const std::string& sheetText(const Ran& r) {
  for (int i = 0; i < r.form->size(); ++i)
    if (r.def->controls[static_cast<size_t>(i)].kind == ControlKind::Sheet) return r.form->at(i).text;
  throw UsageError(r.def->name + " has no calculation sheet");
}

std::string listJson() {
  Json rows = Json::array();
  for (const auto& e : Catalogue())
    rows.push_back(Json{{"window", e.window},
                        {"caption", e.caption},
                        {"menu", {e.topCaption, e.commandCaption ? e.commandCaption : e.topCaption}}});
  return DumpJson(rows);
}

std::string listText() {
  std::string o;
  for (const auto& e : Catalogue()) {
    o += std::string(e.window) + "\t" + e.caption + "\t" + e.topCaption;
    if (e.commandCaption) o += std::string(" / ") + e.commandCaption;
    if (!IsBuilt(e.window)) o += "\t(未完成)";
    o += "\n";
  }
  return o;
}

std::string describeLabel(const ControlDef& c) {
  if (c.kind == ControlKind::Entry || c.kind == ControlKind::Combo || c.kind == ControlKind::Sheet) return c.label;
  if (c.kind == ControlKind::Picture) return "";
  // An option button drawn without a caption (its text stands beside it) is named by its label.
  return c.text.empty() ? c.label : c.text;
}

}  // namespace

std::string DescribeJson(const FormDef& def) {
  Json controls = Json::array();
  for (const ControlDef& c : def.controls) {
    Json o{{"name", c.name},
           {"kind", ControlKindName(c.kind)},
           {"label", describeLabel(c)},
           {"default", c.kind == ControlKind::Option || c.kind == ControlKind::Check
                           ? (c.checked ? "checked" : "unchecked") : c.text},
           {"filter", c.kind == ControlKind::Entry ? Json(FilterClassName(c.filter)) : Json()}};
    if (c.kind == ControlKind::Combo) o["items"] = c.items;
    controls.push_back(std::move(o));
  }
  return DumpJson(Json{{"window", def.name}, {"caption", def.caption}, {"controls", std::move(controls)}});
}

namespace {

std::string describeText(const FormDef& def) {
  std::ostringstream o;
  o << def.name << "\t" << def.caption << "\n";
  for (const auto& c : def.controls) {
    o << c.name << "\t" << ControlKindName(c.kind) << "\t" << describeLabel(c) << "\t";
    if (c.kind == ControlKind::Option || c.kind == ControlKind::Check) o << (c.checked ? "checked" : "unchecked");
    else o << "\"" << c.text << "\"";
    if (c.kind == ControlKind::Entry) o << "\t" << FilterClassName(c.filter);
    if (c.kind == ControlKind::Combo) {
      o << "\t[";
      for (size_t k = 0; k < c.items.size(); ++k) o << (k ? "|" : "") << c.items[k];
      o << "]";
    }
    o << "\n";
  }
  return o.str();
}

// A reference chart as text: its name and caption, number and title, code, then the
// table row by row (cells separated by tabs, merged cells repeated) and the notes, or
// the notice of a chart without data.
std::string chartText(const ChartDef& d) {
  std::string o = d.name + "\t" + d.caption + "\n" + d.number + (d.number.empty() ? "" : " ") + d.title + "\n";
  if (!d.code.empty()) o += d.code + "\n";
  if (d.table) {
    auto rowText = [&](const std::vector<std::string>& r) {
      for (size_t k = 0; k < r.size(); ++k) o += (k ? "\t" : "") + r[k];
      o += "\n";
    };
    for (const auto& r : d.table->header) rowText(r);
    for (const auto& r : d.table->body) rowText(r);
    for (const auto& n : d.table->notes) o += n + "\n";
  } else {
    o += d.notice + "\n";
  }
  return o;
}

std::string chartJson(const ChartDef& d) {
  Json o{{"chart", d.name}, {"caption", d.caption}, {"code", d.code}, {"number", d.number}, {"title", d.title}};
  if (d.table) {
    o["header"] = d.table->header;
    o["body"] = d.table->body;
    o["notes"] = d.table->notes;
  } else {
    o["notice"] = d.notice;
  }
  return DumpJson(o);
}

const char* kUsage =
    "usage: qinglan-cli list [--json]\n"
    "       qinglan-cli describe WINDOW [--json]\n"
    "       qinglan-cli run WINDOW [ACTION ...] [--json | --sheet] [--pdf FILE]\n"
    "       qinglan-cli batch [FILE|-]\n"
    "       qinglan-cli chart NAME [--json]   (a reference chart, e.g. frmTip)\n"
    "ACTION: NAME=TEXT | click:NAME | type:NAME=TEXT | leave:NAME\n"
    "--sheet: only the calculation sheet, CR LF line ends as in the window\n"
    "--pdf FILE: also write the calculation sheet as a PDF\n";

void batch(std::istream& in, std::ostream& out) {
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    out << BatchLine(line) << '\n';
  }
  out.flush();
}

}  // namespace

std::string RunJson(const std::string& window, const std::vector<std::string>& actions) {
  return toJson(runWindow(window, actions));
}

std::string RunText(const std::string& window, const std::vector<std::string>& actions) {
  return toText(runWindow(window, actions));
}

std::string BatchLine(const std::string& line) {
  std::string error;
  try {
    const SavedInputs in = ParseInputs(line);
    return RunJson(in.window, in.actions);
  } catch (const std::exception& e) {
    error = e.what();
  }
  return DumpJson(Json{{"error", error}});
}

int Main(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  try {
    std::vector<std::string> rest;
    bool asJson = false;
    SheetOutput sheetOut;
    for (size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      if (a == "--json") asJson = true;
      else if (!ParseSheetOption(args, i, sheetOut)) rest.push_back(a);
    }
    if (sheetOut.any() && (rest.empty() || rest[0] != "run")) throw UsageError("--sheet and --pdf go with run");
    if (sheetOut.sheetOnly && asJson) throw UsageError("--sheet and --json exclude each other");
    if (rest.empty() || rest[0] == "--help" || rest[0] == "-h" || rest[0] == "help") {
      (rest.empty() ? err : out) << kUsage;
      return rest.empty() ? 2 : 0;
    }
    const std::string& cmd = rest[0];
    if (cmd == "list") {
      if (rest.size() != 1) throw UsageError("list takes no arguments");
      out << (asJson ? listJson() + "\n" : listText());
    } else if (cmd == "describe") {
      if (rest.size() != 2) throw UsageError("describe takes one WINDOW");
      const FormDef& def = windowDef(rest[1]);
      out << (asJson ? DescribeJson(def) + "\n" : describeText(def));
    } else if (cmd == "run") {
      if (rest.size() < 2) throw UsageError("run needs a WINDOW");
      const std::vector<std::string> actions(rest.begin() + 2, rest.end());
      const Ran r = runWindow(rest[1], actions);
      if (sheetOut.any()) {
        const std::string& sheet = sheetText(r);
        if (!sheetOut.pdfPath.empty()) WriteSheetPdf(sheetOut.pdfPath, r.def->caption, sheet);
        if (sheetOut.sheetOnly) out << sheet;
      }
      if (!sheetOut.sheetOnly) out << (asJson ? toJson(r) + "\n" : toText(r));
    } else if (cmd == "chart") {
      if (rest.size() != 2) throw UsageError("chart takes one NAME");
      if (!IsChart(rest[1])) throw UsageError("unknown chart: " + rest[1]);
      const ChartDef& d = FindChart(rest[1]);
      out << (asJson ? chartJson(d) + "\n" : chartText(d));
    } else if (cmd == "batch") {
      if (asJson || rest.size() > 2) throw UsageError("batch takes one FILE or -");
      if (rest.size() == 1 || rest[1] == "-") {
        batch(in, out);
      } else {
        std::ifstream f(rest[1], std::ios::binary);
        if (!f) throw UsageError("cannot read " + rest[1]);
        batch(f, out);
      }
    } else {
      throw UsageError("unknown command: " + cmd);
    }
    out.flush();
    return 0;
  } catch (const UsageError& e) {
    err << "qinglan-cli: " << e.what() << "\n" << kUsage;
    return 2;
  } catch (const OutputError& e) {
    err << "qinglan-cli: " << e.what() << "\n";
    return 1;
  } catch (const UnknownControl& e) {
    err << "qinglan-cli: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << "qinglan-cli: internal fault: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace qinglan::cli
