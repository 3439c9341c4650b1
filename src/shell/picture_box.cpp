#include "shell/picture_box.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace qinglan::shell {

namespace {

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

QPolygonF polygonOf(const std::vector<float>& pts) {
  QPolygonF poly;
  for (size_t i = 0; i + 1 < pts.size(); i += 2) poly << QPointF(pts[i], pts[i + 1]);
  return poly;
}

// A filled arrow head with its tip at `tip`, pointing away from `from`.
void arrowHead(QPainter& p, QPointF from, QPointF tip, double length, double halfWidth, const QColor& c) {
  const double dx = tip.x() - from.x(), dy = tip.y() - from.y();
  const double len = std::hypot(dx, dy);
  if (len <= 0) return;
  const double ux = dx / len, uy = dy / len;
  const QPointF base(tip.x() - ux * length, tip.y() - uy * length);
  const QPointF side(-uy * halfWidth, ux * halfWidth);
  QPolygonF head;
  head << tip << base + side << base - side;
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPolygon(head);
  p.restore();
}

// The oblique tick that ends a dimension line in structural drawings.
void tick(QPainter& p, QPointF at) { p.drawLine(at + QPointF(-3, 3), at + QPointF(3, -3)); }

}  // namespace

PictureBox::PictureBox(std::shared_ptr<const Drawing> drawing, QSize preferred, QWidget* parent)
    : QFrame(parent), drawing_(std::move(drawing)), preferred_(preferred), background_(240, 240, 240) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize PictureBox::sizeHint() const {
  if (preferred_.isValid() && !preferred_.isEmpty()) return preferred_;
  if (drawing_) return QSize(drawing_->width, drawing_->height);
  return QSize(160, 120);
}

double PictureBox::MinimumScale(const Drawing& d) {
  int smallest = 0;
  for (const DrawOp& op : d.ops)
    if ((op.kind == DrawOp::Text || op.kind == DrawOp::DimH || op.kind == DrawOp::DimV) && !op.text.empty() &&
        op.fontPx > 0)
      smallest = smallest == 0 ? op.fontPx : std::min(smallest, op.fontPx);
  if (smallest == 0) return 0.5;
  return std::min(1.0, kMinLetterPx / smallest);
}

// A small window shrinks a picture with its drawing, down to the scale at which the
// lettering is still readable; below that the calculator scrolls.
QSize PictureBox::minimumSizeHint() const {
  const QSize full = sizeHint();
  if (!drawing_ || drawing_->width <= 0 || drawing_->height <= 0)
    return QSize(std::max(40, full.width() / 2), std::max(40, full.height() / 2));
  const double s = MinimumScale(*drawing_);
  const int border = 2 * frameWidth() + 4;
  return QSize(static_cast<int>(std::ceil(drawing_->width * s)) + border,
               static_cast<int>(std::ceil(drawing_->height * s)) + border);
}

double PictureBox::scale() const {
  if (!drawing_ || drawing_->width <= 0 || drawing_->height <= 0) return 0;
  const QRectF r = drawingTarget();
  return std::min(r.width() / drawing_->width, r.height() / drawing_->height);
}

void PictureBox::setBackground(const QColor& c) {
  if (c == background_) return;
  background_ = c;
  update();
}

