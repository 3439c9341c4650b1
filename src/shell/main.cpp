// 青岚工具箱: the desktop program. Start-up shows the main window and nothing else.
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <cstdlib>

#include "core/catalogue.h"
#include "shell/artwork.h"
#include "shell/fonts.h"
#include "shell/translations.h"
#include "shell/main_window.h"
#include "shell/saved_inputs_qt.h"

namespace {

// Quits when the first paint pass has finished.
class QuitAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !armed_) {
      armed_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool armed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(qinglan::shell::PaintedIconStyle());
  QApplication::setWindowIcon(qinglan::shell::ProgramIcon());
  qinglan::shell::InstallFonts();
  qinglan::shell::InstallQtTranslations();
  qinglan::shell::MainWindow w;
  w.show();
  // For screenshots of a calculator: QINGLAN_OPEN=Form8 opens that window at start.
  if (const char* open = std::getenv("QINGLAN_OPEN")) w.open(open);
  // qinglan FILE ...: saved inputs, each opened in its window once the main window is up
  // (a message box of the compute then stands over a painted window).
  const QStringList files = app.arguments().mid(1);
  if (!files.isEmpty())
    QTimer::singleShot(0, &w, [&w, files] { qinglan::shell::OpenInputsFromArguments(w, files); });
  // Measurement switches of scripts/bench, inert unless set: QINGLAN_OPEN_ALL=1 opens
  // every built calculator at start; QINGLAN_QUIT_AFTER_PAINT=1 quits once the window
  // has been painted.
  if (std::getenv("QINGLAN_OPEN_ALL"))
    for (const auto& e : qinglan::Catalogue())
      if (qinglan::IsBuilt(e.window)) w.open(e.window);
  QuitAfterFirstPaint quit;
  if (std::getenv("QINGLAN_QUIT_AFTER_PAINT")) app.installEventFilter(&quit);
  return app.exec();
}
