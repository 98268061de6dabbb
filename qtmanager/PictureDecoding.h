// Decoding picture bytes, shared by the Qt manager library and the dialog layer. Qt's image reader
// loads every image plug-in it can find to ask each one about the data or the format, even when the
// format is named, unless automatic detection is off; PNG pictures, which are all the shipped
// pictures are, need only Qt's own PNG reader.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <cstddef>
#include <climits>
#include <cstring>

namespace TQADMQtManager {

// True when the bytes begin with the PNG signature.
inline bool HasPngSignature(const char* data, size_t size) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return data && size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

// The picture in the bytes, read as the named format only; without a format Qt recognises it
// (asking its image plug-ins). A null pixmap when the bytes do not decode.
inline QPixmap DecodePicture(const char* data, size_t size, const char* format) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return QPixmap();
    const QByteArray bytes = QByteArray::fromRawData(data, static_cast<int>(size));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly)) return QPixmap();
    QImageReader reader(&buffer, format ? QByteArray(format) : QByteArray());
    if (format) reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    return image.isNull() ? QPixmap() : QPixmap::fromImage(std::move(image));
}

// The picture in the bytes, by what they are: PNG bytes by the PNG reader alone, anything else as
// Qt recognises it.
inline QPixmap DecodePicture(const char* data, size_t size) {
    return DecodePicture(data, size, HasPngSignature(data, size) ? "PNG" : nullptr);
}

}  // namespace TQADMQtManager
