#include "runtime/pictures.h"

#include <QHash>
#include <QImageReader>
#include <QString>

namespace runtime {
namespace {

struct Key {
    QString path;
    QSize size;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed) { return qHashMulti(seed, key.path, key.size.width(), key.size.height()); }

QHash<Key, QImage> &cache()
{
    static QHash<Key, QImage> images;
    return images;
}

} // namespace

const QImage &picture(const char *path, QSize size)
{
    Key key{QString::fromUtf8(path), size};
    auto found = cache().find(key);
    if (found == cache().end()) {
        QImageReader reader(key.path);
        if (size.isValid())
            reader.setScaledSize(size);
        found = cache().insert(key, reader.read());
    }
    return *found;
}

const QImage &picture(const char *path) { return picture(path, QSize()); }

} // namespace runtime
