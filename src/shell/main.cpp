// 青岚工具箱: the desktop program. Start-up shows the main window and nothing else.
#include <QApplication>

#include <cstdlib>

#include "shell/artwork.h"
#include "shell/fonts.h"
#include "shell/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setWindowIcon(qinglan::shell::ProgramIcon());
  qinglan::shell::InstallFonts();
  qinglan::shell::MainWindow w;
  w.show();
  // For screenshots of a calculator: QINGLAN_OPEN=Form8 opens that window at start.
  if (const char* open = std::getenv("QINGLAN_OPEN")) w.open(open);
  return app.exec();
}
