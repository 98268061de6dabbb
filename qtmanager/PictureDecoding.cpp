#include "qtmanager/PictureDecoding.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <png.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace TQADMQtManager {
namespace {

// Larger pictures than this are no icons: they are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 16384;

uint32_t BigEndian32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

// True for PNG bytes that libpng's simple reader gives exactly as Qt's reader does: at most 8 bits
// per sample and no colour-space chunk (libpng would convert such pixels to sRGB, Qt keeps them).
bool IsPlainPng(const char* data, size_t size) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    size_t at = 8;  // past the signature
    if (size < at + 8 + 13 || std::memcmp(bytes + at + 4, "IHDR", 4) != 0) return false;
    if (bytes[at + 8 + 8] > 8) return false;  // bit depth
    while (size - at >= 8) {
        const uint32_t length = BigEndian32(bytes + at);
        const unsigned char* type = bytes + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) return true;
        if (std::memcmp(type, "gAMA", 4) == 0 || std::memcmp(type, "cHRM", 4) == 0 || std::memcmp(type, "iCCP", 4) == 0) {
            return false;
        }
        if (length > size - at - 8 || size - at - 8 - length < 4) return false;
        at += 8 + static_cast<size_t>(length) + 4;  // length, type, data, CRC
    }
    return false;
}

// PNG bytes as a non-premultiplied 32-bit picture (Qt's ARGB32 is B, G, R, A in memory here).
QImage ReadPng(const char* data, size_t size) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, size)) return QImage();
    if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
        png_image_free(&png);
        return QImage();
    }
    png.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull()) {
        png_image_free(&png);
        return QImage();
    }
    // The row stride counts components, which are bytes in an 8-bit format.
    if (!png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}

QImage ReadWithQt(const char* data, size_t size, const char* format) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(data, static_cast<int>(size)));
    if (!buffer.open(QIODevice::ReadOnly)) return QImage();
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    if (format) reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace

bool HasPngSignature(const char* data, size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

QPixmap DecodePicture(const char* data, size_t size, const char* format) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return QPixmap();
    QImage image;
    if (format && qstricmp(format, "PNG") == 0) {
        if (!HasPngSignature(data, size)) return QPixmap();
        image = IsPlainPng(data, size) ? ReadPng(data, size) : ReadWithQt(data, size, "PNG");
    } else {
        image = ReadWithQt(data, size, format);
    }
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

QPixmap DecodePicture(const char* data, size_t size) {
    return DecodePicture(data, size, HasPngSignature(data, size) ? "PNG" : nullptr);
}

}  // namespace TQADMQtManager
