/*
 * Finds the PNG bytes of built-in pictures and keeps the pictures that must follow the colour
 * scheme up to date. A lookup goes from a resource id to its record, then to a file in one of the
 * host's bundles, and falls back to the library's compiled-in copy. Variants that cannot be found
 * are dropped one at a time, double resolution first and dark last. Buffers travel as malloc
 * blocks, which PixmapFromBytes frees after decoding. Two maps hold the reload callbacks and the
 * panel icon ids that ReloadDynamicIcons replays after a scheme switch; it defers itself while the
 * Qt application is being created or destroyed.
 */
#include "qtmanager/SharedResources.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QResource>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "AIPanel.h"
#include "SPBlocks.h"
#include "platform/Bundles.h"
#include "qtmanager/BuiltinResources.h"
#include "qtmanager/PictureDecoding.h"
#include "qtmanager/QStyleSelector.h"
#include "qtmanager/QtManager.h"
#include "qtmanager/QtManagerInternal.h"
#include "qtmanager/TQADMShared.h"

namespace TQADMQtManager {
namespace {

// The icon ids of a host panel, for the light and the dark colour scheme.
struct PanelIconData {
    // Setup does nothing unless both lists are non-empty; RegisterPanelIcon fills each with a
    // single id.
    std::vector<uint32_t> lightIds;
    std::vector<uint32_t> darkIds;

    void Setup(AIPanelRef panel) const;
};

// An id list in a block of the host's allocator, freed when it goes.
class HostIdBuffer {
public:
    // When the allocation fails, fIds stays null and Valid() reports false, so no host list is
    // built from it.
    HostIdBuffer(const SPBlocksSuite* blocks, const std::vector<uint32_t>& ids) : fBlocks(blocks) {
        void* block = nullptr;
        if (blocks->AllocateBlock(ids.size() * sizeof(uint32_t), "panel icon ids", &block) == 0 && block) {
            fIds = static_cast<uint32_t*>(block);
            std::memcpy(fIds, ids.data(), ids.size() * sizeof(uint32_t));
            fCount = static_cast<int32_t>(ids.size());
        }
    }
    // Also runs during stack unwinding, so both blocks go back to the host when SetIconResourceID
    // throws into the catch below.
    ~HostIdBuffer() {
        if (fIds) fBlocks->FreeBlock(fIds);
    }
    // Copying is refused because two copies would free the same block twice.
    HostIdBuffer(const HostIdBuffer&) = delete;
    HostIdBuffer& operator=(const HostIdBuffer&) = delete;

    bool Valid() const { return fIds != nullptr; }
    // The list points into the block, so it is only usable while this buffer lives.
    AIPanelIconIDs List() const { return AIPanelIconIDs{fIds, fCount}; }

private:
    const SPBlocksSuite* fBlocks;
    uint32_t* fIds = nullptr;
    int32_t fCount = 0;
};

// Keyed by the caller's pointer; registering the same key again replaces its callback.
std::map<void*, void (*)(void*)> sDynamicIconSet;
// One entry per panel; a second RegisterPanelIcon for the same panel replaces its ids.
std::map<AIPanelRef, PanelIconData> sPanelIconSet;

void PanelIconData::Setup(AIPanelRef panel) const {
    const AIPanelSuite* panels = QStyleSelector::sAIPanel;
    const SPBlocksSuite* blocks = QStyleSelector::sSPBlocks;
    // A null panel, a missing suite or function, or an empty id list leaves the panel as it is,
    // with no error.
    if (!panel || !panels || !panels->SetIconResourceID || !blocks || lightIds.empty() || darkIds.empty()) return;
    try {
        HostIdBuffer light(blocks, lightIds);
        HostIdBuffer dark(blocks, darkIds);
        if (!light.Valid() || !dark.Valid()) return;
        const AIPanelIconIDs lightList = light.List();
        const AIPanelIconIDs darkList = dark.List();
        panels->SetIconResourceID(panel, &lightList, &darkList);
    } catch (...) {
        // Nothing the host or the allocator throws leaves the library: the panel keeps its icon.
    }
}

// The dark suffix always comes before the resolution one: flags 0x3 give "_D@2x", the same order
// MakeIcons uses for its file names.
std::string VariantSuffix(int flags) {
    std::string suffix;
    if (flags & kBuiltinDarkVariant) suffix += "_D";
    if (flags & kBuiltinDoubleResolution) suffix += "@2x";
    return suffix;
}

// Reads the whole file into a buffer from malloc; 0 when it cannot.
int ReadWholeFile(const std::string& path, char*& data) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    int result = 0;
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long size = std::ftell(file);
        // Empty files and files of a gigabyte or more are refused; after a short read the buffer
        // is freed and data is left untouched.
        if (size > 0 && size < (1L << 30) && std::fseek(file, 0, SEEK_SET) == 0) {
            char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(size)));
            if (buffer && std::fread(buffer, 1, static_cast<size_t>(size), file) == static_cast<size_t>(size)) {
                data = buffer;
                result = static_cast<int>(size);
            } else {
                std::free(buffer);
            }
        }
    }
    std::fclose(file);
    return result;
}

