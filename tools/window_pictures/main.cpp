// qinglan-pictures [--size=WxH] OUTDIR [WINDOW ...]
//
// Opens the main window and every catalogue window (or only the ones named) as a menu
// command does, presses the compute button with the default inputs (every command
// button of a window that computes per frame), and writes OUTDIR/main.png and one
// OUTDIR/<window>.png per window. A reference-chart window ("frmTip") is opened as its
// button opens it and written alike; with no names, every chart follows the calculators. Message boxes are listed on the standard output
// instead of shown. Runs under QT_QPA_PLATFORM=offscreen unless another platform is set.
// The main window keeps the size the program opens with, unless --size gives another.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/chart.h"
#include "shell/artwork.h"
#include "shell/chart_window.h"
#include "shell/fonts.h"
#include "shell/translations.h"
#include "shell/form_view.h"
#include "shell/main_window.h"

namespace {

using qinglan::ControlKind;

// Prints every message box as it would have been shown.
class PrintingSink : public qinglan::MessageSink {
 public:
  void show(const qinglan::Form& form, const qinglan::Message& m) override {
    std::printf("  %s: [%s] %s\n", form.def().name.c_str(), m.title.c_str(), m.text.c_str());
    ++count;
  }
  int count = 0;
};

std::vector<std::string> ComputeButtons(const qinglan::FormDef& def) {
  if (!def.computeButton.empty()) return {def.computeButton};
  std::vector<std::string> out;
  for (const auto& c : def.controls)
    if (c.kind == ControlKind::Button) out.push_back(c.name);
  return out;
}

bool Save(QWidget& w, const QDir& dir, const QString& file) {
  QApplication::processEvents();
  const QPixmap shot = w.grab();
  const QString path = dir.filePath(file);
  if (!shot.save(path, "PNG")) {
    std::fprintf(stderr, "qinglan-pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s (%dx%d)\n", qPrintable(path), shot.width(), shot.height());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int width = 0, height = 0;
  if (!args.empty() && args[0].rfind("--size=", 0) == 0) {
    if (std::sscanf(args[0].c_str() + 7, "%dx%d", &width, &height) != 2 || width < 100 || height < 100) {
      std::fprintf(stderr, "qinglan-pictures: --size=WxH, e.g. --size=1024x768\n");
      return 2;
    }
    args.erase(args.begin());
  }
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::fprintf(stderr, "usage: qinglan-pictures [--size=WxH] OUTDIR [WINDOW ...]\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setWindowIcon(qinglan::shell::ProgramIcon());
  if (!qinglan::shell::InstallFonts()) std::fprintf(stderr, "qinglan-pictures: the marks font did not load\n");
  qinglan::shell::InstallQtTranslations();

  const QDir dir(QString::fromLocal8Bit(args[0].c_str()));
  if (!QDir().mkpath(dir.path())) {
    std::fprintf(stderr, "qinglan-pictures: cannot create %s\n", args[0].c_str());
    return 1;
  }
  std::vector<std::string> windows;
  for (size_t i = 1; i < args.size(); ++i) {
    if (!qinglan::FindCatalogueEntry(args[i]) && !qinglan::IsChart(args[i])) {
      std::fprintf(stderr, "qinglan-pictures: no window %s in the catalogue or among the charts\n", args[i].c_str());
      return 2;
    }
    windows.push_back(args[i]);
  }
  if (windows.empty()) {
    for (const auto& e : qinglan::Catalogue()) windows.push_back(e.window);
    for (const auto& chart : qinglan::ChartNames()) windows.push_back(chart);
  }

  PrintingSink sink;
  qinglan::shell::MainWindow w;
  w.setMessageSink(&sink);
  if (width > 0) w.resize(width, height);
  w.show();
  bool ok = Save(w, dir, "main.png");

  for (const std::string& name : windows) {
    if (qinglan::IsChart(name)) {
      qinglan::shell::ChartWindow* chart = w.openChart(name);
      ok = (chart && Save(*chart, dir, QString::fromStdString(name) + ".png")) && ok;
      continue;
    }
    qinglan::shell::FormView* view = w.open(name);
    if (!view) {
      std::fprintf(stderr, "qinglan-pictures: %s did not open\n", name.c_str());
      ok = false;
      continue;
    }
    if (!qinglan::IsBuilt(name)) std::printf("  %s: not built yet (empty window)\n", name.c_str());
    // Press the button on screen, as a person does: the handler runs through the view.
    for (const std::string& button : ComputeButtons(view->def())) {
      auto* b = qobject_cast<QAbstractButton*>(view->control(button));
      if (!b) {
        std::fprintf(stderr, "qinglan-pictures: %s has no button widget %s\n", name.c_str(), button.c_str());
        ok = false;
        continue;
      }
      b->click();
    }
    ok = Save(w, dir, QString::fromStdString(name) + ".png") && ok;
  }
  return ok ? 0 : 1;
}
