#pragma once
// Scripted screenshots of the main window for documentation, tests and review.

#include <QImage>

class QMainWindow;

namespace kalvinor {

inline constexpr int kScreenshotTitleHeight = 23; // the title bar drawn above the window

// The window as the screen shows it: a plain title bar with the window's title
// (the offscreen platform draws none) above the window's own image.
QImage windowScreenshot(QMainWindow& window);

} // namespace kalvinor