int GetInternalResource(const char* resourceName, char*& data, int flags) {
    if (!resourceName) return 0;
    // The library's own copy: name "X" with flags 0x1 reads ":/DirozadovurIcons/X_D.png".
    const QString path = QStringLiteral(":/DirozadovurIcons/%1.png")
                             .arg(QString::fromLatin1(resourceName) + QString::fromLatin1(VariantSuffix(flags).c_str()));
    QResource resource(path);
    if (!resource.isValid()) return 0;
    const QByteArray bytes = resource.uncompressedData();
    if (bytes.isEmpty()) return 0;
    // Copied into a malloc block so every source hands the caller a buffer that is freed the same
    // way.
    char* buffer = static_cast<char*>(std::malloc(static_cast<size_t>(bytes.size())));
    if (!buffer) return 0;
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(bytes.size()));
    data = buffer;
    return bytes.size();
}

// For a bundle name "N", a framework becomes the maker prefix plus ".N.framework" and a plug-in
// the main bundle's id plus ".plugins.N"; other kinds, or no name, give an empty id and so no
// picture.
std::string HostBundleIdentifier(const BuiltinResourceData& record) {
    switch (record.kind) {
        case kHostApplicationBundle: return platform::MainBundleIdentifier();
        case kHostFramework:
            if (!record.bundleName) return std::string();
            return std::string(platform::HostMakerPrefix()) + "." + record.bundleName + ".framework";
        case kHostPlugin:
            if (!record.bundleName) return std::string();
            return std::string(platform::MainBundleIdentifier()) + ".plugins." + record.bundleName;
        default: return std::string();
    }
}

int GetDirozadovurResource(const BuiltinResourceData& record, char*& data, int flags) {
    // Library-only records never touch the host's bundles.
    if (record.kind == kLibraryOnly) return GetInternalResource(record.resourceName, data, flags);
    if (!record.resourceName) return 0;
    const std::string identifier = HostBundleIdentifier(record);
    if (identifier.empty()) return 0;
    const std::string path =
        platform::BundleResourcePath(identifier, record.resourceName + VariantSuffix(flags), "png", "png");
    if (path.empty()) return 0;
    return ReadWholeFile(path, data);
}

// The host's picture, else the library's copy (marked in flags).
int GetFromHostOrLibrary(const BuiltinResourceData& record, int& flags, char*& data) {
    // Each variant is tried in the host first and in the library copy second before any variant is
    // dropped.
    if (int size = GetDirozadovurResource(record, data, flags)) return size;
    if (int size = GetInternalResource(record.resourceName, data, flags)) {
        flags |= kBuiltinFromLibraryCopy;
        return size;
    }
    return 0;
}

// Takes ownership of the buffer: data must not be used after this call, whether or not decoding
// worked.
QPixmap PixmapFromBytes(char* data, int size) {
    const QPixmap pixmap = DecodePicture(data, static_cast<size_t>(size));
    std::free(data);
    return pixmap;
}

int SchemeFlags(const QWidget* widget) { return QtManager::IsInDarkMode(widget) ? kBuiltinDarkVariant : 0; }

}  // namespace

// Worked example: flags 0x3 try "_D@2x", then "_D" with the double bit cleared, then the plain
// picture with the dark bit cleared too; on return flags tell which of them was found.
int SharedResources::GetBuiltinResource(int id, int& flags, char*& data) {
    const BuiltinResourceData* record = FindBuiltinResource(id);
    if (!record) return 0;
    if (int size = GetFromHostOrLibrary(*record, flags, data)) return size;
    if (flags & kBuiltinDoubleResolution) {
        flags &= ~kBuiltinDoubleResolution;
        if (int size = GetFromHostOrLibrary(*record, flags, data)) return size;
    }
    if (flags & kBuiltinDarkVariant) {
        flags &= ~kBuiltinDarkVariant;
        if (int size = GetFromHostOrLibrary(*record, flags, data)) return size;
    }
    return 0;
}

