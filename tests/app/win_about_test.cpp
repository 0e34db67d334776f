/*
 * Tests the About window: its texts, fixed size and flags, control rectangles and child order, and
 * single-instance reuse. Further cases cover the stretching of the donation picture to 190 × 105,
 * the pages opened by the link and the picture, and the single licence window. Each
 * AboutWindowTest case starts and ends with no About or licence window and records desktop
 * requests through scripted services. The picture cases stand in bytes of their own for the
 * picture resource before Instance() first builds the window.
 */
#include "app/win_about.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QUrlQuery>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/donate_picture.h"
#include "app/maker_settings.h"
#include "app/win_license.h"
#include "platform/desktop/image_viewer.h"
#include "platform/kit/clickable_label.h"
#include "support/app/stand_in_resource.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/fresh_program.h"
#include "support/platform/kit/mouse_press.h"
#include "support/platform/top_level_windows.h"

namespace {

// Every test starts without an About or licence window and with the URL
// opener replaced by a recorder.
class AboutWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // With no window left from an earlier case, Instance() has to build a new one that reads
        // the current version and picture.
        CloseAll<winAbout>();
        CloseAll<winLicense>();
    }
    void TearDown() override {
        CloseAll<winAbout>();
        CloseAll<winLicense>();
        // The two counts match only if every recorded request was a URL, so a message box or any
        // other request fails the case.
        EXPECT_EQ(services_->Calls().size(), services_->Urls().size())
            << "the About window asks the desktop for nothing but web pages";
    }

    ScopedScriptedDesktopServices services_;
};

// --- Texts -------------------------------------------------------------------

TEST_F(AboutWindowTest, ShowsTheNameTheVersionAndThreeCreditLines) {
    const winAbout& about = winAbout::Instance();

    EXPECT_EQ(about.lblProgramName()->text(), "Vek Maze");
    EXPECT_EQ(about.lblVersionNumber()->text(), "1.3.0");
    EXPECT_EQ(about.lblCopywrite()->text().split('\n'),
              QStringList({QString::fromUtf8(MakerSettings::AuthorCredit),
                           QString::fromUtf8(MakerSettings::CopyrightDate),
                           QString::fromUtf8(MakerSettings::CopyrightHolder)}));
    EXPECT_EQ(about.lblLink()->text(), QString::fromUtf8(MakerSettings::WebDomain));
}

// The three version numbers to install, and the text the version label must then show.
struct VersionCase {
    int major;
    int minor;
    int bug;
    const char* shown;
};

void PrintTo(const VersionCase& version, std::ostream* out) {
    *out << version.shown;
}

class AboutVersionTest : public AboutWindowTest, public testing::WithParamInterface<VersionCase> {
  protected:
    void SetUp() override {
        // The base SetUp runs first and closes any window, so the About window built in the test
        // reads the version set here. saved_ keeps the app's own numbers to put back.
        AboutWindowTest::SetUp();
        App& app = *App::Current();
        saved_ = {app.MajorVersion(), app.MinorVersion(), app.BugVersion()};
        SetVersion(GetParam().major, GetParam().minor, GetParam().bug);
    }
    void TearDown() override {
        SetVersion(saved_[0], saved_[1], saved_[2]);
        AboutWindowTest::TearDown();
    }

  private:
    // Only the three numbers change. Every other version field is passed back with its current
    // value, so it stays as it was.
    static void SetVersion(int major, int minor, int bug) {
        App& app = *App::Current();
        app.SetVersionData(major, minor, bug, app.NonReleaseVersion(), app.StageCode(),
                           app.LongVersion(), app.ShortVersion(), app.PackageInfo());
    }
    std::array<int, 3> saved_{};
};

TEST_P(AboutVersionTest, WritesTheVersionInPlainDecimal) {
    // The window is built after SetUp changed the version, so 1000 must appear as "1000" with no
    // group separator.
    EXPECT_EQ(winAbout::Instance().lblVersionNumber()->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Versions, AboutVersionTest,
                         testing::Values(VersionCase{1, 3, 0, "1.3.0"},
                                         VersionCase{10, 0, 12, "10.0.12"},
                                         VersionCase{1000, 20, 3, "1000.20.3"}),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                             // gtest names accept only letters, digits and underscores, so
                             // "10.0.12" becomes "10_0_12".
                             return QString(info.param.shown).replace('.', '_').toStdString();
                         });

