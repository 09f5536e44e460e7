// The splash window: its two texts, and the picture only when "Winieta.bmp" is there.

#include "shell/program_state.h"
#include "shell/ui/splash_window.h"
#include "support/test_folder.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

using shell::ui::TWinieta;

TEST(Winieta, WithoutThePictureShowsOnlyItsTwoTexts)
{
    // A fresh folder holds no Winieta.bmp, so the splash has no picture to load.
    TestFolder folder;
    // The version text comes from ProgramState; the check below expects it shown as "wersja:
    // 2.01.1g".
    TWinieta splash(shell::ProgramState().ProgramVersion, folder.path());
    splash.showAtOnce();

    EXPECT_TRUE(splash.isVisible());
    // With no picture the image label stays hidden, and only the title and version texts show.
    EXPECT_FALSE(splash.Image1->isVisible());
    EXPECT_EQ(splash.LabelTitle->text(), QStringLiteral("Kalvox-Księga"));
    EXPECT_EQ(splash.LabelVersion->text(), QStringLiteral("wersja: 2.01.1g"));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

TEST(Winieta, ShowsThePictureStretchedWhenTheFileIsThere)
{
    TestFolder folder;
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The picture is saved under the exact file name the splash looks for in the folder it is
    // given.
    ASSERT_TRUE(picture.save(folder.file(QStringLiteral("Winieta.bmp")), "BMP"));

    TWinieta splash(QStringLiteral("2.01.1g"), folder.path());
    splash.showAtOnce();

    EXPECT_TRUE(splash.Image1->isVisible());
    ASSERT_FALSE(splash.Image1->pixmap().isNull());
    // The pixmap keeps the file's own 8x4 size; the stretching is done by scaled contents, not by
    // resizing the pixmap.
    EXPECT_EQ(splash.Image1->pixmap().size(), QSize(8, 4));
    EXPECT_TRUE(splash.Image1->hasScaledContents());
    // The label is wider than the 8-pixel picture, so the picture is drawn stretched.
    EXPECT_GT(splash.Image1->width(), 8); // stretched over the picture area
}

TEST(Winieta, AFileThatIsNoPictureIsTreatedAsMissing)
{
    TestFolder folder;
    QFile file(folder.file(QStringLiteral("Winieta.bmp")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No image reader accepts these bytes, so loading fails and the splash behaves as if the file
    // were missing.
    file.write("not a picture");
    file.close();

    TWinieta splash(QStringLiteral("2.01.1g"), folder.path());
    splash.showAtOnce();

    EXPECT_FALSE(splash.Image1->isVisible());
}
