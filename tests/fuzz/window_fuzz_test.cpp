// Random action sequences on every built window of the catalogue, driven through the
// same form model as qinglan-cli: texts put into fields, text typed through the
// keystroke filters, clicks on buttons, options and check boxes, list items chosen,
// fields left, the compute button pressed. After every action no exception may have
// escaped, no control may show a non-finite number ("nan", "inf" in any case, or the
// formatters' last-resort "溢出"), and every message box must have a text and a title.
//
//   QINGLAN_FUZZ_ITERATIONS=N   sequences per window (default 300)
//   QINGLAN_FUZZ_SEED=S         base seed (default fixed; "random" takes the clock)
//
// A failure prints the window, the seed and a batch line that replays the sequence:
//   echo '<line>' | qinglan-cli batch
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QINGLAN_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define QINGLAN_FUZZ_SANITIZED 1
#endif
#endif
#ifdef QINGLAN_FUZZ_SANITIZED
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

#include "core/json.h"
#include "core/catalogue.h"
#include "core/form.h"

namespace qinglan {
namespace {

// --- what must never be shown ------------------------------------------------------

// The piece of `text` that shows a non-finite number, or empty. ASCII letters are
// compared without case, so "nan", "-NaN", "inf", "Infinity" and "1.#INF" all count.
// No sheet, label or caption of the catalogue has these letters in a word (the fuzz
// texts are made without them too), so a plain substring search is exact here.
std::string NonFinitePiece(const std::string& text) {
  static const char* kUtf8Overflow = "溢出";
  if (text.find(kUtf8Overflow) != std::string::npos) return kUtf8Overflow;
  for (size_t i = 0; i + 3 <= text.size(); ++i) {
    auto lower = [&](size_t k) {
      const char c = text[i + k];
      return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    };
    const char a = lower(0), b = lower(1), c = lower(2);
    if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return text.substr(i, 3);
  }
  return {};
}

// --- fuzz texts --------------------------------------------------------------------

// Texts a person might put into a field. None holds the letters of "nan" or "inf" or
// the word "溢出", so a calculator that echoes a text is never taken for a fault.
const std::vector<std::string>& FixedTexts() {
  static const std::vector<std::string> t = {
      "", " ", "   ", "\t", "abc", "x1", "1e308", "-1e308", "1E308", "1.79769e308", "&HFFFF", "&H7FFF",
      "&hffffffffffffffffffffffffffff", "&O777", "&H", "&", "0", "-0", "0.0", "00", "1e-308", "-1e-308",
      "4.9e-324", "1e-45", "1e-300", "99999999999999999999", "1e38", "3.5e38", "-3.5e38", "1e300", "-1e300",
      "32767", "32768", "-32768", "-32769", "65535", "65536", "2147483648", "1e10", "1e15", "1e16", "1,000",
      "1.5.2", ".", "-", "+", "e5", "1e", "1E+", "1d3", "1D-3", "12abc", " 12 ", "1 2 3", "-1", "-100",
      "0.001", "1e-10", "0.5", "1", "2", "3", "10", "100", "钢筋混凝土", "一", "１２３", "²", "³", "φ",
      "C30", "HRB335", "1/2", "3/0", "0/0", "//", "1..2", "--1", "+-1", "1e+308e5", "9e307", "-9e307"};
  return t;
}

// Characters for garbage and typed text: digits, number punctuation, a few letters
// (without n, a, i, f in any case), Enter, Backspace and some CJK.
const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> p = {
      "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "-", "+", ",", "/", "e", "E", "d", "D",
      "&", "H", "h", "O", "x", "z", "B", "C", "c", " ", "\r", "\b", "钢", "筋", "土", "²", "（", "，", "。", "%"};
  return p;
}

class TextMaker {
 public:
  explicit TextMaker(std::mt19937_64& rng) : rng_(rng) {}

