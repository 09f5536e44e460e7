/*
 * Builds the frameless, stay-on-top splash window with an optional picture, the program title and
 * the version, and shows it centred at once. The picture is Winieta.bmp from the given folder. It
 * is hidden when the file is missing or does not load, and the window then holds only the two
 * labels. showAtOnce paints the window and processes pending events itself, so the splash appears
 * even while the caller keeps the event loop busy afterwards.
 */
#include "shell/ui/splash_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace shell::ui {

namespace {
const QSize PictureSize(400, 260);
}

TWinieta::TWinieta(const QString& version, const QString& pictureFolder, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Image1(new QLabel(this)), LabelTitle(new QLabel(QStringLiteral("Kalvox-Księga"), this)),
      LabelVersion(new QLabel(QStringLiteral("wersja: ") + version, this))
{
    setObjectName(QStringLiteral("Winieta"));
    setWindowTitle(QStringLiteral("Winieta"));

    // The picture is stretched to 400 by 260 whatever its own size.
    Image1->setScaledContents(true);
    Image1->setFixedSize(PictureSize);
    const QString picture = QDir(pictureFolder).filePath(QStringLiteral("Winieta.bmp"));
    QPixmap pixmap;
    if (QFileInfo(picture).isFile() && pixmap.load(picture))
        Image1->setPixmap(pixmap);
    else
        Image1->hide();

    QFont titleFont = LabelTitle->font();
    titleFont.setPointSize(titleFont.pointSize() * 2);
    titleFont.setBold(true);
    LabelTitle->setFont(titleFont);
    LabelTitle->setAlignment(Qt::AlignCenter);
    LabelVersion->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(Image1, 0, Qt::AlignHCenter);
    layout->addWidget(LabelTitle);
    layout->addWidget(LabelVersion);
}

void TWinieta::showAtOnce()
{
    // adjustSize runs first so that rect() has the laid-out size that gets centred on the screen.
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    // repaint paints at once instead of scheduling a paint, and processEvents lets the window
    // system show the window before this returns.
    repaint();
    QCoreApplication::processEvents();
}

} // namespace shell::ui
