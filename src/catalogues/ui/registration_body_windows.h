#pragma once
// The registration body list "Organy Rejestrowe - przeglądanie" (`TOrgany`), used for
// maintenance and as a picker, and its edit dialog (`TOrganyEdit`). A caller that picks a body
// runs the list with exec() and on Accepted takes selected().

#include "catalogues/registration_bodies.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace shell {
class Program;
}

namespace catalogues::ui {

class TOrganyEdit : public QDialog {
    Q_OBJECT
public:
    explicit TOrganyEdit(QWidget* parent = nullptr);

    QLineEdit* Edit1; // "Nazwa organu rejestrowego"
    QLineEdit* Edit2; // "Nazwa rejestru"
    QPushButton* ButOK;
    QPushButton* ButAN;

    void prepare(const QString& bodyName, const QString& registerName, bool isNew);
    // Writes the pair (set by the list); throws shell::CatalogueRefusal for a pair already there.
    std::function<void(const QString& bodyName, const QString& registerName)> store;
    void ButOKClick();
};

class TOrgany : public QDialog {
    Q_OBJECT
public:
    explicit TOrgany(shell::Program& program, QWidget* parent = nullptr);

    QPushButton* ButDopisz; // "Dopisanie organu rejestrowego"
    QPushButton* ButZmien;  // "Zmiana opisu organu rejestrowego"
    QPushButton* ButUsun;   // "Usunięcie  organu rejestrowego"
    QTableWidget* DBGrid1;  // "Nazwa Organu Rejestrowego", "Nazwa Rejestru"
    QPushButton* ButOK;
    QPushButton* ButAnuluj;
    TOrganyEdit* OrganyEdit;

    // The body chosen with OK; nothing after "&Anuluj".
    const std::optional<SelectedRegistrationBody>& selected() const { return selected_; }

    void ButDopiszClick();
    void ButZmienClick();
    void ButUsunClick();
    void ButOKClick();
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::optional<int64_t> currentRowId() const;
    void reload(std::optional<int64_t> rowId);
    void runEditor(int64_t rowId, const QString& bodyName, const QString& registerName);

    RegistrationBodies bodies_;
    std::optional<SelectedRegistrationBody> selected_;
};

} // namespace catalogues::ui
