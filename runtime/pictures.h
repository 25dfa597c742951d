#pragma once
// Pictures embedded with Qt's resource system. Each is decoded once per size it is shown at and
// shared by every control that shows it at that size, until no page that is kept shows it.
#include "runtime/layout.h"

#include <QImage>
#include <QSize>
#include <span>

namespace runtime {

// The picture at its natural size.
QImage picture(const char *path);

// The picture decoded straight to the given device size; JPEG decodes faster that way.
QImage picture(const char *path, QSize size);

// Decodes, on a background thread, every picture the page shows at the size it shows it on the
// primary screen, so that a click that brings the page up finds them ready. A picture asked for
// while it is being decoded waits for that decode instead of starting another.
void preparePictures(const PageRecord &page);

// Lets go of every decoded picture that none of these pages shows at the size it shows it; a
// control that shows one keeps its own copy.
void keepPictures(std::span<const PageRecord *const> pages);

// Whether the picture has been decoded at that size.
bool pictureReady(const char *path, QSize size);

// Returns once every picture asked for has been decoded.
void waitForPreparation();

// Forgets the pictures not yet started and waits for the one in hand; the program calls it on
// its way out.
void cancelPreparation();

} // namespace runtime
