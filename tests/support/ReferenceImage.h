// Compares a picture with a stored reference image within a small per-pixel tolerance, so that a
// change in the look shows up in review. With the environment variable FYRNEL_UPDATE_REFERENCES=1
// the reference is rewritten from the picture instead (and the comparison passes).
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace testsupport {

// The largest difference, in any of red, green, blue and alpha, that still counts as the same pixel.
constexpr int kReferenceTolerance = 8;

// True when FYRNEL_UPDATE_REFERENCES is set to 1.
bool UpdatingReferences();

// `<referenceFolder>/<name>.png` against the picture. On a failure the picture is written to
// `<actualFolder>/<name><actualSuffix>.png`, and beside it, when the sizes agree, a map of the
// differing pixels (`...-diff.png`, red where a pixel differs); the message says where.
::testing::AssertionResult MatchesReference(const QImage& picture, const QString& referenceFolder, const QString& name,
                                            const QString& actualFolder, const QString& actualSuffix = QString());

}  // namespace testsupport
