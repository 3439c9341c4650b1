#include "shell/sheet_print.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/plain_text.h"

namespace qinglan::shell {

namespace {

// The faces of the sheet boxes: WenQuanYi Micro Hei Mono draws the Chinese text and
// half-width ASCII; "Qinglan Marks" (bundled, a Qt resource) draws the private-use marks.
const char* const kMonoFamily = "WenQuanYi Micro Hei Mono";
const char* const kCjkFamily = "WenQuanYi Micro Hei";
const char* const kMarks = "Qinglan Marks";
const char* const kMarksResource = ":/fonts/qinglan-marks.ttf";

constexpr double kBodyPt = 10.5;      // 五号: the body size of Chinese documents
constexpr double kSmallestBodyPt = 8;  // as far as a wide sheet is made smaller
constexpr double kHeaderPt = 9.0;
constexpr int kContinuationChars = 4;  // a wrapped line's continuation: 4 columns further in

void EnsureMarksFont() {
  static const bool loaded = [] {
    if (QFontDatabase::families().contains(QString::fromLatin1(kMarks))) return true;
    return QFontDatabase::addApplicationFont(QString::fromLatin1(kMarksResource)) >= 0;
  }();
  (void)loaded;
}

QFont FaceAt(double pt) {
  EnsureMarksFont();
  QFont f;
  f.setFamilies({QString::fromLatin1(kMonoFamily), QString::fromLatin1(kCjkFamily), QString::fromLatin1(kMarks)});
  f.setStyleHint(QFont::TypeWriter);
  f.setPointSizeF(pt);
  return f;
}

// One sheet line laid out in lines of the page width.
struct Laid {
  std::unique_ptr<QTextLayout> layout;
};

// Where a visual line goes: its layout, its line in the layout, its page and its top.
struct Placed {
  int layout, line, page;
  double y;
};

int LeadingSpaces(const QString& s) {
  int n = 0;
  while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
  return n;
}

}  // namespace

QPageLayout SheetPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                     QPageLayout::Millimeter);
}

int PaintSheet(QPagedPaintDevice& device, const PrintedSheet& sheet) {
  const double width = device.width();
  const double height = device.height();
  std::vector<QString> lines;
  for (const std::string& line : PrintedSheetLines(sheet.text.toStdString())) lines.push_back(QString::fromStdString(line));

  // A sheet whose widest line is wider than the page is set smaller, half a point at a
  // time down to 8 pt, so that its tables (a moment-distribution table runs to some 110
  // columns) keep their columns where they can; what is still too wide wraps.
  double bodyPt = kBodyPt;
  for (; bodyPt > kSmallestBodyPt; bodyPt -= 0.5) {
    const QFontMetricsF m(FaceAt(bodyPt), &device);
    double widest = 0;
    for (const QString& l : lines) widest = std::max(widest, m.horizontalAdvance(l));
    if (widest <= width) break;
  }
  const QFont body = FaceAt(bodyPt);
  const QFont head = FaceAt(kHeaderPt);
  const QFontMetricsF bm(body, &device);
  const QFontMetricsF hm(head, &device);
  const double dpi = device.logicalDpiY();
  const double mm = dpi / 25.4;

  // Header band: caption and date, a rule, a gap; footer band: the page number.
  const double headerBottom = hm.height() + 1.5 * mm;
  const double bodyTop = headerBottom + 4 * mm;
  const double footerTop = height - hm.height();
  const double bodyBottom = footerTop - 3 * mm;
  const double step = bm.lineSpacing();

  // Lay every line out in the page width; a continuation starts past the line's own
  // leading spaces, 4 columns further in (never past half the width).
  const double column = bm.horizontalAdvance(QLatin1Char(' '));
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setTabStopDistance(8 * column);
  std::vector<Laid> laid;
  std::vector<Placed> placed;
  int page = 0;
  double y = bodyTop;
  for (const QString& text : lines) {
    auto layout = std::make_unique<QTextLayout>(text, body, &device);
    layout->setTextOption(option);
    const double indent = std::min((LeadingSpaces(text) + kContinuationChars) * column, width / 2);
    layout->beginLayout();
    for (int k = 0;; ++k) {
      QTextLine tl = layout->createLine();
      if (!tl.isValid()) break;
      tl.setLineWidth(k == 0 ? width : width - indent);
      tl.setPosition(QPointF(k == 0 ? 0 : indent, 0));
      if (y + step > bodyBottom && y > bodyTop) {
        ++page;
        y = bodyTop;
      }
      placed.push_back(Placed{static_cast<int>(laid.size()), k, page, y});
      y += step;
    }
    layout->endLayout();
    laid.push_back(Laid{std::move(layout)});
  }
  const int pages = page + 1;

  QPainter p;
  if (!p.begin(&device)) return 0;
  const QString date = sheet.date.toString(QStringLiteral("yyyy-MM-dd"));
  size_t next = 0;
  for (int pg = 0; pg < pages; ++pg) {
    if (pg > 0) device.newPage();
    p.setFont(head);
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, width, hm.height()), Qt::AlignLeft | Qt::AlignVCenter, sheet.caption);
    p.drawText(QRectF(0, 0, width, hm.height()), Qt::AlignRight | Qt::AlignVCenter, date);
    p.setPen(QPen(Qt::black, 0.25 * mm));
    p.drawLine(QPointF(0, headerBottom), QPointF(width, headerBottom));
    p.setPen(Qt::black);
    p.drawText(QRectF(0, footerTop, width, hm.height()), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("第 %1 页 共 %2 页").arg(pg + 1).arg(pages));
    for (; next < placed.size() && placed[next].page == pg; ++next) {
      const Placed& at = placed[next];
      laid[static_cast<size_t>(at.layout)].layout->lineAt(at.line).draw(&p, QPointF(0, at.y));
    }
  }
  p.end();
  return pages;
}

bool WriteSheetPdf(QIODevice& out, const PrintedSheet& sheet) {
  QPdfWriter pdf(&out);
  pdf.setPageLayout(SheetPageLayout());
  pdf.setResolution(600);
  pdf.setTitle(sheet.caption);
  pdf.setCreator(QStringLiteral("青岚工具箱"));
  return PaintSheet(pdf, sheet) > 0;
}

bool WriteSheetPdf(const QString& path, const PrintedSheet& sheet, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    if (error) *error = file.errorString();
    return false;
  }
  const bool painted = WriteSheetPdf(file, sheet);
  file.close();
  if (!painted || file.error() != QFileDevice::NoError) {
    if (error) *error = painted ? file.errorString() : QStringLiteral("PDF 无法生成");
    file.remove();
    return false;
  }
  return true;
}

}  // namespace qinglan::shell
