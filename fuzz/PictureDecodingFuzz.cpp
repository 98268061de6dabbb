// Picture bytes from the host's bundles and the plug-in's resources: whatever they hold, decoding
// ends with a picture or with nothing, never outside the bytes: the chunk walk that chooses between
// libpng and Qt's reader, and both readers.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

#include "qtmanager/PictureDecoding.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_picture_decoding";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const QPixmap named = TQADMQtManager::DecodePicture(bytes, size, "PNG");
    if (!named.isNull() && (named.width() <= 0 || named.height() <= 0)) __builtin_trap();
    return 0;
}
