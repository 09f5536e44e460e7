#pragma once
// "Kasowanie obrotów roku" (`TFoKasujObroty`): deletes the open company's turnover of the year
// after a warning, optionally making a backup of the companies first, and optionally giving every
// owner a new tax amount on the tax-free allowance. Modal; closes with OK after a run, with
// Cancel otherwise.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace shell {
class Program;
}

namespace backup::ui {

class ProgressList;

class TFoKasujObroty : public QDialog {
    Q_OBJECT
public:
    explicit TFoKasujObroty(shell::Program& program, QWidget* parent = nullptr);

    QLabel* Label1;           // "Proszę czekać. Pracuję..."
    ProgressList* CheckList;  // the tables processed
    QLineEdit* KwotaPodatku;  // "Kwota podatku"
    QRadioButton* NieZmieniaj; // "Nie zmieniaj obecnie wpisanych kwot"
    QRadioButton* Wpisz;       // "Wpisz wszystkim właścicielom poniższą kwotę"
    QCheckBox* KopiaNajpierw;  // "Najpierw utwórz kopię bezpieczeństwa danych firm"
    QPushButton* ButKasuj;     // "Kasuj obroty roku aktualnej firmy"
    QPushButton* ButAnuluj;
    QPushButton* ButOK;

    void ButKasujClick();

    // Closing while the work runs is refused.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    shell::Program& program_;
    bool working_ = false;
};

} // namespace backup::ui
