// A reference-chart window: a fixed-size tool window (small title bar with a close box
// only, no task-bar entry) that draws one declared chart (core/chart.h) as vector text
// and lines: the table's number, title and code, the table with its merged header and
// name cells, and its notes; or, for a chart without data, its title and notice.
#pragma once
#include <QString>
#include <QWidget>

#include <vector>

#include "core/chart.h"

class QPainter;

namespace qinglan::shell {

class ChartWindow : public QWidget {
  Q_OBJECT
 public:
  // The window is named by the chart ("frmTip"), captioned by it, sized to its content
  // and placed at the chart's position. `parent`: the main window, which it stays over.
  explicit ChartWindow(const ChartDef& def, QWidget* parent = nullptr);

  const ChartDef& def() const { return def_; }
  QSize sizeHint() const override { return size_; }

  // The chart's texts with subscripts ("I_L") as rich text.
  static QString RichText(const std::string& text);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  struct Block {  // a line of text above or below the table
    QString html;
    QRectF rect;
    bool bold = false;
    Qt::Alignment align = Qt::AlignLeft;
  };
  void layOut();
  void drawHtml(QPainter& p, const QString& html, const QRectF& rect, Qt::Alignment align, bool bold,
                double textWidth = -1) const;
  QSizeF htmlSize(const QString& html, bool bold, double textWidth = -1) const;

  const ChartDef& def_;
  QFont font_;
  std::vector<ChartCell> cells_;
  std::vector<QString> cellHtml_;
  std::vector<double> x_, y_;  // grid lines of the table
  std::vector<Block> blocks_;
  QSize size_;
};

}  // namespace qinglan::shell
