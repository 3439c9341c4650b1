#include "shell/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace qinglan::shell {

bool InstallQtTranslations() {
  static QTranslator* translator = nullptr;
  if (translator) return true;
  auto* t = new QTranslator(QCoreApplication::instance());
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // qtbase holds the widgets' and dialogs' texts; the platform theme's button texts too.
  if (!t->load(QStringLiteral("qtbase_zh_CN"), dir) || !QCoreApplication::installTranslator(t)) {
    delete t;
    return false;
  }
  translator = t;
  return true;
}

}  // namespace qinglan::shell
