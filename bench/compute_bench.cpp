// Every built calculator's compute with its default inputs, sheet included: one
// benchmark per window and compute button, registered from the catalogue, so a window
// is measured as soon as it is built. Each iteration starts from a fresh copy of the
// default window state, as a first press of the button does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/form.h"

namespace {

// The buttons that compute: the window's compute button, or every command button of a
// window that computes per frame.
std::vector<std::string> ComputeButtons(const qinglan::FormDef& def) {
  if (!def.computeButton.empty()) return {def.computeButton};
  std::vector<std::string> out;
  for (const auto& c : def.controls)
    if (c.kind == qinglan::ControlKind::Button) out.push_back(c.name);
  return out;
}

void RegisterComputes() {
  for (const auto& e : qinglan::Catalogue()) {
    if (!qinglan::IsBuilt(e.window)) continue;
    const qinglan::FormDef& def = qinglan::FindForm(e.window);
    const std::vector<std::string> buttons = ComputeButtons(def);
    for (const std::string& button : buttons) {
      const std::string name = std::string(e.window) + (buttons.size() > 1 ? "/" + button : "");
      benchmark::RegisterBenchmark(("compute/" + name).c_str(), [&def, button](benchmark::State& state) {
        qinglan::RecordingSink sink;
        const qinglan::Form pristine(def, &sink);
        // The size of what one press writes into the sheet boxes, beside the time.
        size_t sheetBytes = 0;
        {
          qinglan::Form form = pristine;
          form.click(button);
          for (int i = 0; i < form.size(); ++i)
            if (def.controls[static_cast<size_t>(i)].kind == qinglan::ControlKind::Sheet)
              sheetBytes += form.at(i).text.size();
          sink.messages.clear();
        }
        for (auto _ : state) {
          qinglan::Form form = pristine;
          form.click(button);
          benchmark::DoNotOptimize(form.at(0).text.data());
          benchmark::ClobberMemory();
          sink.messages.clear();
        }
        state.counters["sheet_bytes"] = static_cast<double>(sheetBytes);
      })->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterComputes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
