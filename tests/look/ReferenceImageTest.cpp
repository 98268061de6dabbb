// The reference-image comparison itself: a picture within the tolerance passes, a picture with a
// changed area fails with a message that names the written picture and the map of what differs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "tests/support/ReferenceImage.h"

namespace {

// Each test gets its own temporary folder, holding a 40 x 30 window.png of one colour as the
// reference. Written pictures go into its "actual" subfolder.
class ReferenceImageComparison : public ::testing::Test {
protected:
    // The variable is saved and cleared so that MatchesReference compares instead of rewriting.
    // TearDown restores it only when it was set to a non-empty value.
    void SetUp() override {
        // The comparison, not a refresh, whatever the environment of the run.
        if (const char* value = std::getenv("FYRNEL_UPDATE_REFERENCES")) fSavedUpdate = value;
        ::unsetenv("FYRNEL_UPDATE_REFERENCES");
        ASSERT_TRUE(fFolder.isValid());
        fReference = QImage(40, 30, QImage::Format_ARGB32);
        fReference.fill(qRgb(100, 120, 140));
        ASSERT_TRUE(fReference.save(References() + QStringLiteral("/window.png")));
    }

    void TearDown() override {
        if (!fSavedUpdate.empty()) ::setenv("FYRNEL_UPDATE_REFERENCES", fSavedUpdate.c_str(), 1);
    }

    QString References() const { return fFolder.path(); }
    QString Actual() const { return fFolder.filePath(QStringLiteral("actual")); }

    QTemporaryDir fFolder;
    QImage fReference;
    std::string fSavedUpdate;
};

TEST_F(ReferenceImageComparison, PassesWithinTheTolerance) {
    QImage picture = fReference.copy();
    // One pixel is off by exactly the tolerance in two channels, which still counts as equal.
    picture.setPixel(3, 4, qRgb(100 + testsupport::kReferenceTolerance, 120, 140 - testsupport::kReferenceTolerance));
    EXPECT_TRUE(testsupport::MatchesReference(picture, References(), QStringLiteral("window"), Actual()));
    // A passing comparison writes nothing; the actual folder is not even created.
    EXPECT_FALSE(QFileInfo::exists(Actual()));
}

TEST_F(ReferenceImageComparison, FailsOnAChangedAreaAndSaysWhereThePictureIs) {
    QImage picture = fReference.copy();
    // Five pixels, x = 10 to 14 on row 7, have green one step beyond the tolerance.
    for (int x = 10; x < 15; ++x) picture.setPixel(x, 7, qRgb(100, 120 + testsupport::kReferenceTolerance + 1, 140));
    const ::testing::AssertionResult result =
        testsupport::MatchesReference(picture, References(), QStringLiteral("window"), Actual(), QStringLiteral("-AI26"));
    ASSERT_FALSE(result);
    const std::string message = result.message();
    const QString written = Actual() + QStringLiteral("/window-AI26.png");
    const QString map = Actual() + QStringLiteral("/window-AI26-diff.png");
    EXPECT_NE(message.find("5 pixels differ"), std::string::npos) << message;
    // The message gives the count and the first differing pixel in scan order, (10, 7).
    EXPECT_NE(message.find("the first at 10, 7"), std::string::npos) << message;
    EXPECT_NE(message.find(written.toStdString()), std::string::npos) << message;
    EXPECT_EQ(QImage(written).convertToFormat(QImage::Format_ARGB32), picture);
    const QImage differences(map);
    ASSERT_FALSE(differences.isNull());
    // The map marks differing pixels red and leaves the rest white, as at (12, 8) just below the
    // changed row.
    EXPECT_EQ(differences.pixel(12, 7), qRgb(255, 0, 0));
    EXPECT_EQ(differences.pixel(12, 8), qRgb(255, 255, 255));
}

TEST_F(ReferenceImageComparison, FailsOnAnotherSizeOrAMissingReference) {
    const QImage wider(41, 30, QImage::Format_ARGB32);
    const ::testing::AssertionResult resized =
        testsupport::MatchesReference(wider, References(), QStringLiteral("window"), Actual());
    ASSERT_FALSE(resized);
    // A size mismatch fails, and the message states the picture's own size.
    EXPECT_NE(std::string(resized.message()).find("41 x 30"), std::string::npos) << resized.message();
    const ::testing::AssertionResult missing =
        testsupport::MatchesReference(fReference, References(), QStringLiteral("palette"), Actual());
    ASSERT_FALSE(missing);
    EXPECT_NE(std::string(missing.message()).find("FYRNEL_UPDATE_REFERENCES=1"), std::string::npos);
    // A missing reference fails with a message naming the refresh variable, and the picture is
    // still written so it can be adopted.
    EXPECT_TRUE(QFileInfo::exists(Actual() + QStringLiteral("/palette.png")));
}

TEST_F(ReferenceImageComparison, RefreshingRewritesTheReference) {
    ::setenv("FYRNEL_UPDATE_REFERENCES", "1", 1);
    QImage picture = fReference.copy();
    picture.fill(qRgb(10, 20, 30));
    // With FYRNEL_UPDATE_REFERENCES=1 the reference is replaced by the picture and the comparison
    // passes.
    EXPECT_TRUE(testsupport::MatchesReference(picture, References(), QStringLiteral("window"), Actual()));
    ::unsetenv("FYRNEL_UPDATE_REFERENCES");
    EXPECT_EQ(QImage(References() + QStringLiteral("/window.png")).pixel(5, 5), qRgb(10, 20, 30));
    // After the variable is cleared, the same picture matches the rewritten reference.
    EXPECT_TRUE(testsupport::MatchesReference(picture, References(), QStringLiteral("window"), Actual()));
}

}  // namespace