// --- Window ------------------------------------------------------------------

TEST_F(AboutWindowTest, IsAFixedWindowWithATitleBarButNoCloseButton) {
    const winAbout& about = winAbout::Instance();

    // Instance() builds the window without showing it.
    EXPECT_FALSE(about.isVisible());
    EXPECT_EQ(about.windowTitle(), "About");
    // Equal minimum and maximum sizes are what make the window unresizable at 234 × 398.
    EXPECT_EQ(about.size(), QSize(234, 398));
    EXPECT_EQ(about.minimumSize(), QSize(234, 398));
    EXPECT_EQ(about.maximumSize(), QSize(234, 398));
    const Qt::WindowFlags flags = about.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(AboutWindowTest, PlacesItsControlsTopToBottomInTabOrder) {
    const winAbout& about = winAbout::Instance();
    // The rectangles are x, y, width, height. The list's order is the expected child order, not
    // the vertical one: Button1 at y 356 comes fourth, ahead of lblLink at y 198.
    const std::vector<std::pair<QWidget*, QRect>> expected = {
        {about.lblProgramName(), {10, 7, 212, 35}}, {about.lblVersionNumber(), {10, 54, 212, 27}},
        {about.lblCopywrite(), {10, 93, 212, 59}},  {about.Button1(), {81, 356, 80, 22}},
        {about.lblLink(), {20, 198, 200, 20}},      {about.imgDonate(), {24, 239, 190, 105}},
        {about.btnLicense(), {52, 164, 130, 22}},
    };
    const QObjectList& children = about.children();
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& [control, geometry] = expected[i];
        EXPECT_EQ(control->geometry(), geometry) << control->objectName().toStdString();
        // Matching positions mean these seven controls are the window's first seven children, in
        // this order.
        EXPECT_EQ(children.indexOf(control), static_cast<qsizetype>(i))
            << control->objectName().toStdString();
    }
    EXPECT_EQ(about.Button1()->text(), "OK");
    EXPECT_EQ(about.btnLicense()->text(), "License Agreement");
    EXPECT_TRUE(about.Button1()->isDefault());
    EXPECT_TRUE(about.btnLicense()->isDefault());
}

// --- Single instance and OK --------------------------------------------------

TEST_F(AboutWindowTest, OkHidesTheWindowAndAboutAgainBringsBackTheSameOne) {
    winAbout& about = winAbout::Instance();
    about.show();
    // An unchanged cacheKey later shows that the same scaled image is kept rather than a new one
    // made when the window shows again.
    const qint64 pictureKey = about.imgDonate()->Image().cacheKey();
    const QString credits = about.lblCopywrite()->text();

    about.Button1()->click();
    // Runs pending deferred deletions now, so a window that OK had closed and deleted would
    // already have cleared the QPointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const QPointer<winAbout> hidden(&about);
    ASSERT_FALSE(hidden.isNull()) << "OK must hide the window, not close it";
    EXPECT_FALSE(about.isVisible());

    winAbout& again = winAbout::Instance();
    again.show();
    EXPECT_EQ(&again, &about);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.imgDonate()->Image().cacheKey(), pictureKey) << "picture scaled again";
    EXPECT_EQ(again.lblCopywrite()->text(), credits);
    EXPECT_EQ(OpenWindows<winAbout>().size(), 1);
}

TEST_F(AboutWindowTest, AClosedWindowIsReplacedByANewOne) {
    // close() followed by the deferred deletions destroys the window. The next Instance() must
    // build a new one with the same version text and picture size.
    QPointer<winAbout> first(&winAbout::Instance());
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(first.isNull());

    const winAbout& second = winAbout::Instance();
    EXPECT_EQ(second.lblVersionNumber()->text(), "1.3.0");
    EXPECT_EQ(second.imgDonate()->Image().size(), QSize(190, 105));
}

// --- Donation picture --------------------------------------------------------

