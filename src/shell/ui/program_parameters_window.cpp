/*
 * Builds the general parameters dialog over a copy of the program's ProgramParameters.
 * fillFromProgram puts the current parameters into the fields, and gather reads the fields back
 * into a copy. Both Save and Cancel hand that copy to setParameters. Save stops with a warning at
 * the first field that does not read, then writes the parameters, and stays open with an error
 * message when writing fails. Cancel gathers without messages, so fields that read are taken and
 * the others keep their former values.
 */
#include "shell/ui/program_parameters_window.h"

#include "shell/program.h"
#include "shell/program_parameters.h"
#include "shell/ui/messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell::ui {

namespace {

// Two decimals and thousands separators: "1 112,39".
QString amountWithSeparators(Money value)
{
    const Money grosze = value.roundedTo(100, Rounding::HalfAwayFromZero);
    // After this division the amount is counted in hundredths, as the split below into magnitude /
    // 100 and magnitude % 100 shows: 111239 gives "1112" and "39".
    const int64_t units = grosze.units() / 100;
    const int64_t magnitude = units < 0 ? -units : units;
    const QLocale locale;
    // Grouped by hand: the locale's own grouping leaves four-digit numbers (and, in some Qt
    // versions, the leading group of longer ones) unseparated.
    QString whole = QString::number(magnitude / 100);
    // Inserting from the right keeps the earlier positions valid: "1112" gets a separator at 1 and
    // becomes "1 112"; "1234567" gets one at 4 and then at 1 and becomes "1 234 567"; three digits
    // or fewer get none.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, locale.groupSeparator());
    QString text = whole + locale.decimalPoint() + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    // The sign goes in front only when the rounded amount is negative, so an amount that rounds to
    // zero shows no sign.
    return units < 0 ? locale.negativeSign() + text : text;
}

const QString Caption = QStringLiteral("Parametry ogólne");

} // namespace

TFoParam::TFoParam(Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("FoParam"));
    setWindowTitle(Caption);

    GroupProgram = new QGroupBox(QStringLiteral("Parametry programu"), this);
    ParamHas = new QLineEdit(GroupProgram);
    ParamHas->setObjectName(QStringLiteral("ParamHas"));
    ParamHas->setMaxLength(10);
    ParamRok = new QLineEdit(GroupProgram);
    ParamRok->setObjectName(QStringLiteral("ParamRok"));
    // In a mask, '0' allows a digit but does not require one, so "20" still counts as acceptable
    // input; gather therefore also checks for four digits.
    ParamRok->setInputMask(QStringLiteral("0000"));
    ParamWoj = new QComboBox(GroupProgram);
    ParamWoj->setObjectName(QStringLiteral("ParamWoj"));
    // Editable so that a voivodeship not on the list can be typed; NoInsert keeps such text out of
    // the list.
    ParamWoj->setEditable(true);
    ParamWoj->setInsertPolicy(QComboBox::NoInsert);
    ParamWoj->addItems(program.lists().VoivodeshipList);
    ParamWoj->lineEdit()->setMaxLength(20);
    auto* programForm = new QFormLayout(GroupProgram);
    programForm->addRow(QStringLiteral("Hasło wejścia do programu"), ParamHas);
    programForm->addRow(QStringLiteral("Rok ewidencyjny"), ParamRok);
    programForm->addRow(QStringLiteral("Domyślne województwo"), ParamWoj);

    GroupTax = new QGroupBox(QStringLiteral("Parametry podatkowe"), this);
    auto* taxForm = new QFormLayout(GroupTax);
    auto numberField = [&](const QString& name, const QString& label) {
        auto* field = new QLineEdit(GroupTax);
        field->setObjectName(name);
        field->setAlignment(Qt::AlignRight);
        taxForm->addRow(label, field);
        return field;
    };
    ParamKwo = numberField(QStringLiteral("ParamKwo"), QStringLiteral("Podatek od kwoty wolnej od podatku"));
    ParamVAT = numberField(QStringLiteral("ParamVAT"), QStringLiteral("Próg przejścia na VAT"));
    ParamVAT1 = numberField(QStringLiteral("ParamVAT1"), QStringLiteral("1 dodatkowa stawka VAT w %"));
    ParamVAT2 = numberField(QStringLiteral("ParamVAT2"), QStringLiteral("2 dodatkowa stawka VAT w %"));

    ButZapisz = new QPushButton(QStringLiteral("&Zapisz"), this);
    // As the default button it is pressed by Enter in any field.
    ButZapisz->setDefault(true);
    ButAnuluj = new QPushButton(QStringLiteral("&Anuluj"), this);
    connect(ButZapisz, &QPushButton::clicked, this, &TFoParam::ButZapiszClick);
    connect(ButAnuluj, &QPushButton::clicked, this, &TFoParam::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButZapisz);
    buttons->addWidget(ButAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupProgram);
    layout->addWidget(GroupTax);
    layout->addLayout(buttons);

    fillFromProgram();
}