QIcon SharedResources::GetBuiltinIcon(int id, const QWidget* widget) {
    QIcon icon;
    AddBuiltinIcon(icon, id, widget, QIcon::Normal, QIcon::Off);
    return icon;
}

bool SharedResources::AddBuiltinIcon(QIcon& icon, int id, const QWidget* widget, QIcon::Mode mode,
                                     QIcon::State state) {
    // The first lookup may clear variant bits, so afterwards flags describe the picture actually
    // found.
    int flags = SchemeFlags(widget);
    char* data = nullptr;
    const int size = GetBuiltinResource(id, flags, data);
    if (size == 0) return false;
    const QPixmap pixmap = PixmapFromBytes(data, size);
    if (pixmap.isNull()) return false;
    icon.addPixmap(pixmap, mode, state);
    // On a high-density screen a second lookup asks for the @2x form of that same variant.
    if (qApp && qApp->devicePixelRatio() > 1.0) {
        int doubleFlags = flags | kBuiltinDoubleResolution;
        char* doubleData = nullptr;
        const int doubleSize = GetBuiltinResource(id, doubleFlags, doubleData);
        // Only a picture that really is the double-resolution one is drawn at half its size.
        if (doubleSize != 0) {
            QPixmap doublePixmap = PixmapFromBytes(doubleData, doubleSize);
            // A lookup that fell back to single resolution comes back with the double bit cleared;
            // that picture is decoded and then discarded.
            if (!doublePixmap.isNull() && (doubleFlags & kBuiltinDoubleResolution)) {
                doublePixmap.setDevicePixelRatio(2.0);
                icon.addPixmap(doublePixmap, mode, state);
            }
        }
    }
    return true;
}

QPixmap SharedResources::GetBuiltinPixmap(int id, const QWidget* widget) {
    int flags = SchemeFlags(widget);
    char* data = nullptr;
    const int size = GetBuiltinResource(id, flags, data);
    if (size == 0) return QPixmap();
    return PixmapFromBytes(data, size);
}

void SharedResources::RegisterDynamicIcon(void* key, void (*reload)(void*)) { sDynamicIconSet[key] = reload; }

void SharedResources::UnregisterDynamicIcon(void* key) { sDynamicIconSet.erase(key); }

void SharedResources::RegisterPanelIcon(AIPanelRef panel, unsigned int lightId, unsigned int darkId) {
    sPanelIconSet[panel] = PanelIconData{{lightId}, {darkId}};
}

void SharedResources::UnregisterPanelIcon(AIPanelRef panel) { sPanelIconSet.erase(panel); }

void SharedResources::ReloadDynamicIcons() {
    if (IsApplicationChanging()) {
        // Callbacks may open dialogs: they run once the dialog-count lock is released.
        RequestIconReloadAfterChange();
        return;
    }
    // Callbacks and event handlers may register, unregister or delete: walk copies.
    const std::map<void*, void (*)(void*)> callbacks = sDynamicIconSet;
    for (const auto& [key, reload] : callbacks) {
        // A key unregistered by an earlier callback in this pass is skipped, even though the copy
        // still holds it.
        if (reload && sDynamicIconSet.count(key)) reload(key);
    }
    if (qApp) {
        // QPointer turns a widget deleted by an earlier event handler into null, so no event
        // reaches a destroyed widget.
        std::vector<QPointer<QWidget>> widgets;
        for (QWidget* widget : QApplication::allWidgets()) widgets.emplace_back(widget);
        for (const QPointer<QWidget>& widget : widgets) {
            if (!widget) continue;
            ReloadIconsEvent reload;
            QCoreApplication::sendEvent(widget.data(), &reload);
        }
    }
    // Setup runs with the copied ids, but only for panels that are still registered.
    const std::map<AIPanelRef, PanelIconData> panels = sPanelIconSet;
    for (const auto& [panel, data] : panels) {
        if (sPanelIconSet.count(panel)) data.Setup(panel);
    }
}

}  // namespace TQADMQtManager