// The donation picture is read once for the whole process, so each case that
// stands in a picture of its own runs in a fresh copy of this program.
class AboutPictureDeathTest : public AboutWindowTest {
  protected:
    // Stands the picture in for the program's own and checks the About window
    // made with it.
    void WithPicture(const QByteArray& file, const std::function<void(winAbout&)>& checks) {
        InAFreshProgram([&] {
            const StandInResource standIn(QStringLiteral("DonatePayPal"), file);
            ASSERT_TRUE(standIn.IsActive());
            checks(winAbout::Instance());
        });
    }
};

QByteArray PngFile(const QImage& picture) {
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return file;
}

std::string SizeName(const testing::TestParamInfo<QSize>& info) {
    // For example, QSize(40, 160) names its case "40x160".
    return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
}

// Red left half, blue right half.
QImage HalfRedHalfBlue(QSize size) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y) {
        // Columns below width / 2 turn red. For a width of 95, that is 47 red columns and 48 blue
        // ones.
        for (int x = 0; x < size.width() / 2; ++x) picture.setPixelColor(x, y, Qt::red);
    }
    return picture;
}

class AboutStretchDeathTest : public AboutPictureDeathTest,
                              public testing::WithParamInterface<QSize> {};

TEST_P(AboutStretchDeathTest, StretchesAnyPictureToFillTheViewerExactly) {
    // The sources are tall (40 × 160), wide (1000 × 50), near the viewer's shape (380 × 200) and
    // about half its size (95 × 52). Each must fill 190 × 105 with red still at the left edge and
    // blue at the right.
    WithPicture(PngFile(HalfRedHalfBlue(GetParam())), [](winAbout& about) {
        const QImage shown = about.imgDonate()->Image();

        ASSERT_EQ(shown.size(), QSize(190, 105));
        // Kept proportions would leave the corners of one direction empty.
        for (const int y : {0, 52, 104}) {
            EXPECT_EQ(shown.pixelColor(0, y), QColor(Qt::red)) << "y " << y;
            EXPECT_EQ(shown.pixelColor(189, y), QColor(Qt::blue)) << "y " << y;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(SourceSizes, AboutStretchDeathTest,
                         testing::Values(QSize(40, 160), QSize(1000, 50), QSize(380, 200),
                                         QSize(95, 52)),
                         SizeName);

TEST_F(AboutPictureDeathTest, APictureOfTheViewersSizeIsCopiedPixelForPixel) {
    QImage picture(190, 105, QImage::Format_ARGB32);
    for (int y = 0; y < 105; ++y) {
        // Red follows x, green follows 2y, and blue follows (x + y) mod 256. Any resampling or
        // shift of even one pixel changes the image.
        for (int x = 0; x < 190; ++x) picture.setPixelColor(x, y, QColor(x, y * 2, (x + y) % 256));
    }

    WithPicture(PngFile(picture), [&picture](winAbout& about) {
        const QImage shown = about.imgDonate()->Image();

        ASSERT_EQ(shown.size(), picture.size());
        // Converted so that a different storage format alone does not fail the comparison.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32), picture);
    });
}

TEST_F(AboutPictureDeathTest, WithoutAPictureTheViewerIsEmptyAndStillOpensTheDonationPage) {
    // These bytes decode to no image, so the viewer's image is null. The window must still paint,
    // and a press at the viewer's centre (95, 52) must still open the donation page.
    WithPicture("not a picture", [this](winAbout& about) {
        about.show();

        EXPECT_TRUE(about.imgDonate()->Image().isNull());
        EXPECT_FALSE(about.grab().isNull());

        PressAt(*about.imgDonate(), {95, 52});
        ASSERT_EQ(services_->Urls().size(), 1u);
        EXPECT_EQ(services_->Urls()[0], QUrl(QString::fromUtf8(MakerSettings::DonationUrl)));
    });
}

TEST_F(AboutWindowTest, ShowsTheProgramsOwnPictureStretchedFromAnotherShape) {
    const QImage source = DonatePayPal();
    ASSERT_FALSE(source.isNull());
    // Cross-multiplying compares aspect ratios without division. A 380 × 210 source gives 79800 on
    // both sides and fails here.
    ASSERT_NE(source.width() * 105, source.height() * 190) << "needs a picture of another shape";

    EXPECT_EQ(winAbout::Instance().imgDonate()->Image().size(), QSize(190, 105));
}

// --- Web pages ---------------------------------------------------------------

TEST_F(AboutWindowTest, ClickingTheLinkOrThePictureOpensItsPageAndTakesNoPress) {
    winAbout& about = winAbout::Instance();
    about.show();
    const QString credits = about.lblCopywrite()->text();

    EXPECT_FALSE(PressAt(*about.lblLink(), {10, 10}));
    EXPECT_FALSE(PressAt(*about.imgDonate(), {150, 90}));

    // The order matters: the link opens the web site first, then the picture opens the donation
    // page.
    ASSERT_EQ(services_->Urls().size(), 2u);
    EXPECT_EQ(services_->Urls()[0], QUrl(QString::fromUtf8(MakerSettings::WebSiteUrl)));
    EXPECT_EQ(services_->Urls()[1], QUrl(QString::fromUtf8(MakerSettings::DonationUrl)));
    EXPECT_TRUE(about.isVisible());
    EXPECT_EQ(about.lblCopywrite()->text(), credits);
}

TEST_F(AboutWindowTest, TheHandlersIgnoreTheClickPositionAndReturnFalse) {
    winAbout& about = winAbout::Instance();
    // The points include positions outside both controls. Each point adds two URLs, so three
    // points give six, alternating site and donation.
    for (const QPoint at : {QPoint(0, 0), QPoint(-5, 400), QPoint(189, 104)}) {
        EXPECT_FALSE(about.lblLink_MouseDown(at.x(), at.y()));
        EXPECT_FALSE(about.imgDonate_MouseDown(at.x(), at.y()));
    }
    ASSERT_EQ(services_->Urls().size(), 6u);
    for (size_t i = 0; i < services_->Urls().size(); i += 2) {
        EXPECT_EQ(services_->Urls()[i], QUrl(QString::fromUtf8(MakerSettings::WebSiteUrl)));
        EXPECT_EQ(services_->Urls()[i + 1], QUrl(QString::fromUtf8(MakerSettings::DonationUrl)));
    }
}

TEST(MakerAddresses, TheWebSiteIsHttpOnTheShownDomain) {
    const QUrl site(QString::fromUtf8(MakerSettings::WebSiteUrl));
    ASSERT_TRUE(site.isValid());
    EXPECT_EQ(site.scheme(), "http");
    EXPECT_TRUE(site.host().endsWith(QString::fromUtf8(MakerSettings::WebDomain)));
}

TEST(MakerAddresses, TheDonationPageIsHttpsWithTheServicesPathAndAccountKey) {
    const QUrl donation(QString::fromUtf8(MakerSettings::DonationUrl));
    ASSERT_TRUE(donation.isValid());
    EXPECT_EQ(donation.scheme(), "https");
    EXPECT_EQ(donation.path(), "/donate/");
    const QUrlQuery query(donation);
    EXPECT_TRUE(query.hasQueryItem("hosted_button_id"));
    EXPECT_FALSE(query.queryItemValue("hosted_button_id").isEmpty());
}

// --- Licence button ----------------------------------------------------------

TEST_F(AboutWindowTest, LicenseAgreementShowsOneLicenceWindowAndLeavesAboutOpen) {
    winAbout& about = winAbout::Instance();
    about.show();

    // The second click, while the licence window is open, must not create another one.
    about.btnLicense()->click();
    const QPointer<winLicense> license(&winLicense::Instance());
    about.btnLicense()->click();

    EXPECT_EQ(OpenWindows<winLicense>().size(), 1);
    EXPECT_TRUE(license->isVisible());
    EXPECT_TRUE(about.isVisible());

    // Unlike About's OK, the licence OK deletes its window, which the cleared QPointer shows.
    license->btnOK()->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(license.isNull());

    // After that deletion, the button has to build a new licence window.
    about.btnLicense()->click();
    EXPECT_EQ(OpenWindows<winLicense>().size(), 1);
    EXPECT_TRUE(winLicense::Instance().isVisible());
    EXPECT_TRUE(about.isVisible());
}

}  // namespace
