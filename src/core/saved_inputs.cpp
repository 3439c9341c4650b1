#include "core/saved_inputs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/catalogue.h"
#include "core/json.h"

namespace qinglan {

namespace {

[[noreturn]] void fail(InputsFault f, const std::string& what) { throw InputsError(f, what); }

const ControlDef& controlOf(const FormDef& def, const std::string& name) {
  const int i = def.indexOf(name);
  if (i < 0) fail(InputsFault::UnknownControl, def.name + " has no control " + name);
  return def.controls[static_cast<size_t>(i)];
}

struct Parsed {
  enum Verb { Set, Click, Type, Leave } verb;
  std::string name, text;
};

// Takes an action apart and checks it against the declaration.
Parsed parse(const FormDef& def, const std::string& action) {
  auto split = [&](const std::string& s, Parsed::Verb verb) {
    const size_t eq = s.find('=');
    if (eq == std::string::npos || eq == 0)
      fail(InputsFault::BadAction, "bad action (NAME=TEXT expected): " + action);
    return Parsed{verb, s.substr(0, eq), s.substr(eq + 1)};
  };
  if (action.rfind("click:", 0) == 0) {
    Parsed p{Parsed::Click, action.substr(6), {}};
    const ControlDef& c = controlOf(def, p.name);
    if (c.kind != ControlKind::Button && c.kind != ControlKind::Option && c.kind != ControlKind::Check)
      fail(InputsFault::BadAction,
           p.name + " is a " + ControlKindName(c.kind) + ", not a button, option or check box");
    return p;
  }
  if (action.rfind("leave:", 0) == 0) {
    Parsed p{Parsed::Leave, action.substr(6), {}};
    controlOf(def, p.name);
    return p;
  }
  if (action.rfind("type:", 0) == 0) {
    Parsed p = split(action.substr(5), Parsed::Type);
    const ControlDef& c = controlOf(def, p.name);
    if (c.kind != ControlKind::Entry && c.kind != ControlKind::Combo && c.kind != ControlKind::Sheet)
      fail(InputsFault::BadAction, p.name + " is a " + ControlKindName(c.kind) + ", not a field");
    return p;
  }
  Parsed p = split(action, Parsed::Set);
  const ControlDef& c = controlOf(def, p.name);
  if (c.kind == ControlKind::Combo) {
    const bool isItem = std::find(c.items.begin(), c.items.end(), p.text) != c.items.end();
    if (c.fixedList && !isItem) fail(InputsFault::BadAction, p.name + " has no item '" + p.text + "'");
  } else if (c.kind != ControlKind::Entry && c.kind != ControlKind::Sheet) {
    fail(InputsFault::BadAction, p.name + " is a " + ControlKindName(c.kind) + ": its text cannot be set");
  }
  return p;
}

// The fields whose text is an input: entries and drop-down lists that are not results.
bool isInputText(const ControlDef& c) {
  return (c.kind == ControlKind::Entry && !c.result && !c.readOnly) || c.kind == ControlKind::Combo;
}

std::string setAction(const ControlDef& c, const std::string& text) { return c.name + "=" + text; }

}  // namespace

SavedInputs ParseInputs(const std::string& text) {
  Json v;
  try {
    // A key written twice in the object counts with its first value.
    std::vector<std::string> keys;
    v = Json::parse(text, [&keys](int depth, Json::parse_event_t event, Json& parsed) {
      if (event != Json::parse_event_t::key || depth != 1) return true;
      const std::string& key = parsed.get_ref<const std::string&>();
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) return false;
      keys.push_back(key);
      return true;
    });
  } catch (const Json::parse_error& e) {
    // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." without the tag
    const std::string what = e.what();
    const size_t tag = what.find("] ");
    fail(InputsFault::NotJson, "JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2)));
  }
  if (!v.is_object()) fail(InputsFault::NotInputs, "a batch line must be a JSON object");
  const auto w = v.find("window");
  if (w == v.end() || !w->is_string()) fail(InputsFault::NotInputs, "\"window\" (a string) is missing");
  SavedInputs in;
  in.window = w->get<std::string>();
  if (const auto a = v.find("actions"); a != v.end()) {
    if (!a->is_array()) fail(InputsFault::NotInputs, "\"actions\" must be an array of strings");
    for (const auto& item : *a) {
      if (!item.is_string()) fail(InputsFault::NotInputs, "\"actions\" must be an array of strings");
      in.actions.push_back(item.get<std::string>());
    }
  }
  return in;
}

std::string InputsLine(const SavedInputs& inputs) {
  return DumpJson(Json{{"window", inputs.window}, {"actions", inputs.actions}});
}

void CheckAction(const FormDef& def, const std::string& action) { parse(def, action); }

void ApplyAction(Form& f, const std::string& action, bool& clickedButton) {
  const FormDef& def = f.def();
  const Parsed p = parse(def, action);
  const ControlDef& c = def.control(p.name);
  switch (p.verb) {
    case Parsed::Click:
      if (c.kind == ControlKind::Button) clickedButton = true;
      f.click(p.name);
      return;
    case Parsed::Leave:
      f.leave(p.name);
      return;
    case Parsed::Type:
      f.type(p.name, p.text);
      return;
    case Parsed::Set:
      if (c.kind == ControlKind::Combo && std::find(c.items.begin(), c.items.end(), p.text) != c.items.end())
        f.choose(p.name, p.text);
      else
        f.setText(p.name, p.text);
      return;
  }
}

void RunInputs(Form& form, const std::vector<std::string>& actions) {
  for (const auto& a : actions) CheckAction(form.def(), a);
  bool clicked = false;
  for (const auto& a : actions) ApplyAction(form, a, clicked);
  const std::string& compute = form.def().computeButton;
  if (!clicked && !compute.empty()) form.click(compute);
}

SavedInputs CaptureInputs(const Form& form) {
  const FormDef& def = form.def();
  SavedInputs in;
  in.window = def.name;
  for (size_t i = 0; i < def.controls.size(); ++i) {
    const ControlDef& c = def.controls[i];
    const ControlState& s = form.at(static_cast<int>(i));
    if (isInputText(c)) {
      if (s.text == c.text) continue;
      // A fixed list shows only its items; a text outside them cannot be chosen again.
      if (c.kind == ControlKind::Combo && c.fixedList &&
          std::find(c.items.begin(), c.items.end(), s.text) == c.items.end())
        continue;
      in.actions.push_back(setAction(c, s.text));
    } else if (c.kind == ControlKind::Option) {
      if (s.checked && !c.checked) in.actions.push_back("click:" + c.name);
    } else if (c.kind == ControlKind::Check) {
      if (s.checked != c.checked) in.actions.push_back("click:" + c.name);
    }
  }
  // Replayed and computed on a window without message boxes: a handler may rewrite a
  // field set before it (an option that fills in its strength), so a field whose text
  // still differs is set again after the others, until the replay gives the window's
  // inputs.
  auto replayed = [&def](const std::vector<std::string>& actions) {
    Form replay(def, nullptr);
    RunInputs(replay, actions);
    return replay;
  };
  auto restorable = [](const ControlDef& c, const std::string& text) {
    return !(c.kind == ControlKind::Combo && c.fixedList &&
             std::find(c.items.begin(), c.items.end(), text) == c.items.end());
  };
  for (int round = 0; round < 3; ++round) {
    const Form replay = replayed(in.actions);
    std::vector<std::string> again;
    for (size_t i = 0; i < def.controls.size(); ++i) {
      const ControlDef& c = def.controls[i];
      const ControlState& want = form.at(static_cast<int>(i));
      const ControlState& got = replay.at(static_cast<int>(i));
      if (isInputText(c) && got.text != want.text && restorable(c, want.text))
        again.push_back(setAction(c, want.text));
      else if ((c.kind == ControlKind::Option && want.checked && !got.checked) ||
               (c.kind == ControlKind::Check && want.checked != got.checked))
        again.push_back("click:" + c.name);
    }
    if (again.empty()) break;
    in.actions.insert(in.actions.end(), again.begin(), again.end());
  }
  // A field shown as a result that the compute does not write (the section values a list
  // looked up for the profile and thickness chosen) is set too, where that holds.
  const Form replay = replayed(in.actions);
  for (size_t i = 0; i < def.controls.size(); ++i) {
    const ControlDef& c = def.controls[i];
    const std::string& want = form.at(static_cast<int>(i)).text;
    if (c.kind != ControlKind::Entry || isInputText(c) || replay.at(static_cast<int>(i)).text == want) continue;
    std::vector<std::string> trial = in.actions;
    trial.push_back(setAction(c, want));
    if (replayed(trial).at(static_cast<int>(i)).text == want) in.actions = std::move(trial);
  }
  return in;
}

SavedInputs ReadInputsFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) fail(InputsFault::Unreadable, "cannot read " + path + ": " + std::strerror(errno));
  // Read at most one byte past the limit: a larger file is refused without reading it whole.
  std::string text(kMaxInputsFileBytes + 1, '\0');
  f.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (f.bad()) fail(InputsFault::Unreadable, "cannot read " + path);
  text.resize(static_cast<size_t>(f.gcount()));
  if (text.size() > kMaxInputsFileBytes) fail(InputsFault::TooLarge, path + " is larger than 1 MiB");
  SavedInputs in = ParseInputs(text);
  if (!FindCatalogueEntry(in.window)) fail(InputsFault::UnknownWindow, "unknown window: " + in.window);
  const FormDef& def = FindForm(in.window);
  for (const auto& a : in.actions) CheckAction(def, a);
  return in;
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
  auto unwritable = [&](const std::string& what) {
    fail(InputsFault::Unwritable, "cannot write " + path + ": " + what);
  };
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) unwritable(std::strerror(errno));
  auto abandon = [&](const std::string& what) {
    ::close(fd);
    ::unlink(temp.c_str());
    unwritable(what);
  };
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) abandon(std::strerror(n < 0 ? errno : ENOSPC));
    done += static_cast<size_t>(n);
  }
  // mkstemp makes the file for its owner only; a saved case is an ordinary document.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  if (::fchmod(fd, 0666 & ~mask) != 0 || ::fsync(fd) != 0) abandon(std::strerror(errno));
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    unwritable(std::strerror(errno));
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    ::unlink(temp.c_str());
    unwritable(why);
  }
}

void WriteInputsFile(const std::string& path, const SavedInputs& inputs) {
  WriteFileAtomically(path, InputsLine(inputs) + "\n");
}

}  // namespace qinglan