void TFoParam::fillFromProgram()
{
    const ProgramParameters& p = program_.parameters();
    ParamHas->clear();
    // The stored password is never put into the field; the placeholder only says that one exists.
    ParamHas->setPlaceholderText(p.passwordIsSet() ? QStringLiteral("ustawione; spacja usuwa") : QString());
    // An empty year is stored as four spaces, and the trim here shows it as an empty field.
    ParamRok->setText(p.ParamRok.trimmed());
    ParamWoj->setEditText(p.ParamWoj);
    ParamKwo->setText(amountWithSeparators(p.ParamKwo));
    ParamVAT->setText(amountWithSeparators(p.ParamVAT)); // an amount of złoty, grouped as ParamKwo
    ParamVAT1->setText(shortestDecimalText(p.ParamVAT1));
    ParamVAT2->setText(shortestDecimalText(p.ParamVAT2));
}

bool TFoParam::gather(ProgramParameters& p, bool reportProblems)
{
    bool ok = true;
    // Only the first problem is reported and focused; later ones only make the result false, so
    // each attempt shows one message at most.
    auto refuse = [&](QWidget* field, const QString& text) {
        if (ok && reportProblems) {
            messages().warning(this, Caption, text);
            field->setFocus();
        }
        ok = false;
    };
    // An empty field leaves the password in the copy as it was.
    if (!ParamHas->text().isEmpty())
        p.setPassword(ParamHas->text()); // only spaces: no password
    const QString year = ParamRok->text().trimmed();
    // An empty year is stored as four spaces, the form that fillFromProgram trims back to empty.
    if (year.isEmpty())
        p.ParamRok = QStringLiteral("    ");
    else if (ParamRok->hasAcceptableInput() && year.size() == 4)
        p.ParamRok = year;
    else
        refuse(ParamRok, QStringLiteral("Rok ewidencyjny musi mieć cztery cyfry albo pozostać pusty."));
    p.ParamWoj = ParamWoj->currentText().trimmed();
    const std::pair<QLineEdit*, Money*> numbers[] = {
        {ParamKwo, &p.ParamKwo}, {ParamVAT, &p.ParamVAT}, {ParamVAT1, &p.ParamVAT1}, {ParamVAT2, &p.ParamVAT2}};
    // Each field is read even after a failure, so a silent gather from reject still takes every
    // number that reads. A field that does not read leaves its value in the copy unchanged.
    for (const auto& [field, value] : numbers) {
        if (const std::optional<Money> read = readDecimalText(field->text(), true))
            *value = *read;
        else
            refuse(field, QStringLiteral("\"%1\" nie jest liczbą.").arg(field->text()));
    }
    return ok;
}

void TFoParam::ButZapiszClick()
{
    // Works on a copy, so a refused value changes nothing in the program.
    ProgramParameters p = program_.parameters();
    if (!gather(p, true))
        return;
    // The parameters become current before they are written, so after a failed write they stay in
    // effect for this run while the dialog stays open.
    program_.setParameters(p);
    const QString error = program_.saveParameters();
    if (!error.isEmpty()) {
        messages().error(this, Caption, error);
        return;
    }
    // Refilling empties the password field again, and its placeholder then shows the new password
    // state.
    fillFromProgram();
    accept();
}

void TFoParam::reject()
{
    // What was typed stays in effect for this run; what does not read keeps its former value.
    ProgramParameters p = program_.parameters();
    // With reportProblems false there is no message and no focus change, and the result is
    // ignored.
    gather(p, false);
    program_.setParameters(p);
    fillFromProgram();
    QDialog::reject();
}

} // namespace shell::ui
