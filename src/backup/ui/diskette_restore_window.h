#pragma once
// "Przywracanie kopii danych z dyskietek" (`TFoOdtwFDD`): gathers the parts of a backup from the
// removable-media folder into the working folder, checks that the set is complete and joins it
// into the working folder's "odtwaks.tmp". Modal; closes with OK through "Przywróć" once the
// joined file is written, with Cancel through "Anuluj".

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace shell {
class Program;
}

namespace backup::ui {

class TFoOdtwFDD : public QDialog {
    Q_OBJECT
public:
    explicit TFoOdtwFDD(shell::Program& program, QWidget* parent = nullptr);

    QListWidget* ListaDyskietki; // "Zawartość dyskietki": the part files on the medium
    QListWidget* ListaKompletu;  // "Skompletowane części kopii": the part files gathered
    QLineEdit* FolderNosnika;
    QLabel* Niekompletna;        // "Kopia niekompletna"
    QPushButton* ButDolacz;      // "Dołącz do kompletu >>>"
    QPushButton* ButPrzywroc;    // "Przywróć"
    QPushButton* ButOdswiez;     // "Odśwież widok dyskietki"
    QPushButton* ButUsunCzesci;  // "Usuń skompletowane części"
    QPushButton* ButZarzadzaj;   // "Zarządzaj plikami"
    QPushButton* ButAnuluj;
    QLabel* StatusPanel[2];

    void ButOdswiezClick();
    void ButDolaczClick();
    void ButUsunCzesciClick();
    void ButPrzywrocClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readMediaList();
    void checkCompleteness();
    QString working() const;

    shell::Program& program_;
};

} // namespace backup::ui
