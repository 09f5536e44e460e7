#pragma once
// "Dane użytkownika programu": the program user's own name and address, which the transfer
// editor's "Dane użytkownika" copies into a side of a transfer. The dialog writes them itself.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace shell {
class Program;
}

namespace transfers::ui {

class TFoUzytkownik : public QDialog {
    Q_OBJECT
public:
    explicit TFoUzytkownik(shell::Program& program, QWidget* parent = nullptr);

    QLineEdit* UZ; // "Nazwa"
    QLineEdit* UU; // "Ulica"
    QLineEdit* UD; // "Nr domu"
    QLineEdit* UK; // "Kod pocztowy"
    QLineEdit* UM; // "Miejscowość"
    QPushButton* ButOK;
    QPushButton* ButAnuluj;

    void ButOKClick();

private:
    shell::Program& program_;
};

} // namespace transfers::ui
