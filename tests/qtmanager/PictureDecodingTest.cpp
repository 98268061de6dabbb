// Picture bytes decode as Qt's own reader decodes them, whichever road they take: PNG pictures of
// every colour type and depth, with transparency, interlacing and colour-space chunks, and pictures
// in other formats.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>

#include <memory>

#include "qtmanager/PictureDecoding.h"

using TQADMQtManager::DecodePicture;

namespace {

// QPixmap needs a GUI application, so one is created for the suite only when no application exists
// yet.
class PictureDecodingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!qApp) {
            static int argc = 1;
            static char name[] = "picture_decoding_test";
            // argc and argv are static because QGuiApplication keeps referring to them for as long
            // as it lives.
            static char* argv[] = {name, nullptr};
            sApplication = std::make_unique<QGuiApplication>(argc, argv);
        }
    }
    // Gone before the program's static objects, which Qt's own clean-up may already have destroyed.
    static void TearDownTestSuite() { sApplication.reset(); }
    static std::unique_ptr<QGuiApplication> sApplication;
};
std::unique_ptr<QGuiApplication> PictureDecodingTest::sApplication;

// A picture with every pixel different: colour ramps and an alpha ramp.
QImage Ramp(QImage::Format format) {
    // A 23×17 ramp: red reaches 22*11 = 242, green 16*15 = 240, and alpha falls from 255 to 255 -
    // 38*6 = 27, so every value fits in a byte. Converting to formats like Mono or Indexed8 loses
    // detail, which is why the tests compare against Qt's decoding of the same bytes.
    QImage image(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, 255 - (x + y) * 6));
        }
    }
    return image.convertToFormat(format);
}

// A gamma of 0 writes no gamma chunk; setGamma is deprecated, so its warning is suppressed around
// the call. Progressive scan write turns on PNG interlacing.
QByteArray Encode(const QImage& image, const char* format, float gamma = 0, bool interlaced = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    if (gamma != 0) writer.setGamma(gamma);
    QT_WARNING_POP
    writer.setProgressiveScanWrite(interlaced);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// Both images are converted to ARGB32 so that formats compare pixel by pixel; the ASSERT returns
// from this helper at the first mismatch.
void ExpectSamePixels(const QImage& decoded, const QImage& expected) {
    ASSERT_EQ(decoded.size(), expected.size());
    const QImage a = decoded.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(PictureDecodingTest, PngPicturesDecodeAsQtDecodesThem) {
    struct Case {
        const char* what;
        QImage::Format format;
        float gamma;
        bool interlaced;
    };
    const Case cases[] = {
        {"RGBA, 8 bits", QImage::Format_ARGB32, 0, false},
        {"RGBA, interlaced", QImage::Format_ARGB32, 0, true},
        {"RGB, 8 bits", QImage::Format_RGB32, 0, false},
        {"palette with transparency", QImage::Format_Indexed8, 0, false},
        {"gray", QImage::Format_Grayscale8, 0, false},
        {"one bit", QImage::Format_Mono, 0, false},
        {"RGBA, 16 bits", QImage::Format_RGBA64, 0, false},
        {"gray, 16 bits", QImage::Format_Grayscale16, 0, false},
        {"with a gamma chunk", QImage::Format_ARGB32, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray bytes = Encode(Ramp(c.format), "png", c.gamma, c.interlaced);
        // What a pixmap loaded by Qt holds.
        QPixmap pixmap;
        ASSERT_TRUE(pixmap.loadFromData(bytes, "PNG"));
        const QImage byQt = pixmap.toImage();
        // The result must match QPixmap::loadFromData both when the format is guessed and when
        // "PNG" is named.
        ExpectSamePixels(DecodePicture(bytes.constData(), static_cast<size_t>(bytes.size())).toImage(), byQt);
        ExpectSamePixels(DecodePicture(bytes.constData(), static_cast<size_t>(bytes.size()), "PNG").toImage(), byQt);
    }
}

TEST_F(PictureDecodingTest, OtherFormatsAreRecognisedUnlessPngIsAsked) {
    for (const char* format : {"BMP", "PPM", "XPM"}) {
        SCOPED_TRACE(format);
        const QImage picture = Ramp(QImage::Format_RGB32);
        const QByteArray bytes = Encode(picture, format);
        ExpectSamePixels(DecodePicture(bytes.constData(), static_cast<size_t>(bytes.size())).toImage(),
                         QPixmap::fromImage(picture).toImage());
        // Asking for PNG refuses a picture in another format instead of guessing.
        EXPECT_TRUE(DecodePicture(bytes.constData(), static_cast<size_t>(bytes.size()), "PNG").isNull());
    }
}

TEST_F(PictureDecodingTest, BrokenBytesGiveNothing) {
    const QByteArray good = Encode(Ramp(QImage::Format_ARGB32), "png");
    // Cut anywhere: in the signature, the header, the chunk list, the picture data, the end.
    for (int length : {0, 4, 8, 20, 33, 40, good.size() / 2, good.size() - 13}) {
        SCOPED_TRACE(length);
        EXPECT_TRUE(DecodePicture(good.constData(), static_cast<size_t>(length)).isNull());
    }
    QByteArray huge = good;
    // Byte 16 is the top byte of the header's width (8 signature bytes, then 4 of length and 4 of
    // chunk type), so 0x7f there makes the width at least 0x7f000000 = 2130706432.
    huge[16] = '\x7f';  // a width of about two thousand million pixels
    EXPECT_TRUE(DecodePicture(huge.constData(), static_cast<size_t>(huge.size())).isNull());
    // A null pointer with a non-zero length must give a null pixmap.
    EXPECT_TRUE(DecodePicture(nullptr, 100).isNull());
    // 29 bytes: a valid PNG signature followed by text, so the decoder fails after the signature
    // check.
    const QByteArray text("\x89PNG\r\n\x1a\nnot a picture at all", 29);
    EXPECT_TRUE(DecodePicture(text.constData(), static_cast<size_t>(text.size())).isNull());
}

}  // namespace