  int below(int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng_)); }
  bool chance(int percent) { return below(100) < percent; }

  std::string any(const std::string& defaultText) {
    switch (below(5)) {
      case 0: return FixedTexts()[static_cast<size_t>(below(static_cast<int>(FixedTexts().size())))];
      case 1: return nearDefault(defaultText);
      case 2: return randomNumber();
      case 3: return garbage(false);
      default: return chance(50) ? nearDefault(defaultText) : randomNumber();
    }
  }

  // A text for Form::type: garbage with Enter and Backspace, or a number.
  std::string typed(const std::string& defaultText) {
    if (chance(40)) return garbage(true);
    std::string s = chance(50) ? nearDefault(defaultText) : randomNumber();
    if (chance(30)) s += "\r";
    if (chance(15)) s.insert(0, "\b\b\b\b\b\b\b\b");
    return s;
  }

  // The default scaled, negated, cut or lengthened: reaches the branches near the
  // ones the defaults take.
  std::string nearDefault(const std::string& defaultText) {
    const double v = ParseNumber(defaultText);
    static const double kFactors[] = {0, -1, 0.01, 0.1, 0.5, 0.9, 0.99, 1.01, 1.1, 2, 3, 10, 100, 1e4, 1e8, 1e20,
                                      1e200, 1e-3, 1e-8, 1e-200, -0.5, -10};
    switch (below(4)) {
      case 0: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.15g", v * kFactors[below(static_cast<int>(std::size(kFactors)))]);
        return buf;
      }
      case 1: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.6g", v + below(21) - 10);
        return buf;
      }
      case 2:
        return defaultText.empty() ? std::string("0") : defaultText.substr(0, static_cast<size_t>(below(
                                                             static_cast<int>(defaultText.size()) + 1)));
      default:
        return defaultText + std::string(static_cast<size_t>(1 + below(3)), static_cast<char>('0' + below(10)));
    }
  }

  std::string randomNumber() {
    std::string s;
    if (chance(25)) s += '-';
    const int digits = 1 + below(chance(80) ? 5 : 25);
    for (int k = 0; k < digits; ++k) s += static_cast<char>('0' + below(10));
    if (chance(40)) {
      s += '.';
      const int frac = below(8);
      for (int k = 0; k < frac; ++k) s += static_cast<char>('0' + below(10));
    }
    if (chance(20)) {
      s += chance(80) ? 'E' : 'd';
      if (chance(50)) s += '-';
      s += std::to_string(below(chance(70) ? 40 : 400));
    }
    return s;
  }

  std::string garbage(bool withKeys) {
    const int n = below(12);
    std::string s;
    for (int k = 0; k < n; ++k) {
      const std::string& p = Pieces()[static_cast<size_t>(below(static_cast<int>(Pieces().size())))];
      if (!withKeys && (p == "\r" || p == "\b")) continue;
      s += p;
    }
    return s;
  }

 private:
  std::mt19937_64& rng_;
};

// --- one window ----------------------------------------------------------------------

// For every control, the frames around it (innermost last): a hidden or disabled frame
// hides or disables what it holds.
std::vector<std::vector<int>> EnclosingFrames(const FormDef& def) {
  std::vector<std::vector<int>> out(def.controls.size());
  std::vector<int> chain;
  std::function<void(const Node&)> walk = [&](const Node& n) {
    bool pushed = false;
    if (n.type == Node::Control && n.index >= 0) {
      out[static_cast<size_t>(n.index)] = chain;
      if (def.controls[static_cast<size_t>(n.index)].kind == ControlKind::Frame) {
        chain.push_back(n.index);
        pushed = true;
      }
    }
    for (const Node& c : n.children) walk(c);
    if (pushed) chain.pop_back();
  };
  walk(def.root);
  return out;
}

struct FuzzFailure {
  std::string what;   // the fault
  std::string replay; // a batch line for qinglan-cli
};

std::string BatchLineOf(const std::string& window, const std::vector<std::string>& actions) {
  return DumpJson(Json{{"window", window}, {"actions", actions}});
}

// The line of a (sheet) text that holds `piece`.
std::string LineWith(const std::string& text, const std::string& piece) {
  const size_t at = text.find(piece);
  if (at == std::string::npos) return text;
  const size_t b = text.rfind('\n', at), e = text.find_first_of("\r\n", at);
  return text.substr(b == std::string::npos ? 0 : b + 1, e == std::string::npos ? std::string::npos : e - (b + 1));
}

// What a sequence did, shared with the watchdog.
struct Progress {
  std::atomic<uint64_t> steps{0};
  std::mutex mutex;
  std::string current;
  void set(std::string s) {
    std::lock_guard<std::mutex> lock(mutex);
    current = std::move(s);
  }
};

// The sequence running now, for the last words of a run stopped by a sanitizer report
// (halt_on_error): without it the report would not say which inputs led there.
std::atomic<Progress*> g_running{nullptr};

