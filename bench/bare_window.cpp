// The yardstick for the start-up and memory figures: a bare Qt Widgets program that
// shows one window with one Chinese label. With QINGLAN_QUIT_AFTER_PAINT=1 it quits as
// soon as the window has been painted, as qinglan does under the same switch.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class QuitAfterPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Paint && !done_) {
      done_ = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle(QStringLiteral("青岚"));
  auto* layout = new QVBoxLayout(&w);
  auto* label = new QLabel(QStringLiteral("青岚工具箱"), &w);
  layout->addWidget(label);
  QuitAfterPaint quit;
  if (std::getenv("QINGLAN_QUIT_AFTER_PAINT")) app.installEventFilter(&quit);
  // QINGLAN_BARE_SIZE=WxH: the window's size (default: what the label needs).
  if (const char* size = std::getenv("QINGLAN_BARE_SIZE")) {
    int width = 0, height = 0;
    if (std::sscanf(size, "%dx%d", &width, &height) == 2 && width > 0 && height > 0) w.resize(width, height);
  }
  w.show();
  return app.exec();
}
