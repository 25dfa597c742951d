#pragma once
// Pictures embedded with Qt's resource system. Each is decoded once per size it is shown at and
// shared by every control that shows it at that size.
#include <QImage>
#include <QSize>

namespace runtime {

// The picture at its natural size.
const QImage &picture(const char *path);

// The picture decoded straight to the given device size; JPEG decodes faster that way.
const QImage &picture(const char *path, QSize size);

} // namespace runtime
