/*
 * Builds the start password dialog and runs the start check. checkStartPassword returns true at
 * once when no password is set or when the stored EnteredPassword is already accepted. Otherwise
 * it shows the dialog once, keeps what was typed as EnteredPassword and lets acceptStartPassword
 * decide.
 */
#include "shell/ui/password_dialog.h"

#include "shell/program.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell::ui {

TFoHaslo::TFoHaslo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FoHaslo"));
    setWindowTitle(QStringLiteral("Hasło do programu"));
    Label1 = new QLabel(QStringLiteral("Podaj hasło:"), this);
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    Label1->setBuddy(Password);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    // As the default button it is pressed by Enter in the password field.
    ButOK->setDefault(true);
    ButAnuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject); // Esc rejects as well

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Password);
    layout->addLayout(buttons);
}

bool checkStartPassword(Program& program, QWidget* parent)
{
    // acceptStartPassword is asked only when a password is set, because the || stops at the first
    // true operand.
    if (!program.parameters().passwordIsSet() || program.acceptStartPassword(program.state().EnteredPassword))
        return true;
    TFoHaslo dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // There is a single attempt: the typed text is stored even when it is wrong, and a wrong
    // password returns false without asking again.
    program.state().EnteredPassword = dialog.Password->text();
    return program.acceptStartPassword(program.state().EnteredPassword);
}

} // namespace shell::ui
