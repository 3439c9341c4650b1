// Runs the shell tests inside one QApplication, headless unless a platform is chosen.
#include <QApplication>

#include <gtest/gtest.h>

#include "shell/fonts.h"
#include "shell/translations.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qinglan::shell::InstallFonts();
  qinglan::shell::InstallQtTranslations();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
