#pragma once
// "Zapisywanie kopii danych na dyskietkach" (`TFoArchFDD`): copies each part of a backup cut for
// removable media from the working folder to the removable-media folder, one button per part.
// Modal; "OK" closes it.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {
class Program;
}

namespace backup::ui {

class TFoArchFDD : public QDialog {
    Q_OBJECT
public:
    // `parts`: how many parts the set has.
    TFoArchFDD(shell::Program& program, int parts, QWidget* parent = nullptr);

    QPushButton* PartButtons[7]; // "Część 1 >>>" … "Część 7 >>>"
    QListWidget* ListaDyskietki; // "Zawartość dyskietki"
    QLineEdit* FolderNosnika;    // the removable-media folder
    QPushButton* ButOdswiez;     // "Odśwież widok"
    QPushButton* ButUsunPliki;   // "Usuń pliki"
    QPushButton* ButZarzadzaj;   // "Zarządzaj plikami"
    QPushButton* ButOK;
    QLabel* StatusPanel[2];

    void PartClick(int part); // 1..7
    void ButOdswiezClick();
    void ButUsunPlikiClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readMediaList();

    shell::Program& program_;
    int parts_;
    QString partFile_[7]; // the file each enabled part button writes
};

} // namespace backup::ui
