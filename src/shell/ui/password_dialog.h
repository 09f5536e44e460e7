#pragma once
// The password dialog "Hasło do programu" shown at start when a program password is set.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class Program;
}

namespace shell::ui {

class TFoHaslo : public QDialog {
    Q_OBJECT
public:
    explicit TFoHaslo(QWidget* parent = nullptr);

    QLabel* Label1;       // "Podaj hasło:"
    QLineEdit* Password;  // shows "*" for each character
    QPushButton* ButOK;   // default
    QPushButton* ButAnuluj; // Esc
};

// The start check: when a password is set and the one typed so far does not match it, asks for
// it. On OK the typed text becomes the program's EnteredPassword. False when the dialog was
// cancelled or the password is wrong: the program then ends without a message.
bool checkStartPassword(Program& program, QWidget* parent = nullptr);

} // namespace shell::ui