void PictureBox::Paint(QPainter& p, const Drawing& d, const QRectF& target) {
  if (d.width <= 0 || d.height <= 0 || target.isEmpty()) return;
  const double s = std::min(target.width() / d.width, target.height() / d.height);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.translate(target.left() + (target.width() - d.width * s) / 2, target.top() + (target.height() - d.height * s) / 2);
  p.scale(s, s);
  QFont font = QApplication::font();
  for (const DrawOp& op : d.ops) {
    const QColor c = toQColor(op.color);
    QPen pen(c, std::max(1.0, op.width * s));
    pen.setCosmetic(true);  // widths in screen pixels, never thinner than one
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const auto& v = op.pts;
    auto at = [&](size_t i) { return i < v.size() ? static_cast<double>(v[i]) : 0.0; };
    switch (op.kind) {
      case DrawOp::Line:
        p.drawLine(QPointF(at(0), at(1)), QPointF(at(2), at(3)));
        break;
      case DrawOp::Rect:
        p.drawRect(QRectF(at(0), at(1), at(2), at(3)));
        break;
      case DrawOp::FillRect:
        p.fillRect(QRectF(at(0), at(1), at(2), at(3)), c);
        break;
      case DrawOp::Polygon:
        p.drawPolygon(polygonOf(v));
        break;
      case DrawOp::FillPolygon:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(polygonOf(v));
        break;
      case DrawOp::Ellipse:
        p.drawEllipse(QPointF(at(0), at(1)), at(2), at(3));
        break;
      case DrawOp::FillEllipse:
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawEllipse(QPointF(at(0), at(1)), at(2), at(3));
        break;
      case DrawOp::Text: {
        font.setPixelSize(std::max(1, op.fontPx));
        p.setFont(font);
        p.drawText(QRectF(at(0), at(1), d.width + 1000.0, op.fontPx * 2.0), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(op.text));
        break;
      }
      case DrawOp::Arrow: {
        const QPointF a(at(0), at(1)), b(at(2), at(3));
        p.drawLine(a, b);
        arrowHead(p, a, b, 8, 3.5, c);
        break;
      }
      case DrawOp::DimH: {
        const double x0 = at(0), x1 = at(1), y = at(2);
        p.drawLine(QPointF(x0, y), QPointF(x1, y));
        p.drawLine(QPointF(x0, y - 5), QPointF(x0, y + 5));
        p.drawLine(QPointF(x1, y - 5), QPointF(x1, y + 5));
        tick(p, QPointF(x0, y));
        tick(p, QPointF(x1, y));
        font.setPixelSize(std::max(1, op.fontPx));
        p.setFont(font);
        p.drawText(QRectF(std::min(x0, x1), y - 3 - op.fontPx * 1.5, std::fabs(x1 - x0), op.fontPx * 1.5),
                   Qt::AlignHCenter | Qt::AlignBottom, QString::fromStdString(op.text));
        break;
      }
      case DrawOp::DimV: {
        const double y0 = at(0), y1 = at(1), x = at(2);
        p.drawLine(QPointF(x, y0), QPointF(x, y1));
        p.drawLine(QPointF(x - 5, y0), QPointF(x + 5, y0));
        p.drawLine(QPointF(x - 5, y1), QPointF(x + 5, y1));
        tick(p, QPointF(x, y0));
        tick(p, QPointF(x, y1));
        font.setPixelSize(std::max(1, op.fontPx));
        p.setFont(font);
        const double w = op.fontPx * 4.0;
        p.drawText(QRectF(x - 4 - w, std::min(y0, y1), w, std::fabs(y1 - y0)), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromStdString(op.text));
        break;
      }
    }
  }
  p.restore();
}

QRectF PictureBox::drawingTarget() const { return QRectF(contentsRect()).adjusted(2, 2, -2, -2); }

QPointF PictureBox::toWidget(QPointF point) const {
  const QRectF target = drawingTarget();
  if (!drawing_ || drawing_->width <= 0 || drawing_->height <= 0 || target.isEmpty()) return point;
  const Drawing& d = *drawing_;
  const double s = std::min(target.width() / d.width, target.height() / d.height);
  return QPointF(target.left() + (target.width() - d.width * s) / 2 + point.x() * s,
                 target.top() + (target.height() - d.height * s) / 2 + point.y() * s);
}

void PictureBox::paintEvent(QPaintEvent* e) {
  {
    QPainter p(this);
    const QRect inner = contentsRect();
    p.fillRect(inner, background_);
    if (drawing_) Paint(p, *drawing_, drawingTarget());
  }
  QFrame::paintEvent(e);  // the sunken border
}

}  // namespace qinglan::shell
