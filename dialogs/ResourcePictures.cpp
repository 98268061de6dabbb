/*
 * Turns image resource ids into pixmaps, choosing the light or dark variant, the resolution and
 * PNG or SVG by id range, and remembers each result under its effective id. Bytes come from the
 * built-in shared resources for two id ranges, otherwise from the reader installed by
 * SetResourceReader, falling back to less specific ids. PNG data is decoded with DecodePicture;
 * SVG is rendered at half its view box times the ratio. Small pixmaps go into QPixmapCache and
 * misses are recorded in process-wide maps, so a repeated request skips reading; the icon helpers
 * add a 1x picture and, on high-density screens, a second one.
 */
#include "dialogs/ResourcePictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <cstdlib>
#include <map>
#include <utility>

#include "dialogs/TQADM_AppContext.h"
#include "qtmanager/PictureDecoding.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/SharedResources.h"
#include "wrapper/HXW_ImageMap.h"

namespace qTQADM {
namespace {

// Until SetResourceReader is called every Bytes::Read fails.
ResourceReader sReader = nullptr;
// For example 128 by 128. Larger pixmaps are returned but not cached, so they are loaded on each
// request.
constexpr int kCacheablePixels = 16384;

// What is known of a picture: it is missing, or it was put into QPixmapCache under the key. Qt may
// drop a cached picture at any time, which leaves its key invalid: that is not a miss, and the
// picture is loaded again.
struct CacheEntry {
    bool missing = false;
    QPixmapCache::Key key;
};

// A function-local static is built on first use.
std::map<int, CacheEntry>& PngCache() {
    static std::map<int, CacheEntry> sCache;
    return sCache;
}

// Keyed by effective id and ratio, since an SVG can be rendered at any ratio.
std::map<std::pair<int, double>, CacheEntry>& SvgCache() {
    static std::map<std::pair<int, double>, CacheEntry> sCache;
    return sCache;
}

// Mode 2 is always light and mode 3 always dark; mode 1 inverts the host's scheme, and 0 and any
// other value follow it.
bool IsDark(int lookMode) {
    switch (lookMode) {
        case 2:
            return false;
        case 3:
            return true;
        case 1:
            return !TQADMQtManager::QtManager::IsInDarkMode(nullptr);
        default:
            return TQADMQtManager::QtManager::IsInDarkMode(nullptr);
    }
}

// Owns a malloc buffer. It is freed before each read and in the destructor, so a failed first read
// in a chain of fallbacks does not leak.
struct Bytes {
    char* data = nullptr;
    size_t size = 0;
    ~Bytes() { std::free(data); }
    bool Read(int id) {
        std::free(data);
        data = nullptr;
        size = 0;
        return sReader && sReader(id, &data, &size) && data;
    }
};

// The cached pixmap of the key; a recorded miss is found with a null pixmap. An entry whose
// picture Qt dropped is erased, so that the picture is loaded again.
template <typename Map, typename K>
bool Lookup(Map& cache, const K& key, QPixmap& pixmap) {
    auto it = cache.find(key);
    if (it == cache.end()) return false;
    // A recorded miss counts as found, with a null pixmap, so the caller returns at once without
    // reading.
    if (it->second.missing) {
        pixmap = QPixmap();
        return true;
    }
    if (QPixmapCache::find(it->second.key, &pixmap)) return true;
    // QPixmapCache has dropped the picture; erasing the entry makes the caller load it again.
    cache.erase(it);
    return false;
}

template <typename Map, typename K>
QPixmap Remember(Map& cache, const K& key, QPixmap pixmap, double ratio) {
    if (pixmap.isNull()) {
        // Misses are recorded whatever the size.
        cache[key] = CacheEntry{true, QPixmapCache::Key()};
        return QPixmap();
    }
    pixmap.setDevicePixelRatio(ratio);
    // The product is taken in long long so that large sizes cannot overflow int.
    if (static_cast<long long>(pixmap.width()) * pixmap.height() <= kCacheablePixels) {
        cache[key] = CacheEntry{false, QPixmapCache::insert(pixmap)};
    }
    return pixmap;
}

QPixmap SvgPixmap(int id, bool dark, double ratio) {
    // Ids 16000 to 16999 and 24000 to 24999 have variants at +1000 (light) and +2000 (dark); for
    // example a dark 24010 looks up 26010.
    const int offset = ((id >= 16000 && id < 17000) || (id >= 24000 && id < 25000)) ? (dark ? 2000 : 1000) : 0;
    const int e = id + offset;
    const auto key = std::make_pair(e, ratio);
    QPixmap pixmap;
    if (Lookup(SvgCache(), key, pixmap)) return pixmap;
    Bytes bytes;
    // A missing variant falls back to the base id, but the result is stored under the variant key.
    if (!bytes.Read(e) && !(offset != 0 && bytes.Read(id))) return Remember(SvgCache(), key, QPixmap(), ratio);
    QSvgRenderer renderer(QByteArray(bytes.data, static_cast<int>(bytes.size)));
    if (!renderer.isValid()) return Remember(SvgCache(), key, QPixmap(), ratio);
    const QRect box = renderer.viewBox();
    // For example a 40 by 40 view box gives 20 by 20 pixels at ratio 1 and 40 by 40 at ratio 2.
    const int w = static_cast<int>(box.width() * 0.5 * ratio);
    const int h = static_cast<int>(box.height() * 0.5 * ratio);
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return Remember(SvgCache(), key, QPixmap(), ratio);
    QImage image(w, h, QImage::Format_ARGB32);
    // Fill value 0 makes every ARGB32 pixel fully transparent before rendering.
    image.fill(0);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return Remember(SvgCache(), key, QPixmap::fromImage(image), ratio);
}

}  // namespace

void SetResourceReader(ResourceReader reader) { sReader = reader; }

// The outputs are reset first. An empty count or a null buffer frees whatever was returned and
// reports false.
bool ReadPluginImageResource(int id, char** data, size_t* size) {
    if (!data || !size) return false;
    *data = nullptr;
    *size = 0;
    char* bytes = nullptr;
    const size_t count = HXW_GetResource(GetPluginRef(), id, &bytes);
    if (count == 0 || !bytes) {
        std::free(bytes);
        return false;
    }
    *data = bytes;
    *size = count;
    return true;
}

QPixmap GetResourcePixmap(int id, int lookMode, double ratio) {
    const bool dark = IsDark(lookMode);
    // Every id from 24000 up is treated as SVG, variant ids included.
    if (id >= 24000) return SvgPixmap(id, dark, ratio);
    const bool variant = id >= 16000 && id < 17000;
    // For example a dark 16010 at ratio 2 gives 16010 + 2000 + 4000 = 22010, and id 500 at ratio 2
    // gives 4500.
    const int e = id + (variant ? (dark ? 2000 : 1000) : 0) + (ratio > 1 ? 4000 : 0);
    QPixmap pixmap;
    if (Lookup(PngCache(), e, pixmap)) return pixmap;

    Bytes bytes;
    bool found = false;
    // These two ranges come from the built-in resources, with flags for dark and double
    // resolution. The buffer is handed to bytes, which frees it.
    if ((id >= 16000 && id <= 16099) || (id >= 16800 && id <= 16899)) {
        int flags = (dark ? TQADMQtManager::kBuiltinDarkVariant : 0) |
                    (ratio > 1 ? TQADMQtManager::kBuiltinDoubleResolution : 0);
        char* data = nullptr;
        const int size = TQADMQtManager::SharedResources::GetBuiltinResource(id, flags, data);
        if (size > 0 && data) {
            bytes.data = data;
            bytes.size = static_cast<size_t>(size);
            found = true;
        } else {
            std::free(data);
        }
    }
    if (!found) found = bytes.Read(e);
    // Falls back first to id + 4000 when ratio exceeds 1, then to the plain id. The plain picture
    // is single resolution, so ratio becomes 1. A dark 16010 at ratio 2 tries 22010, then 20010,
    // then 16010.
    if (!found && e != id) {
        if (ratio > 1) found = bytes.Read(id + 4000);
        if (!found && bytes.Read(id)) {
            found = true;
            ratio = 1.0;
        }
    }
    if (!found) return Remember(PngCache(), e, QPixmap(), ratio);
    // A decoding failure gives a null pixmap, which Remember records as a miss.
    return Remember(PngCache(), e, TQADMQtManager::DecodePicture(bytes.data, bytes.size, "PNG"), ratio);
}

bool AddResourceIconPixmaps(QIcon& icon, int id, int lookMode, QIcon::Mode mode, QIcon::State state) {
    // Without a 1x picture the icon is left untouched and false is returned.
    const QPixmap first = GetResourcePixmap(id, lookMode, 1.0);
    if (first.isNull()) return false;
    icon.addPixmap(first, mode, state);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A missing high-resolution picture is ignored; the result is still true.
    if (ratio > 1) {
        const QPixmap hi = GetResourcePixmap(id, lookMode, ratio);
        if (!hi.isNull()) icon.addPixmap(hi, mode, state);
    }
    return true;
}

QIcon CreateResourceIcon(int id) {
    QIcon icon;
    // Look mode 0 follows the host's scheme. The result is ignored, so the icon may be empty.
    AddResourceIconPixmaps(icon, id, 0, QIcon::Normal, QIcon::Off);
    return icon;
}

}  // namespace qTQADM
