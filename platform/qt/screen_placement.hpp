// Keeps the program's own windows beside the pages (message boxes, file dialogs, the help
// window) wholly on the screen.
#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace qtui {

// Each time the window opens it lies wholly within the free area of the screen it opens on, by
// the rule the pages follow: the frame's top-left corner at topLeft (without one, where Qt or the
// window system puts it) wherever that fits, else moved the least that brings the frame inside,
// and the frame cut to the area where it is larger. Holds for the window's life.
void KeepOnScreen(QWidget& window, std::optional<QPoint> topLeft = std::nullopt);

}  // namespace qtui
