#include "shell/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace qinglan::shell {

const char* const kMarksFamily = "Qinglan Marks";

namespace {
const char* const kCjkFamily = "WenQuanYi Micro Hei";
const char* const kCjkMonoFamily = "WenQuanYi Micro Hei Mono";
}  // namespace

bool InstallFonts() {
  static int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/qinglan-marks.ttf"));
  if (id < 0) return false;
  // Start from the application font: QFont("") would resolve to an arbitrary face.
  QFont f = QApplication::font();
  QStringList families = f.families();
  if (families.isEmpty()) families << f.family();
  if (!families.contains(QString::fromLatin1(kCjkFamily))) families << QString::fromLatin1(kCjkFamily);
  if (!families.contains(QString::fromLatin1(kMarksFamily))) families << QString::fromLatin1(kMarksFamily);
  f.setFamilies(families);
  QApplication::setFont(f);
  return true;
}

QFont SheetFont() {
  QFont f = QApplication::font();
  f.setFamilies({QString::fromLatin1(kCjkMonoFamily), QString::fromLatin1(kCjkFamily),
                 QString::fromLatin1(kMarksFamily)});
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace qinglan::shell
