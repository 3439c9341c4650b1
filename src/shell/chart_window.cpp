#include "shell/chart_window.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qinglan::shell {

namespace {

constexpr double kMargin = 12;      // around everything
constexpr double kCellPadX = 6;     // inside a cell, left and right
constexpr double kCellPadY = 3;     // inside a cell, above and below
constexpr double kGap = 6;          // between the title lines, the table and the notes
constexpr double kNoticeWidth = 520;

// A document of rich text without margins in the window's font (bold where asked), laid
// out to `textWidth` (< 0: one line as wide as its text).
void SetUpDocument(QTextDocument& doc, const QFont& font, const QString& html, bool bold, double textWidth) {
  doc.setDocumentMargin(0);
  QFont f = font;
  f.setBold(bold);
  doc.setDefaultFont(f);
  doc.setHtml(html);
  doc.setTextWidth(textWidth);
}

// The size the text of such a document takes: its ideal width when it is not wrapped.
QSizeF DocumentSize(const QTextDocument& doc, double textWidth) {
  if (textWidth < 0) return QSizeF(doc.idealWidth(), doc.size().height());
  return doc.size();
}

// Widens the tracks (columns or rows) first .. first + span - 1 evenly where together they
// give less than `need`.
void Widen(std::vector<double>& tracks, int first, int span, double need) {
  double have = 0;
  for (int k = first; k < first + span; ++k) have += tracks[static_cast<size_t>(k)];
  if (need > have)
    for (int k = first; k < first + span; ++k) tracks[static_cast<size_t>(k)] += (need - have) / span;
}

}  // namespace

QString ChartWindow::RichText(const std::string& text) {
  QString html;
  for (const TextRun& r : SplitSubscripts(text)) {
    const QString piece = QString::fromStdString(r.text).toHtmlEscaped();
    html += r.subscript ? QStringLiteral("<sub>") + piece + QStringLiteral("</sub>") : piece;
  }
  return html;
}

ChartWindow::ChartWindow(const ChartDef& def, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      def_(def),
      font_(QApplication::font()) {
  setObjectName(QString::fromStdString(def.name));
  setWindowTitle(QString::fromStdString(def.caption));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);
  layOut();
  setFixedSize(size_);
  move(def.left, def.top);
}

QSizeF ChartWindow::htmlSize(const QString& html, bool bold, double textWidth) const {
  QTextDocument doc;
  SetUpDocument(doc, font_, html, bold, textWidth);
  return DocumentSize(doc, textWidth);
}

void ChartWindow::drawHtml(QPainter& p, const QString& html, const QRectF& rect, Qt::Alignment align, bool bold,
                           double textWidth) const {
  QTextDocument doc;
  SetUpDocument(doc, font_, html, bold, textWidth);
  const QSizeF s = DocumentSize(doc, textWidth);
  double x = rect.left();
  if (align & Qt::AlignHCenter) x = rect.left() + (rect.width() - s.width()) / 2;
  else if (align & Qt::AlignRight) x = rect.right() - s.width();
  const double y = (align & Qt::AlignVCenter) ? rect.top() + (rect.height() - s.height()) / 2 : rect.top();
  p.save();
  p.translate(x, y);
  doc.drawContents(&p);
  p.restore();
}