#ifdef QINGLAN_FUZZ_SANITIZED
void SayWhereItStopped() {
  if (Progress* p = g_running.load()) {
    std::fprintf(stderr, "window fuzz: the sanitizer stopped the run in:\n%s\n", p->current.c_str());
    std::fflush(stderr);
  }
}
bool SetDeathCallbacks() {
  __sanitizer_set_death_callback(SayWhereItStopped);
  // GCC links UndefinedBehaviorSanitizer as a runtime of its own, with its own callback.
  if (void* ubsan = dlopen("libubsan.so.1", RTLD_NOW | RTLD_NOLOAD))
    if (void* set = dlsym(ubsan, "__sanitizer_set_death_callback"))
      reinterpret_cast<void (*)(void (*)())>(set)(SayWhereItStopped);
  return true;
}
[[maybe_unused]] const bool kDeathCallbacksSet = SetDeathCallbacks();
#endif

// Aborts with the sequence in hand when no action finishes for `limit`: a calculator
// that loops forever on some input shows up as a clear report, not a ctest timeout.
class Watchdog {
 public:
  Watchdog(Progress& p, std::chrono::seconds limit) : progress_(p), thread_([this, limit] { run(limit); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

 private:
  void run(std::chrono::seconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    uint64_t last = progress_.steps.load();
    auto since = std::chrono::steady_clock::now();
    while (!wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stop_; })) {
      const uint64_t now = progress_.steps.load();
      if (now != last) {
        last = now;
        since = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - since > limit) {
        std::lock_guard<std::mutex> g(progress_.mutex);
        std::fprintf(stderr, "window fuzz: no progress for %lld s, hung in:\n%s\n",
                     static_cast<long long>(limit.count()), progress_.current.c_str());
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  Progress& progress_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
  std::thread thread_;
};

struct FuzzStats {
  int sequences = 0, actions = 0, clicks = 0, computes = 0, sets = 0, types = 0, chooses = 0, leaves = 0;
  int messages = 0;
};

// Runs `sequences` random sequences on a fresh window each; stops at the first fault.
std::optional<FuzzFailure> FuzzWindow(const FormDef& def, uint64_t seed, int sequences, FuzzStats* stats = nullptr,
                                      Progress* progress = nullptr) {
  const std::vector<std::vector<int>> frames = EnclosingFrames(def);
  FuzzStats local;
  FuzzStats& st = stats ? *stats : local;

  for (int seq = 0; seq < sequences; ++seq) {
    const uint64_t seqSeed = seed + static_cast<uint64_t>(seq) * 0x9E3779B97F4A7C15ull;
    std::mt19937_64 rng(seqSeed);
    TextMaker make(rng);
    RecordingSink sink;
    Form form(def, &sink);
    std::vector<std::string> actions;
    size_t checkedMessages = 0;
    ++st.sequences;

    auto live = [&](int i) {
      if (!form.at(i).visible || !form.at(i).enabled) return false;
      for (int f : frames[static_cast<size_t>(i)])
        if (!form.at(f).visible || !form.at(f).enabled) return false;
      return true;
    };
    auto controlsOf = [&](std::initializer_list<ControlKind> kinds, bool editable) {
      std::vector<int> out;
      for (int i = 0; i < form.size(); ++i) {
        const ControlDef& c = def.controls[static_cast<size_t>(i)];
        bool kindOk = false;
        for (ControlKind k : kinds) kindOk = kindOk || c.kind == k;
        if (kindOk && live(i) && !(editable && c.readOnly)) out.push_back(i);
      }
      return out;
    };
    auto fail = [&](const std::string& what) {
      return FuzzFailure{def.name + ", sequence " + std::to_string(seq) + " (seed " + std::to_string(seed) +
                             "), after " + std::to_string(actions.size()) + " action(s): " + what,
                         BatchLineOf(def.name, actions)};
    };
    auto check = [&]() -> std::optional<FuzzFailure> {
      for (int i = 0; i < form.size(); ++i) {
        const std::string& text = form.at(i).text;
        const std::string bad = NonFinitePiece(text);
        if (!bad.empty())
          return fail(def.controls[static_cast<size_t>(i)].name + " shows \"" + bad + "\" in: " + LineWith(text, bad));
      }
      for (; checkedMessages < sink.messages.size(); ++checkedMessages) {
        const Message& m = sink.messages[checkedMessages];
        ++st.messages;
        if (m.text.empty() || m.title.empty())
          return fail("a message box without " + std::string(m.text.empty() ? "text" : "title") + " (text \"" +
                      m.text + "\", title \"" + m.title + "\")");
        for (const std::string* s : {&m.text, &m.title}) {
          const std::string bad = NonFinitePiece(*s);
          if (!bad.empty()) return fail("a message box shows \"" + bad + "\": [" + m.title + "] " + m.text);
        }
      }
      return std::nullopt;
    };
    // One action, recorded in the command-line syntax before it runs.
    auto act = [&](const std::string& action, const std::function<void()>& run) -> std::optional<FuzzFailure> {
      actions.push_back(action);
      ++st.actions;
      if (progress) progress->set(def.name + " sequence " + std::to_string(seq) + ": " + BatchLineOf(def.name, actions));
      try {
        run();
      } catch (const std::exception& e) {
        return fail(std::string("exception: ") + e.what());
      } catch (...) {
        return fail("an exception of unknown type");
      }
      if (progress) ++progress->steps;
      return check();
    };

    if (auto f = check()) return f;  // the fresh window
    const int length = 1 + make.below(make.chance(80) ? 8 : 30);
    for (int k = 0; k < length; ++k) {
      std::optional<FuzzFailure> f;
      const int pick = make.below(100);
      if (pick < 35) {  // a text put into a field, or an item of a list
        const std::vector<int> fields = controlsOf({ControlKind::Entry, ControlKind::Sheet, ControlKind::Combo}, true);
        if (fields.empty()) continue;
        const int i = fields[static_cast<size_t>(make.below(static_cast<int>(fields.size())))];
        const ControlDef& c = def.controls[static_cast<size_t>(i)];
        if (c.kind == ControlKind::Combo && (c.fixedList || make.chance(50)) && !c.items.empty()) {
          const std::string item = c.items[static_cast<size_t>(make.below(static_cast<int>(c.items.size())))];
          ++st.chooses;
          f = act(c.name + "=" + item, [&] { form.choose(c.name, item); });
        } else if (c.kind != ControlKind::Combo || !c.fixedList) {
          const std::string text = make.any(c.text);
          ++st.sets;
          // The command line chooses an item when the text is one.
          bool isItem = false;
          for (const auto& it : c.items) isItem = isItem || it == text;
          f = act(c.name + "=" + text, [&] {
            if (isItem) form.choose(c.name, text);
            else form.setText(c.name, text);
          });
        }
      } else if (pick < 50) {  // typed through the keystroke filter
        const std::vector<int> fields = controlsOf({ControlKind::Entry, ControlKind::Sheet, ControlKind::Combo}, true);
        if (fields.empty()) continue;
        const ControlDef& c = def.controls[static_cast<size_t>(fields[static_cast<size_t>(
            make.below(static_cast<int>(fields.size())))])];
        const std::string text = make.typed(c.text);
        ++st.types;
        f = act("type:" + c.name + "=" + text, [&] { form.type(c.name, text); });
      } else if (pick < 68) {  // a button, option or check box
        const std::vector<int> clickable =
            controlsOf({ControlKind::Button, ControlKind::Option, ControlKind::Check}, false);
        if (clickable.empty()) continue;
        const ControlDef& c = def.controls[static_cast<size_t>(clickable[static_cast<size_t>(
            make.below(static_cast<int>(clickable.size())))])];
        ++st.clicks;
        f = act("click:" + c.name, [&] { form.click(c.name); });
      } else if (pick < 80) {  // a field loses the focus
        const std::vector<int> fields = controlsOf({ControlKind::Entry, ControlKind::Sheet, ControlKind::Combo}, false);
        if (fields.empty()) continue;
        const ControlDef& c = def.controls[static_cast<size_t>(fields[static_cast<size_t>(
            make.below(static_cast<int>(fields.size())))])];
        ++st.leaves;
        f = act("leave:" + c.name, [&] { form.leave(c.name); });
      } else if (!def.computeButton.empty()) {
        ++st.computes;
        f = act("click:" + def.computeButton, [&] { form.click(def.computeButton); });
      }
      if (f) return f;
    }
    // Every sequence ends on the compute button, as the command line ends a run; the
    // batch line then replays exactly what happened here.
    if (!def.computeButton.empty()) {
      ++st.computes;
      if (auto f = act("click:" + def.computeButton, [&] { form.click(def.computeButton); })) return f;
    }
  }
  return std::nullopt;
}

int EnvInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  if (!v || !*v) return fallback;
  const int n = std::atoi(v);
  return n > 0 ? n : fallback;
}

uint64_t BaseSeed() {
  const char* v = std::getenv("QINGLAN_FUZZ_SEED");
  if (!v || !*v) return 20090701;
  if (std::string(v) == "random")
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return std::strtoull(v, nullptr, 10);
}

uint64_t WindowSeed(uint64_t base, const std::string& window) {
  uint64_t h = base ^ 1469598103934665603ull;
  for (unsigned char c : window) h = (h ^ c) * 1099511628211ull;
  return h;
}

// --- the harness checks itself -------------------------------------------------------

TEST(WindowFuzzHarness, NonFiniteTextsAreFound) {
  for (const char* bad : {"nan", "-nan", "NaN", "-NAN(ind)", "inf", "-inf", "INF", "Infinity", "1.#INF",
                          "pk=nankPa", "M=-infkN.m", "溢出", "pz=溢出kPa"})
    EXPECT_FALSE(NonFinitePiece(bad).empty()) << bad;
  for (const char* good : {"", "基 础 计 算 书", "pk=151.00kPa", "Mpa", "f1=270kPa", "Es1=8MPa", "N=1.5E+20",
                           "偏心距太大", "-1.79769313486232E+308", "a n a", "i-n-f"})
    EXPECT_EQ(NonFinitePiece(good), "") << good;
}

TEST(WindowFuzzHarness, FuzzTextsNeverLookNonFinite) {
  // Otherwise a calculator echoing a text would be taken for a fault.
  for (const auto& t : FixedTexts()) EXPECT_EQ(NonFinitePiece(t), "") << t;
  std::mt19937_64 rng(7);
  TextMaker make(rng);
  for (int k = 0; k < 20000; ++k) {
    const std::string a = make.any("17.5"), b = make.typed("2500");
    ASSERT_EQ(NonFinitePiece(a), "") << a;
    ASSERT_EQ(NonFinitePiece(b), "") << b;
  }
}

// A window made to go wrong on large inputs: its square overflows to infinity.
const FormDef& OverflowingWindow() {
  static const FormDef def("FuzzProbe", "探针", column({
      row({"x=", entry("Text1", "3", FilterClass::SignedDecimal)}),
      row({"x²=", entry("Text2", "").result()}),
      button("Command1", "计算", [](Form& f) {
        const double x = f.number("Text1");
        f.setText("Text2", FormatGeneral(x * x));
      }),
  }));
  return def;
}

TEST(WindowFuzzHarness, FindsAShownOverflowAndGivesAReplay) {
  const auto failure = FuzzWindow(OverflowingWindow(), 1, 300);
  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->what.find("Text2 shows \"溢出\""), std::string::npos) << failure->what;
  // The replay runs the same actions on a fresh window and ends on the compute button.
  const Json v = Json::parse(failure->replay);
  ASSERT_TRUE(v.is_object());
  const auto actions = v.find("actions");
  ASSERT_NE(actions, v.end());
  ASSERT_FALSE(actions->empty());
  RecordingSink sink;
  Form form(OverflowingWindow(), &sink);
  for (const auto& a : *actions) {
    const std::string s = a.get<std::string>();
    if (s.rfind("click:", 0) == 0) form.click(s.substr(6));
    else if (s.rfind("type:", 0) == 0) form.type(s.substr(5, s.find('=') - 5), s.substr(s.find('=') + 1));
    else if (s.rfind("leave:", 0) == 0) form.leave(s.substr(6));
    else form.setText(s.substr(0, s.find('=')), s.substr(s.find('=') + 1));
  }
  EXPECT_EQ(form.text("Text2"), "溢出");
}

TEST(WindowFuzzHarness, FindsAnEscapingExceptionAndAMessageWithoutTitle) {
  static const FormDef throwing("FuzzProbe", "探针", column({
      entry("Text1", "1", FilterClass::Decimal),
      button("Command1", "计算", [](Form& f) {
        if (f.number("Text1") > 1e6) throw std::out_of_range("probe: too large");
      }),
  }));
  const auto thrown = FuzzWindow(throwing, 2, 300);
  ASSERT_TRUE(thrown.has_value());
  EXPECT_NE(thrown->what.find("exception: probe: too large"), std::string::npos) << thrown->what;

  static const FormDef untitled("FuzzProbe", "探针", column({
      entry("Text1", "1", FilterClass::Decimal),
      button("Command1", "计算", [](Form& f) {
        if (f.number("Text1") == 0) f.message("不能为0", "");
      }),
  }));
  const auto noTitle = FuzzWindow(untitled, 3, 300);
  ASSERT_TRUE(noTitle.has_value());
  EXPECT_NE(noTitle->what.find("a message box without title"), std::string::npos) << noTitle->what;
}

TEST(WindowFuzzHarness, ActsOnlyOnWhatAPersonCanReach) {
  // Controls in a hidden frame, hidden or disabled ones are never touched: their
  // handlers would fail the run if they were.
  auto trap = [](Form&) { throw std::logic_error("trap: an unreachable control was used"); };
  static const FormDef unreachable("FuzzProbe", "探针", column({
      frame("Frame1", "隐藏", {entry("Text1", "1").onLeave(trap), button("Command2", "陷阱", trap)}).hidden(),
      button("Command3", "陷阱", trap).disabled(),
      check("Check1", "陷阱", false, trap).hidden(),
      entry("Text2", "2", FilterClass::Decimal),
      button("Command1", "计算", [](Form&) {}),
  }), MessageIcon::Error, "Command1");
  FuzzStats stats;
  const auto f = FuzzWindow(unreachable, 4, 300, &stats);
  EXPECT_FALSE(f.has_value()) << f->what << "\n" << f->replay;
  EXPECT_GE(stats.computes, 300);
  EXPECT_GT(stats.sets + stats.types, 300);
  EXPECT_GT(stats.leaves, 50);

  // The same controls in a visible frame are reached, and their fault is found.
  static const FormDef reachable("FuzzProbe", "探针", column({
      frame("Frame1", "可见", {entry("Text1", "1").onLeave(trap), button("Command2", "陷阱", trap)}),
      entry("Text2", "2", FilterClass::Decimal),
      button("Command1", "计算", [](Form&) {}),
  }), MessageIcon::Error, "Command1");
  const auto g = FuzzWindow(reachable, 5, 300);
  ASSERT_TRUE(g.has_value());
  EXPECT_NE(g->what.find("exception: trap"), std::string::npos) << g->what;
}

// --- every built window of the catalogue -----------------------------------------------

std::vector<std::string> BuiltWindows() {
  std::vector<std::string> out;
  for (const auto& e : Catalogue())
    if (IsBuilt(e.window)) out.push_back(e.window);
  return out;
}

TEST(WindowFuzzHarness, CoversTheBuiltWindows) {
  const std::vector<std::string> built = BuiltWindows();
  ASSERT_FALSE(built.empty());
  EXPECT_NE(std::find(built.begin(), built.end(), "Form8"), built.end());
}

class WindowFuzz : public testing::TestWithParam<std::string> {};

TEST_P(WindowFuzz, RandomActionsShowNoFaults) {
  const std::string window = GetParam();
  const FormDef& def = FindForm(window);
  const int sequences = EnvInt("QINGLAN_FUZZ_ITERATIONS", 300);
  const uint64_t base = BaseSeed();
  Progress progress;
  FuzzStats stats;
  std::optional<FuzzFailure> failure;
  {
    Watchdog dog(progress, std::chrono::seconds(EnvInt("QINGLAN_FUZZ_HANG_SECONDS", 60)));
    g_running = &progress;
    failure = FuzzWindow(def, WindowSeed(base, window), sequences, &stats, &progress);
    g_running = nullptr;
  }
  ASSERT_FALSE(failure.has_value()) << failure->what << "\n  QINGLAN_FUZZ_SEED=" << base
                                    << "\n  replay: echo '" << failure->replay << "' | qinglan-cli batch";
  EXPECT_EQ(stats.sequences, sequences);
  if (!def.computeButton.empty()) {
    EXPECT_GE(stats.computes, sequences);
  }
  EXPECT_GT(stats.actions, sequences);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, WindowFuzz, testing::ValuesIn(BuiltWindows()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace qinglan
