/*
 * Compares a picture with a stored PNG reference, or rewrites that reference when
 * FYRNEL_UPDATE_REFERENCES is "1". Both images are converted to ARGB32 so that each scan line can
 * be read as an array of QRgb. A pixel differs when any channel, alpha included, is off by more
 * than kReferenceTolerance. On any failure after loading, the actual picture is written into the
 * actual folder and the message names its path, plus a map of the differing pixels when the sizes
 * match.
 */
#include "tests/support/ReferenceImage.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace testsupport {

namespace {

// The largest of the four channel gaps; for example (10,20,30,255) against (12,20,25,255) gives 5.
int ChannelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// Writes the picture where a failure message can point to it; the path, or a note that it failed.
QString WriteActual(const QImage& picture, const QString& folder, const QString& fileName) {
    const QString path = QDir(folder).absoluteFilePath(fileName);
    // Returns a note instead of a path so that the failure message still reads when nothing could
    // be written.
    if (!QDir().mkpath(folder) || !picture.save(path)) return QStringLiteral("(could not be written to %1)").arg(path);
    return path;
}

}  // namespace

bool UpdatingReferences() {
    const char* value = std::getenv("FYRNEL_UPDATE_REFERENCES");
    // Only exactly "1" switches updating on; "true" or "0" leave it off.
    return value && std::strcmp(value, "1") == 0;
}

::testing::AssertionResult MatchesReference(const QImage& picture, const QString& referenceFolder, const QString& name,
                                            const QString& actualFolder, const QString& actualSuffix) {
    // A null picture fails before any file is read or written, even in update mode.
    if (picture.isNull()) return ::testing::AssertionFailure() << "no picture of " << qPrintable(name);
    const QImage actual = picture.convertToFormat(QImage::Format_ARGB32);
    const QString referencePath = QDir(referenceFolder).absoluteFilePath(name + QStringLiteral(".png"));
    // In update mode the result is success once the reference is saved, without any comparison.
    if (UpdatingReferences()) {
        if (!QDir().mkpath(referenceFolder) || !actual.save(referencePath)) {
            return ::testing::AssertionFailure() << "cannot rewrite the reference " << qPrintable(referencePath);
        }
        std::fprintf(stderr, "rewrote the reference %s\n", qPrintable(referencePath));
        return ::testing::AssertionSuccess();
    }
    const QString actualName = name + actualSuffix;
    // Null when the reference file is missing or not a readable image.
    const QImage reference(referencePath);
    if (reference.isNull()) {
        const QString written = WriteActual(actual, actualFolder, actualName + QStringLiteral(".png"));
        return ::testing::AssertionFailure()
               << "no reference image " << qPrintable(referencePath) << "; the picture is in " << qPrintable(written)
               << " (run with FYRNEL_UPDATE_REFERENCES=1 to store it as the reference)";
    }
    const QImage expected = reference.convertToFormat(QImage::Format_ARGB32);
    // Sizes must match before the loop, which reads both images with the actual picture's width
    // and height.
    if (expected.size() != actual.size()) {
        const QString written = WriteActual(actual, actualFolder, actualName + QStringLiteral(".png"));
        return ::testing::AssertionFailure()
               << qPrintable(name) << " is " << actual.width() << " x " << actual.height() << " pixels, its reference "
               << expected.width() << " x " << expected.height() << "; the picture is in " << qPrintable(written);
    }
    QImage differences(actual.size(), QImage::Format_ARGB32);
    // The map stays white where pixels match and is painted red where they differ.
    differences.fill(Qt::white);
    int count = 0;
    int largest = 0;
    QPoint first;
    for (int y = 0; y < actual.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const QRgb* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int difference = ChannelDifference(a[x], e[x]);
            // A gap equal to kReferenceTolerance still counts as a match.
            if (difference <= kReferenceTolerance) continue;
            // The scan is row by row, so the first differing pixel is the one with the lowest y,
            // then the lowest x.
            if (count == 0) first = QPoint(x, y);
            ++count;
            largest = std::max(largest, difference);
            differences.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    // On success no picture or difference map is written.
    if (count == 0) return ::testing::AssertionSuccess();
    const QString written = WriteActual(actual, actualFolder, actualName + QStringLiteral(".png"));
    const QString map = WriteActual(differences, actualFolder, actualName + QStringLiteral("-diff.png"));
    return ::testing::AssertionFailure()
           << qPrintable(name) << ": " << count << " pixels differ from " << qPrintable(referencePath)
           << " by more than " << kReferenceTolerance << " (the first at " << first.x() << ", " << first.y()
           << ", the largest difference " << largest << "); the picture is in " << qPrintable(written)
           << ", the differing pixels in " << qPrintable(map)
           << " (if the change is meant, run with FYRNEL_UPDATE_REFERENCES=1 to store it as the reference)";
}

}  // namespace testsupport
