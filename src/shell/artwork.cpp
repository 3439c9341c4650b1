#include "shell/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QRadialGradient>

#include <cstdint>

namespace qinglan::shell {

namespace {

// A small linear congruential generator: the same skyline on every run.
class Dice {
 public:
  explicit Dice(uint32_t seed) : s_(seed) {}
  uint32_t next() {
    s_ = s_ * 1664525u + 1013904223u;
    return s_ >> 8;
  }
  int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1)); }
  bool chance(int percent) { return static_cast<int>(next() % 100u) < percent; }

 private:
  uint32_t s_;
};

constexpr int kGround = 516;  // street level; the harbour water lies below it

void paintSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kGround);
  sky.setColorAt(0.0, QColor(6, 10, 30));
  sky.setColorAt(0.45, QColor(24, 36, 78));
  sky.setColorAt(0.75, QColor(84, 62, 112));
  sky.setColorAt(0.92, QColor(196, 112, 84));
  sky.setColorAt(1.0, QColor(232, 150, 96));
  p.fillRect(0, 0, kSkylineWidth, kGround, sky);

  Dice d(7);
  for (int i = 0; i < 110; ++i) {
    const int x = d.range(0, kSkylineWidth - 1), y = d.range(0, 300);
    const int a = d.range(60, 220) * (320 - y) / 320;
    p.fillRect(x, y, 1 + (d.chance(12) ? 1 : 0), 1, QColor(255, 255, 240, a));
  }

  QRadialGradient glow(QPointF(652, 92), 70);
  glow.setColorAt(0.0, QColor(255, 248, 220, 110));
  glow.setColorAt(1.0, QColor(255, 248, 220, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(652, 92), 70, 70);
  p.setBrush(QColor(246, 240, 214));
  p.drawEllipse(QPointF(652, 92), 22, 22);
}

void paintWindows(QPainter& p, Dice& d, const QRect& body, int litPercent, int pitchX, int pitchY) {
  static const QColor warm[] = {QColor(255, 214, 130), QColor(250, 230, 170), QColor(255, 190, 110),
                                QColor(170, 215, 255)};
  for (int y = body.top() + 8; y + 5 < body.bottom() - 4; y += pitchY)
    for (int x = body.left() + 4; x + 3 < body.right() - 2; x += pitchX)
      if (d.chance(litPercent)) p.fillRect(x, y, pitchX - 4, pitchY - 5, warm[d.next() % 4u]);
}

// One row of buildings standing on the street, side by side from left to right.
void paintBuildings(QPainter& p, Dice& d, QColor body, int minH, int maxH, int minW, int maxW, int lit,
                    int pitchX, int pitchY) {
  for (int x = -d.range(0, 20); x < kSkylineWidth;) {
    const int w = d.range(minW, maxW), h = d.range(minH, maxH);
    const QRect r(x, kGround - h, w, h);
    p.fillRect(r, body);
    // stepped crown on some towers, a mast on the tallest
    if (d.chance(35) && w > 30) p.fillRect(x + w / 4, kGround - h - 14, w / 2, 14, body);
    if (h > maxH - 50 && d.chance(60)) {
      p.fillRect(x + w / 2 - 1, kGround - h - 40, 3, 40, body);
      p.fillRect(x + w / 2 - 1, kGround - h - 42, 3, 3, QColor(255, 70, 60));
    }
    paintWindows(p, d, r, lit, pitchX, pitchY);
    x += w + d.range(0, 6);
  }
}

void paintHarbour(QPainter& p) {
  QLinearGradient water(0, kGround, 0, kSkylineHeight);
  water.setColorAt(0.0, QColor(22, 20, 40));
  water.setColorAt(1.0, QColor(2, 3, 8));
  p.fillRect(0, kGround, kSkylineWidth, kSkylineHeight - kGround, water);
  // broken reflections of the lit windows
  Dice d(31);
  for (int i = 0; i < 160; ++i) {
    const int y = d.range(kGround + 3, kSkylineHeight - 4);
    const int a = 150 * (kSkylineHeight - y) / (kSkylineHeight - kGround);
    p.fillRect(d.range(0, kSkylineWidth), y, d.range(4, 22), 1, QColor(255, 200, 120, a));
  }
  p.fillRect(0, kGround, kSkylineWidth, 2, QColor(60, 50, 70));
}

}  // namespace

QPixmap SkylinePicture() {
  // Kept for the life of the process (never destroyed after the application object).
  static const QPixmap* picture = [] {
    auto* pm = new QPixmap(kSkylineWidth, kSkylineHeight);
    QPainter p(pm);
    paintSky(p);
    Dice far(11), near(23);
    paintBuildings(p, far, QColor(40, 44, 74), 110, 270, 24, 58, 10, 6, 9);
    paintBuildings(p, near, QColor(12, 14, 26), 70, 330, 38, 96, 32, 8, 11);
    paintHarbour(p);
    return pm;
  }();
  return *picture;
}

QIcon ProgramIcon() {
  static const QIcon* icon = [] {
    QPixmap pm(64, 64);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 64);
    bg.setColorAt(0, QColor(58, 170, 160));
    bg.setColorAt(1, QColor(16, 84, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    // blue-green hills in the mist over a beam on two columns
    QPainterPath hills;
    hills.moveTo(6, 40);
    hills.lineTo(22, 16);
    hills.lineTo(31, 28);
    hills.lineTo(40, 12);
    hills.lineTo(58, 40);
    hills.closeSubpath();
    p.setBrush(QColor(236, 246, 242));
    p.drawPath(hills);
    p.setBrush(QColor(58, 170, 160, 200));
    p.drawRect(QRectF(6, 30, 52, 3));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(8, 42, 48, 5));
    p.drawRect(QRectF(14, 47, 5, 11));
    p.drawRect(QRectF(45, 47, 5, 11));
    p.end();
    return new QIcon(pm);
  }();
  return *icon;
}

namespace {

class PaintedIcons : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
      QPixmap pm(16, 16);
      pm.fill(Qt::transparent);
      QPainter p(&pm);
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(QPen(QColor(60, 60, 60), 1.6));
      const bool horizontal = which == SP_ToolBarHorizontalExtensionButton;
      for (int k = 0; k < 2; ++k) {  // a double chevron pointing to the hidden items
        const qreal o = 4 + 5 * k;
        if (horizontal) p.drawPolyline(QPolygonF({{o, 4}, {o + 4, 8}, {o, 12}}));
        else p.drawPolyline(QPolygonF({{4, o}, {8, o + 4}, {12, o}}));
      }
      p.end();
      return QIcon(pm);
    }
    return QProxyStyle::standardIcon(which, option, widget);
  }
};

}  // namespace

QStyle* PaintedIconStyle() { return new PaintedIcons; }

}  // namespace qinglan::shell
