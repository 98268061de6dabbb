// Decoding picture bytes, shared by the Qt manager library and the dialog layer (each compiles its
// own copy). Qt's image reader looks through every image plug-in folder, and loads the plug-ins to
// ask them about the data, before it uses its own PNG reader. The shipped pictures are all PNG:
// PNG bytes of at most 8 bits per sample without colour-space chunks are read with libpng directly,
// pixel for pixel as Qt's reader reads them, and everything else goes to Qt's reader.
#pragma once

#include <QPixmap>

#include <cstddef>

namespace TQADMQtManager {

// True when the bytes begin with the PNG signature.
bool HasPngSignature(const char* data, size_t size);

// The picture in the bytes, read as the named format only ("PNG", or another format Qt reads);
// without a format Qt recognises it. A null pixmap when the bytes do not decode.
QPixmap DecodePicture(const char* data, size_t size, const char* format);

// The picture in the bytes, by what they are: PNG bytes as PNG, anything else as Qt recognises it.
QPixmap DecodePicture(const char* data, size_t size);

}  // namespace TQADMQtManager
