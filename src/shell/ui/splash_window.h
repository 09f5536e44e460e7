#pragma once
// The splash window shown while the program starts: its name, its version and, when the program
// folder holds "Winieta.bmp", that picture stretched over the picture area.

#include <QWidget>

class QLabel;

namespace shell::ui {

class TWinieta : public QWidget {
    Q_OBJECT
public:
    // Looks for the picture in `pictureFolder` (the current directory at start).
    TWinieta(const QString& version, const QString& pictureFolder, QWidget* parent = nullptr);

    // Shows the window centred on the desktop and paints it before returning.
    void showAtOnce();

    QLabel* Image1;      // the picture, hidden without "Winieta.bmp"
    QLabel* LabelTitle;  // "Kalvox-Księga"
    QLabel* LabelVersion; // "wersja: " + version
};

} // namespace shell::ui
