#pragma once
// The company data window "Parametry firmy": the open company's `firma` record on six pages. It
// loads the record when shown; "&Zapisz" (enabled after a change) saves it and closes with OK,
// "&Anuluj" (Esc) loads it again and closes with Cancel. Whichever way it closes it emits
// closed(), after which the main window refreshes its status bar.

#include "store/record.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace catalogues {
struct SelectedTaxOffice;
struct SelectedRegistrationBody;
}

namespace shell {
class Program;
}

namespace shell::ui {
class DateField;
}

namespace mainwindow {

class TFoFirmaParam : public QDialog {
    Q_OBJECT
public:
    explicit TFoFirmaParam(shell::Program& program, QWidget* parent = nullptr);
    ~TFoFirmaParam() override;

    // The edit box of a text field of `firma` ("Nazwa", "Telefon", "KodProw", …); nullptr for a
    // field without one.
    QLineEdit* edit(const QString& fieldName) const;

    QTabWidget* Strony;
    QWidget* StronaAdresowa;     // "Dane adresowe"
    QWidget* StronaRejestracja;  // "Dane rejestracyjne firmy"
    QWidget* StronaUrzad;        // "Urząd Skarbowy"
    QWidget* StronaStatystyka;   // "Urząd Statystyczny"
    QWidget* StronaBank;         // "Bank"
    QWidget* StronaInne;         // "Inne dane"
    QLabel* LabelSymbol;
    QLabel* LabelFolder;
    QLabel* LabelOpis;
    QComboBox* ParWoj;
    QComboBox* ParWojProw;
    shell::ui::DateField* ParDataRej;
    shell::ui::DateField* ParDataRozp;
    QCheckBox* ParVAT;
    QCheckBox* ParSpolka;
    QCheckBox* ParRyczalt;
    QCheckBox* ParNajem;
    QSpinBox* ParLp;
    QPushButton* ParUM;
    QPushButton* ParUS;
    QPushButton* ParUSProw;
    QPushButton* ButPrzepisz;
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

    // How the catalogue buttons choose: the tax office list opened on a postal code, and the
    // registration body list (both `TUrzedy` and `TOrgany` to begin with; a test may put its own
    // choice here). Nothing is handed back when the list is left with "&Anuluj".
    std::function<std::optional<catalogues::SelectedTaxOffice>(QWidget* parent, const QString& postalCode)>
        chooseTaxOffice;
    std::function<std::optional<catalogues::SelectedRegistrationBody>(QWidget* parent)> chooseRegistrationBody;

    void Load();
    void ButZapiszClick();
    void ButPrzepiszClick();
    void ParUMClick();
    void ParUSClick();
    void ParUSProwClick();
    void reject() override; // "&Anuluj", Esc
    void done(int result) override;

signals:
    void closed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    QLineEdit* addEdit(const QString& field, const QString& control); // its length as the company data takes it
    void focusPage();
    void changed();
    void showTaxOffice(QPushButton* button, const QString& postalCode);
    void storeControls(store::Record& record) const;

    shell::Program& program_;
    store::Record loaded_;
    QHash<QString, QLineEdit*> edits_; // by field name, lower case
    QString taxOfficeCode_, taxOfficeCodeProw_, organ_, register_;
    bool loading_ = false;
};

} // namespace mainwindow
