// Pictures the program draws for itself at start-up: the program icon and the city
// skyline behind the calculator windows. Both are painted, not loaded, and come out the
// same on every run.
#pragma once
#include <QIcon>
#include <QPixmap>

namespace qinglan::shell {

constexpr int kSkylineWidth = 800;
constexpr int kSkylineHeight = 600;

QPixmap SkylinePicture();  // 800 x 600, painted once and kept
QIcon ProgramIcon();

}  // namespace qinglan::shell
