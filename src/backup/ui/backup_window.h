#pragma once
// "Tworzenie/Odtwarzanie kopii awaryjnej danych" (`TFoArch`): the archive of backups with their
// comments, making a backup of the companies and/or the program-wide data, deleting one, writing
// one out as parts for removable media or as one file, and restoring from the archive, from parts
// or from a file. Modal; opened while no company is open.

#include "backup/backup_archive.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QToolButton;

namespace shell {
class Program;
}

namespace backup::ui {

class TFoArch : public QDialog {
    Q_OBJECT
public:
    explicit TFoArch(shell::Program& program, QWidget* parent = nullptr);
    ~TFoArch() override;

    QTabWidget* PageControl;
    // "Kopiowanie"
    QTableView* DBGrid1;          // "Archiwum kopii"
    QLineEdit* Komentarz;         // the selected backup's comment
    QPushButton* ButEdytujKom;    // "Edytuj komentarz"
    QPushButton* ButZapamietajKom; // "Zapamiętaj komentarz"
    QPushButton* ButPozostawKom;  // "Pozostaw bez zmian"
    QRadioButton* RadioFO;        // "Wszystkie dane firm i katalogi ogólne (F+O)"
    QRadioButton* RadioF;         // "Wszytkie dane firm (F)"
    QRadioButton* RadioO;         // "Tylko katalogi ogólne (O)"
    QPushButton* ButKopiuj;       // "Kopiuj"
    QPushButton* ButUsun;         // "Usuń kopię"
    QRadioButton* NaDyskietke;    // "Na dyskietkę"
    QRadioButton* NaDysk;         // "Na dysk"
    QLineEdit* FolderZapisu;      // the folder a backup is written to as a file
    QPushButton* ButZapisz;       // "Zapisz"
    // "Przywracanie"
    QRadioButton* ZArchiwum;      // "Z archiwum"
    QRadioButton* ZDyskietki;     // "Z dyskietki"
    QRadioButton* ZDysku;         // "Z dysku"
    QTableView* DBGrid2;          // the archive again
    QLineEdit* Komentarz2;
    QLineEdit* PlikKopii;         // the file to restore from
    QToolButton* ButWybierzPlik;
    QPushButton* ButPrzywroc;     // "Przywróć"
    QLabel* StatusLine;

    void ButKopiujClick();
    void ButUsunClick();
    void ButEdytujKomClick();
    void ButZapamietajKomClick();
    void ButPozostawKomClick();
    void ButZapiszClick();
    void ButPrzywrocClick();

    // Rows of the archive grid (oldest first).
    int backupCount() const;
    void selectBackup(int row);

    // Opens the diskette windows; a test replaces them.
    std::function<int(int parts)> saveToMedia;
    std::function<int()> gatherFromMedia;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FormShow();
    void reload(std::optional<QDateTime> select = std::nullopt);
    std::optional<BackupRecord> selected() const;
    void showComment();
    void postPendingComment();
    void setStatus(const QString& text);
    void restoreFrom(const QString& path);

    shell::Program& program_;
    std::unique_ptr<BackupArchive> archive_;
    std::vector<BackupRecord> records_;
    QStandardItemModel* model_;
    bool editingComment_ = false;
};

} // namespace backup::ui
