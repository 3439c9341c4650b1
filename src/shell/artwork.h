// Pictures the program draws for itself at start-up: the program icon and the city
// skyline behind the calculator windows. Both are painted, not loaded, and come out the
// same on every run.
#pragma once
#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace qinglan::shell {

constexpr int kSkylineWidth = 800;
constexpr int kSkylineHeight = 600;

QPixmap SkylinePicture();  // 800 x 600, painted once and kept
QIcon ProgramIcon();

// The application style with the menu bar's overflow arrows painted rather than read
// from image files, so that start-up reads no image and loads no image plugin.
QStyle* PaintedIconStyle();

}  // namespace qinglan::shell
