#pragma once
// Scripted screenshots of the main window for documentation, tests and review.

#include <QImage>

class QMainWindow;
class QWidget;

namespace kalvinor {

inline constexpr int kScreenshotTitleHeight = 23; // the title bar drawn above the window

// The window as the screen shows it: a plain title bar with the window's title
// (the offscreen platform draws none) above the window's own image.
QImage windowScreenshot(QMainWindow& window);
// The same with a window over it (an editor beside the map), with its own title
// bar, where it lies relative to the main window.
QImage windowScreenshot(QMainWindow& window, QWidget& over);

} // namespace kalvinor