void ChartWindow::layOut() {
  const QString heading = RichText(def_.number + (def_.number.empty() ? "" : "\u3000") + def_.title);
  double y = kMargin;
  double contentWidth = 0;
  auto addLine = [&](const QString& html, bool bold) {
    const QSizeF s = htmlSize(html, bold);
    blocks_.push_back({html, QRectF(kMargin, y, s.width(), s.height()), bold, Qt::AlignHCenter});
    contentWidth = std::max(contentWidth, s.width());
    y += s.height() + 2;
  };
  addLine(heading, true);
  if (!def_.code.empty()) addLine(RichText(def_.code), false);
  y += kGap;

  if (def_.table) {
    const ChartTable& t = *def_.table;
    const int cols = t.columns();
    const int rows = static_cast<int>(t.header.size() + t.body.size());
    cells_ = MergedCells(t);
    std::vector<QSizeF> need;
    for (const ChartCell& c : cells_) {
      cellHtml_.push_back(RichText(c.text));
      const QSizeF s = htmlSize(cellHtml_.back(), false);
      need.emplace_back(s.width() + 2 * kCellPadX, s.height() + 2 * kCellPadY);
    }
    // Widths and heights from the single cells first, then widened evenly where a
    // merged cell needs more than the columns or rows it covers.
    std::vector<double> w(static_cast<size_t>(cols), 0), h(static_cast<size_t>(rows), 0);
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < cells_.size(); ++i) {
        const ChartCell& c = cells_[i];
        if ((pass == 0) == (c.columns == 1)) Widen(w, c.column, c.columns, need[i].width());
      }
      for (size_t i = 0; i < cells_.size(); ++i) {
        const ChartCell& c = cells_[i];
        if ((pass == 0) == (c.rows == 1)) Widen(h, c.row, c.rows, need[i].height());
      }
    }
    // Whole pixels, so that every rule falls on a pixel and draws sharp.
    x_.assign(1, kMargin);
    for (double v : w) x_.push_back(x_.back() + std::ceil(v));
    y_.assign(1, y);
    for (double v : h) y_.push_back(y_.back() + std::ceil(v));
    contentWidth = std::max(contentWidth, x_.back() - kMargin);
    y = y_.back() + kGap;
    // The notes, each a paragraph as wide as the table; the lines after the first note
    // stand under its text, past "注：".
    const double indent = htmlSize(QStringLiteral("注："), false).width();
    for (size_t i = 0; i < t.notes.size(); ++i) {
      const double left = kMargin + (i == 0 ? 0 : indent);
      const double width = kMargin + contentWidth - left;
      const QString html = RichText(t.notes[i]);
      const QSizeF s = htmlSize(html, false, width);
      blocks_.push_back({html, QRectF(left, y, width, s.height()), false, Qt::AlignLeft});
      y += s.height() + 1;
    }
  } else {
    contentWidth = std::max(contentWidth, kNoticeWidth);
    const QString html = RichText(def_.notice);
    const QSizeF s = htmlSize(html, false, contentWidth);
    blocks_.push_back({html, QRectF(kMargin, y, contentWidth, s.height()), false, Qt::AlignLeft});
    y += s.height();
  }
  // Title lines centred over the content.
  for (Block& b : blocks_)
    if (b.align == Qt::AlignHCenter) b.rect = QRectF(kMargin, b.rect.top(), contentWidth, b.rect.height());
  size_ = QSize(static_cast<int>(std::ceil(contentWidth + 2 * kMargin)), static_cast<int>(std::ceil(y + kMargin)));
}

void ChartWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setRenderHint(QPainter::TextAntialiasing);
  for (const Block& b : blocks_)
    drawHtml(p, b.html, b.rect, b.align, b.bold, b.align == Qt::AlignLeft ? b.rect.width() : -1);
  if (cells_.empty()) return;
  QPen pen(Qt::black, 1);
  pen.setCosmetic(true);
  for (size_t i = 0; i < cells_.size(); ++i) {
    const ChartCell& c = cells_[i];
    const QRectF r(QPointF(x_[static_cast<size_t>(c.column)], y_[static_cast<size_t>(c.row)]),
                   QPointF(x_[static_cast<size_t>(c.column + c.columns)], y_[static_cast<size_t>(c.row + c.rows)]));
    p.setPen(pen);
    p.drawRect(r);
    drawHtml(p, cellHtml_[i], r.adjusted(kCellPadX, kCellPadY, -kCellPadX, -kCellPadY),
             Qt::AlignHCenter | Qt::AlignVCenter, false);
  }
  // The outer frame of the table, heavier as printed.
  QPen outer(Qt::black, 2);
  p.setPen(outer);
  p.drawRect(QRectF(QPointF(x_.front(), y_.front()), QPointF(x_.back(), y_.back())));
}

}  // namespace qinglan::shell
