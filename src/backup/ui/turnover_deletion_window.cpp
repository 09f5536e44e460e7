/*
 * Builds the dialog that deletes the open company's turnover of the year. FormShow resets it on
 * each show requested by the program: the tax amount comes from the parameters, the progress parts
 * are hidden, a backup comes first by default and owners' amounts are kept. ButKasujClick asks the
 * warning question and checks the amount when one is to be written. It may then make a companies
 * backup, and it runs deleteYearTurnover with callbacks that fill CheckList. After a successful
 * run Kasuj and Anuluj are disabled, so reject refuses and only OK closes the window.
 */
#include "backup/ui/turnover_deletion_window.h"

#include "backup/backup_archive.h"
#include "backup/ui/progress_list.h"
#include "backup/year_turnover.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace backup::ui {

namespace {

const QString WorkingText = QStringLiteral("Proszę czekać. Pracuję...");

void colour(QLabel* label, const char* name)
{
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(QLatin1String(name)));
}

} // namespace

TFoKasujObroty::TFoKasujObroty(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoKasujObroty"));
    setWindowTitle(QStringLiteral("Kasowanie obrotów roku"));
    setModal(true);

    Label1 = new QLabel(WorkingText, this);
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckList = new ProgressList(this, QStringLiteral("CheckList"));
    KwotaPodatku = shell::ui::amountEdit(this, QStringLiteral("KwotaPodatku"));
    shell::ui::fitDigits(KwotaPodatku, shell::ui::AmountDigits);
    NieZmieniaj = new QRadioButton(QStringLiteral("Nie zmieniaj obecnie wpisanych kwot"), this);
    NieZmieniaj->setObjectName(QStringLiteral("NieZmieniaj"));
    Wpisz = new QRadioButton(QStringLiteral("Wpisz wszystkim właścicielom poniższą kwotę"), this);
    Wpisz->setObjectName(QStringLiteral("Wpisz"));
    KopiaNajpierw = new QCheckBox(QStringLiteral("Najpierw utwórz kopię bezpieczeństwa danych firm (F)"), this);
    KopiaNajpierw->setObjectName(QStringLiteral("KopiaNajpierw"));
    ButKasuj = shell::ui::button(this, QStringLiteral("ButKasuj"), QStringLiteral("Kasuj obroty roku aktualnej firmy"),
                                 QStringLiteral("Uruchomienie kasowania"));
    ButAnuluj = shell::ui::button(this, QStringLiteral("ButAnuluj"), QStringLiteral("Anuluj"), QStringLiteral("Zamknięcie okna"));
    ButOK = shell::ui::button(this, QStringLiteral("ButOK"), QStringLiteral("OK"), QStringLiteral("Zamknięcie okna"));

    auto* tax = new QGroupBox(QStringLiteral("Podatek od kwoty wolnej od podatku"), this);
    auto* taxLayout = new QVBoxLayout(tax);
    taxLayout->addWidget(NieZmieniaj);
    taxLayout->addWidget(Wpisz);
    auto* amount = new QFormLayout;
    amount->addRow(QStringLiteral("Kwota podatku"), KwotaPodatku);
    taxLayout->addLayout(amount);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tax);
    layout->addWidget(KopiaNajpierw);
    layout->addWidget(Label1);
    layout->addWidget(CheckList, 1);
    layout->addStretch(0); // takes the room of the list while it is hidden
    tax->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButKasuj);
    buttons->addStretch();
    buttons->addWidget(ButAnuluj);
    buttons->addWidget(ButOK);
    layout->addLayout(buttons);
    resize(460, 520);

    // Choosing to write an amount moves focus to the amount field so it can be typed at once.
    connect(Wpisz, &QRadioButton::clicked, this, [this] { KwotaPodatku->setFocus(); });
    connect(ButKasuj, &QPushButton::clicked, this, &TFoKasujObroty::ButKasujClick);
    // Anuluj goes through the overridden reject, so it is refused while the work runs and after a
    // successful run.
    connect(ButAnuluj, &QPushButton::clicked, this, &TFoKasujObroty::reject);
    // OK accepts directly, without the checks made in reject.
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TFoKasujObroty::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only shows requested by the program reset the form. A restore by the window system keeps the
    // state of the last run.
    if (!event->spontaneous())
        FormShow();
}

