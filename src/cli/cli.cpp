#include "cli/cli.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "cli/json.h"
#include "cli/sheet_output.h"
#include "core/catalogue.h"

namespace qinglan::cli {

namespace {

const FormDef& windowDef(const std::string& window) {
  if (!FindCatalogueEntry(window)) throw UsageError("unknown window: " + window + " (see 'qinglan-cli list')");
  return FindForm(window);
}

const ControlDef& controlOf(const FormDef& def, const std::string& name) {
  const int i = def.indexOf(name);
  if (i < 0) throw UsageError(def.name + " has no control " + name);
  return def.controls[static_cast<size_t>(i)];
}

void apply(Form& f, const std::string& action, bool& clickedButton) {
  const FormDef& def = f.def();
  auto split = [&](const std::string& s) {
    const size_t eq = s.find('=');
    if (eq == std::string::npos || eq == 0) throw UsageError("bad action (NAME=TEXT expected): " + action);
    return std::make_pair(s.substr(0, eq), s.substr(eq + 1));
  };
  if (action.rfind("click:", 0) == 0) {
    const std::string name = action.substr(6);
    const ControlDef& c = controlOf(def, name);
    if (c.kind != ControlKind::Button && c.kind != ControlKind::Option && c.kind != ControlKind::Check)
      throw UsageError(name + " is a " + ControlKindName(c.kind) + ", not a button, option or check box");
    if (c.kind == ControlKind::Button) clickedButton = true;
    f.click(name);
  } else if (action.rfind("leave:", 0) == 0) {
    const std::string name = action.substr(6);
    controlOf(def, name);
    f.leave(name);
  } else if (action.rfind("type:", 0) == 0) {
    const auto [name, text] = split(action.substr(5));
    const ControlDef& c = controlOf(def, name);
    if (c.kind != ControlKind::Entry && c.kind != ControlKind::Combo && c.kind != ControlKind::Sheet)
      throw UsageError(name + " is a " + ControlKindName(c.kind) + ", not a field");
    f.type(name, text);
  } else {
    const auto [name, text] = split(action);
    const ControlDef& c = controlOf(def, name);
    if (c.kind == ControlKind::Combo) {
      bool isItem = false;
      for (const auto& it : c.items) isItem = isItem || it == text;
      if (c.fixedList && !isItem) throw UsageError(name + " has no item '" + text + "'");
      if (isItem) f.choose(name, text);
      else f.setText(name, text);
    } else if (c.kind == ControlKind::Entry || c.kind == ControlKind::Sheet) {
      f.setText(name, text);
    } else {
      throw UsageError(name + " is a " + ControlKindName(c.kind) + ": its text cannot be set");
    }
  }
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
  bool clicked = false;
  for (const auto& a : actions) apply(*r.form, a, clicked);
  if (!clicked && !r.def->computeButton.empty()) r.form->click(r.def->computeButton);
  return r;
}

std::string toJson(const Ran& r) {
  std::string o;
  o.reserve(8192);
  o += "{\"window\":";
  json::AppendString(o, r.def->name);
  o += ",\"caption\":";
  json::AppendString(o, r.def->caption);
  o += ",\"messages\":[";
  bool first = true;
  for (const auto& m : r.sink->messages) {
    o += first ? "{\"text\":" : ",{\"text\":";
    first = false;
    json::AppendString(o, m.text);
    o += ",\"title\":";
    json::AppendString(o, m.title);
    o += m.icon == MessageIcon::Error ? ",\"icon\":\"error\"}" : ",\"icon\":\"none\"}";
  }
  o += "],\"controls\":{";
  for (int i = 0; i < r.form->size(); ++i) {
    const ControlDef& c = r.def->controls[static_cast<size_t>(i)];
    const ControlState& s = r.form->at(i);
    if (i) o += ',';
    json::AppendString(o, c.name);
    o += ":{\"kind\":\"";
    o += ControlKindName(c.kind);
    o += "\",\"text\":";
    json::AppendString(o, s.text);
    o += ",\"checked\":";
    o += s.checked ? "true" : "false";
    o += ",\"enabled\":";
    o += s.enabled ? "true" : "false";
    o += ",\"visible\":";
    o += s.visible ? "true" : "false";
    o += ",\"foreground\":\"" + s.fg.hex() + "\",\"background\":\"" + s.bg.hex() + "\"}";
  }
  o += "}}";
  return o;
}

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
  std::string o = "[";
  bool first = true;
  for (const auto& e : Catalogue()) {
    o += first ? "{\"window\":" : ",{\"window\":";
    first = false;
    json::AppendString(o, e.window);
    o += ",\"caption\":";
    json::AppendString(o, e.caption);
    o += ",\"menu\":[";
    json::AppendString(o, e.topCaption);
    o += ",";
    json::AppendString(o, e.commandCaption ? e.commandCaption : e.topCaption);
    o += "]}";
  }
  return o + "]";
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

std::string describeJson(const FormDef& def) {
  std::string o = "{\"window\":";
  json::AppendString(o, def.name);
  o += ",\"caption\":";
  json::AppendString(o, def.caption);
  o += ",\"controls\":[";
  for (size_t i = 0; i < def.controls.size(); ++i) {
    const ControlDef& c = def.controls[i];
    if (i) o += ',';
    o += "{\"name\":";
    json::AppendString(o, c.name);
    o += ",\"kind\":\"";
    o += ControlKindName(c.kind);
    o += "\",\"label\":";
    json::AppendString(o, describeLabel(c));
    o += ",\"default\":";
    json::AppendString(o, c.kind == ControlKind::Option || c.kind == ControlKind::Check
                              ? (c.checked ? "checked" : "unchecked") : c.text);
    o += ",\"filter\":";
    if (c.kind == ControlKind::Entry) json::AppendString(o, FilterClassName(c.filter));
    else o += "null";
    if (c.kind == ControlKind::Combo) {
      o += ",\"items\":[";
      for (size_t k = 0; k < c.items.size(); ++k) {
        if (k) o += ',';
        json::AppendString(o, c.items[k]);
      }
      o += "]";
    }
    o += "}";
  }
  return o + "]}";
}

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

const char* kUsage =
    "usage: qinglan-cli list [--json]\n"
    "       qinglan-cli describe WINDOW [--json]\n"
    "       qinglan-cli run WINDOW [ACTION ...] [--json | --sheet] [--pdf FILE]\n"
    "       qinglan-cli batch [FILE|-]\n"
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
    const json::Value v = json::Parse(line);
    if (v.type != json::Value::Object) throw UsageError("a batch line must be a JSON object");
    const json::Value* w = v.find("window");
    if (!w || w->type != json::Value::String) throw UsageError("\"window\" (a string) is missing");
    std::vector<std::string> actions;
    if (const json::Value* a = v.find("actions")) {
      if (a->type != json::Value::Array) throw UsageError("\"actions\" must be an array of strings");
      for (const auto& item : a->arr) {
        if (item.type != json::Value::String) throw UsageError("\"actions\" must be an array of strings");
        actions.push_back(item.str);
      }
    }
    return RunJson(w->str, actions);
  } catch (const std::exception& e) {
    error = e.what();
  }
  std::string o = "{\"error\":";
  json::AppendString(o, error);
  return o + "}";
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
      out << (asJson ? describeJson(def) + "\n" : describeText(def));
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
