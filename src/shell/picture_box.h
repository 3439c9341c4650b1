// A picture box: paints a toolkit-free Drawing scaled uniformly to fit and centred, or
// stays an empty sunken panel when it has no drawing.
#pragma once
#include <QFrame>
#include <memory>

#include "core/drawing.h"

namespace qinglan::shell {

class PictureBox : public QFrame {
  Q_OBJECT
 public:
  PictureBox(std::shared_ptr<const Drawing> drawing, QSize preferred, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  const Drawing* drawing() const { return drawing_.get(); }
  void setBackground(const QColor& c);

  // The smallest scale at which the drawing stays readable: its smallest lettering at
  // least kMinLetterPx pixels high (half size for a drawing without lettering).
  static constexpr double kMinLetterPx = 9;
  static double MinimumScale(const Drawing& d);
  // The scale at which the drawing is painted in the box's present size.
  double scale() const;

  // Paints `d` into `target` (device pixels), scaled uniformly to fit and centred.
  static void Paint(QPainter& p, const Drawing& d, const QRectF& target);
  // Where a point of the drawing lies in the box as it is painted at the box's
  // present size (the point itself when the box has no drawing).
  QPointF toWidget(QPointF drawingPoint) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRectF drawingTarget() const;  // the part of the box the drawing is fitted into
  std::shared_ptr<const Drawing> drawing_;
  QSize preferred_;
  QColor background_;
};

}  // namespace qinglan::shell