void TFoKasujObroty::FormShow()
{
    // The amount is refilled from the parameter on every show, replacing anything typed before.
    shell::ui::showAmount(KwotaPodatku, program_.parameters().ParamKwo);
    ButOK->hide();
    Label1->hide();
    CheckList->hide();
    CheckList->clear();
    Label1->setText(WorkingText);
    colour(Label1, "red");
    ButKasuj->setEnabled(true);
    ButAnuluj->setEnabled(true);
    // These defaults are set again on every show: make a backup first, and keep the owners'
    // amounts.
    KopiaNajpierw->setChecked(true);
    NieZmieniaj->setChecked(true);
    NieZmieniaj->setFocus();
}

void TFoKasujObroty::ButKasujClick()
{
    // Besides a run in progress, a disabled Kasuj means a run has already succeeded. ButKasujClick
    // is public, so a direct call is refused too.
    if (working_ || !ButKasuj->isEnabled())
        return;
    // The question asks whether to withdraw: only "no" goes on.
    if (shell::ui::messages().show(this, {shell::ui::MessageIcon::Warning, QStringLiteral("UWAGA !!!"), yearTurnoverQuestion(),
                                          QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes})
        != QMessageBox::No) {
        // Any answer other than "no", the default Yes included, closes the whole dialog as
        // rejected. Because working_ is still false, the base reject is called directly.
        QDialog::reject();
        return;
    }
    // Stays empty unless "Wpisz" is chosen. Empty means the owners' amounts and shares are left as
    // they are.
    std::optional<Money> amount;
    if (Wpisz->isChecked()) {
        amount = shell::ui::amountIn(KwotaPodatku);
        // Checked here so the user gets the message and the focus goes back to the field.
        // deleteYearTurnover checks the limit again.
        if (!amount->withinInputLimit()) {
            shell::ui::messages().error(this, QStringLiteral("Błąd"), Money::inputLimitMessage(QStringLiteral("Kwota podatku")));
            KwotaPodatku->setFocus();
            return;
        }
    }
    // Set before the long work, so reject and a repeated click are refused until it ends.
    working_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    CheckList->show();
    Label1->show();
    try {
        // The backup is made before any table is touched. Deletion starts only after create has
        // returned.
        if (KopiaNajpierw->isChecked()) {
            Label1->setText(QStringLiteral("Tworzenie kopii"));
            BackupArchive archive(program_);
            archive.create(BackupType::Companies, QStringLiteral("przed kasowaniem obrotów roku"),
                           QDateTime::currentDateTime());
            Label1->setText(WorkingText);
        }
        // The header callback records its text here, so the header line can be ticked once every
        // table is done.
        QString header;
        deleteYearTurnover(program_, amount,
                           {.header = [&](const QString& text) {
                                header = text;
                                CheckList->addLine(text);
                            },
                            .started = [this](const QString& table) { CheckList->addLine(table); },
                            .done = [this](const QString& table) { CheckList->tick(table); }});
        CheckList->tick(header);
    } catch (const store::StoreError& e) {
        QApplication::restoreOverrideCursor();
        working_ = false;
        Label1->setText(QStringLiteral("Nic nie zostało skasowane"));
        shell::ui::messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    // Disabling both buttons makes reject refuse and ButKasujClick return at once from now on,
    // until the next show re-enables them.
    ButKasuj->setEnabled(false);
    ButAnuluj->setEnabled(false);
    QApplication::restoreOverrideCursor();
    working_ = false;
    Label1->setText(QStringLiteral("Kasowanie obrotów roku zakończono"));
    colour(Label1, "green");
    ButOK->show();
    ButOK->setFocus();
}

void TFoKasujObroty::reject()
{
    if (working_ || !ButAnuluj->isEnabled())
        return; // after a run only "OK" closes the window
    QDialog::reject();
}

} // namespace backup::ui
