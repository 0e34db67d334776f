/*
 * Checks that DonatePayPal loads its picture resource once and keeps it in a process-wide cache.
 * Repeated calls share one image, the image outlives the resource being unregistered, and a
 * resource that is not a picture gives a null image that is not cached.
 */
#include "app/donate_picture.h"

#include <gtest/gtest.h>

#include <QFile>

#include "support/app/stand_in_resource.h"
#include "support/platform/fresh_program.h"

namespace {

const QString kResource = QStringLiteral(":/DonatePayPal");

TEST(DonatePicture, IsTheShippedResourceServedFromTheCache) {
    const QImage first = DonatePayPal();
    const QImage second = DonatePayPal();

    ASSERT_FALSE(first.isNull());
    // Equal cache keys show that both calls share the same image data.
    EXPECT_EQ(first.cacheKey(), second.cacheKey());
    EXPECT_EQ(first, QImage(kResource));
}

TEST(DonatePicture, IsReadOnceAndKeptWhenTheResourceGoesAway) {
    const QImage loaded = DonatePayPal();
    ASSERT_FALSE(loaded.isNull());

    UnregisterProgramResources();
    const bool gone = !QFile::exists(kResource);
    const QImage afterwards = DonatePayPal();
    // The resources are registered again before the assertions, so a failed check does not leave
    // them missing for later tests.
    RegisterProgramResources();

    ASSERT_TRUE(gone) << "the resource was still there";
    EXPECT_EQ(afterwards.cacheKey(), loaded.cacheKey());
}

// The cache lives as long as the process, so this needs it still empty.
TEST(DonatePictureDeathTest, AResourceThatYieldsNoPictureGivesNothingAndIsTriedAgain) {
    InAFreshProgram([] {
        {
            const StandInResource notAPicture(QStringLiteral("DonatePayPal"), "not a picture");
            ASSERT_TRUE(notAPicture.IsActive());
            EXPECT_TRUE(DonatePayPal().isNull());
            EXPECT_TRUE(DonatePayPal().isNull());
        }
        EXPECT_FALSE(DonatePayPal().isNull());
        EXPECT_EQ(DonatePayPal(), QImage(kResource));
    });
}

}  // namespace
