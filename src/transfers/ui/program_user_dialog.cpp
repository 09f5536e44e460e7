/*
 * Edits the stored name and address of the program user in a dialog with five line edits. The
 * constructor fills the edits from readProgramUser. OK writes them back through storeFromEditor. A
 * store error while loading is reported, and the dialog still opens with blank fields so the data
 * can be entered.
 */
#include "transfers/ui/program_user_dialog.h"

#include "shell/program.h"
#include "shell/ui/catalogue_window_steps.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/record.h"
#include "store/store_error.h"
#include "transfers/transfer_parties.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace transfers::ui {

TFoUzytkownik::TFoUzytkownik(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoUzytkownik"));
    setWindowTitle(QStringLiteral("Dane użytkownika programu"));
    UZ = shell::ui::textEdit(this, QStringLiteral("UZ"), 80);
    UU = shell::ui::textEdit(this, QStringLiteral("UU"), 20);
    UD = shell::ui::textEdit(this, QStringLiteral("UD"), 8);
    UK = shell::ui::textEdit(this, QStringLiteral("UK"), 6);
    UM = shell::ui::textEdit(this, QStringLiteral("UM"), 20);
    // The name field gets room for about fifty average characters, and this width sets the width
    // of the whole form.
    UZ->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Nazwa"), UZ);
    form->addRow(QStringLiteral("&Ulica"), UU);
    form->addRow(QStringLiteral("Nr &domu"), UD);
    form->addRow(QStringLiteral("&Kod pocztowy"), UK);
    form->addRow(QStringLiteral("&Miejscowość"), UM);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("&Anuluj"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAnuluj);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addLayout(buttons);

    // The fields are filled only after the layout exists. If the read throws, the edits keep
    // whatever was set before the failure.
    try {
        const store::Record user = readProgramUser(program_);
        UZ->setText(user.text(QStringLiteral("UZ")));
        UU->setText(user.text(QStringLiteral("UU")));
        UD->setText(user.text(QStringLiteral("UD")));
        UK->setText(user.text(QStringLiteral("UK")));
        UM->setText(user.text(QStringLiteral("UM")));
    } catch (const store::StoreError& e) {
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
    }
    connect(ButOK, &QPushButton::clicked, this, &TFoUzytkownik::ButOKClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoUzytkownik::ButOKClick()
{
    const bool stored = shell::ui::storeFromEditor(
        this,
        [this] {
            // The record is read again rather than built empty. Every field this dialog does not
            // show keeps its stored value, and only the five visible ones are replaced before
            // saving.
            store::Record input = readProgramUser(program_);
            input.setText(QStringLiteral("UZ"), UZ->text());
            input.setText(QStringLiteral("UU"), UU->text());
            input.setText(QStringLiteral("UD"), UD->text());
            input.setText(QStringLiteral("UK"), UK->text());
            input.setText(QStringLiteral("UM"), UM->text());
            saveProgramUser(program_, input);
        },
        [this] { UZ->setFocus(); });
    // The dialog is accepted only when storeFromEditor reports that the save went through, so a
    // failed write keeps it open with the typed values. The second lambda puts focus back on the
    // name field.
    if (stored)
        accept();
}

} // namespace transfers::ui
