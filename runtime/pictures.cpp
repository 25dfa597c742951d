#include "runtime/pictures.h"

#include "runtime/units.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QScreen>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <future>
#include <mutex>

namespace runtime {
namespace {

struct Key {
    QString path;
    QSize size;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.path, key.size.width(), key.size.height()); }

// A decode is entered before it starts, so that the GUI thread and the preparing thread never
// decode the same picture twice.
struct Cache {
    std::mutex mutex;
    QHash<Key, std::shared_future<QImage>> images;
};

Cache &cache()
{
    static Cache instance;
    return instance;
}

// The decode of the key, started here unless it is already known.
std::shared_future<QImage> decode(const Key &key)
{
    Cache &shared = cache();
    std::promise<QImage> result;
    const std::shared_future<QImage> image = result.get_future().share();
    {
        const std::lock_guard lock(shared.mutex);
        if (const auto found = shared.images.constFind(key); found != shared.images.cend())
            return *found;
        shared.images.insert(key, image);
    }
    QImageReader reader(key.path);
    if (key.size.isValid())
        reader.setScaledSize(key.size);
    result.set_value(reader.read());
    return image;
}

QThreadPool &preparation()
{
    // The cache is made first, so that it outlives the thread that fills it.
    cache();
    static QThreadPool pool;
    // One thread: the GUI thread keeps the other cores for painting.
    static const bool single = (pool.setMaxThreadCount(1), true);
    Q_UNUSED(single);
    return pool;
}

// The pictures the page shows, at the device size it shows each at on the primary screen.
QList<Key> shownBy(const PageRecord &page)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    QList<Key> keys;
    if (page.picture)
        keys.append({QString::fromUtf8(page.picture), QSize()});
    const double scale = pageScale(page);
    for (const ControlRecord &control : page.controls) {
        if (control.kind != ControlKind::Image || !control.content)
            continue;
        const QSize shown = twipsToPixels(control.left, control.top, control.width, control.height, scale).size();
        keys.append({QString::fromUtf8(control.content), (QSizeF(shown) * ratio).toSize()});
    }
    return keys;
}

} // namespace

QImage picture(const char *path, QSize size) { return decode(Key{QString::fromUtf8(path), size}).get(); }

QImage picture(const char *path) { return picture(path, QSize()); }

void preparePictures(const PageRecord &page)
{
    for (const Key &key : shownBy(page))
        preparation().start([key] { decode(key); });
}

void keepPictures(std::span<const PageRecord *const> pages)
{
    QSet<Key> kept;
    for (const PageRecord *page : pages)
        for (const Key &key : shownBy(*page))
            kept.insert(key);
    Cache &shared = cache();
    const std::lock_guard lock(shared.mutex);
    // A decode still under way is left to finish; the next call lets it go if nothing wants it.
    shared.images.removeIf([&](const auto &entry) {
        return !kept.contains(entry.key()) &&
               entry.value().wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
}

bool pictureReady(const char *path, QSize size)
{
    Cache &shared = cache();
    const std::lock_guard lock(shared.mutex);
    const auto found = shared.images.constFind(Key{QString::fromUtf8(path), size});
    return found != shared.images.cend() && found->wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void waitForPreparation() { preparation().waitForDone(); }

void cancelPreparation()
{
    preparation().clear();
    preparation().waitForDone();
}

} // namespace runtime
