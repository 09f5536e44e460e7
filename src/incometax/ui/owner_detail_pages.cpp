/*
 * Builds the owners browser's four read-only pages of the current owner and fills them on demand.
 * The constructor creates one framed, selectable label per field and records each in `labels_`
 * under its object name, which is the field's name. `show()` then walks that map and chooses how
 * to format each label by its name. Labels starting with "Urzad" are read from the tax office
 * found by the owner's `SKARB` postal code. Labels starting with "UDZIAL" become shares with two
 * decimals. `DATA_UR` becomes a date and `Kwota_Wolna` an amount; every other label shows the
 * owner's text as it is.
 */
#include "incometax/ui/owner_detail_pages.h"

#include "catalogues/tax_offices.h"
#include "incometax/owners.h"
#include "shell/amount_format.h"
#include "shell/program.h"
#include "shell/typed_date.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QTabWidget>

namespace incometax::ui {

namespace {

// One shown field. Its `name` is also the label's object name and its key in `labels_`.
struct Shown {
    const char* name; // the owner's field, or "Urzad" + the office's field
    const char* caption;
};

// In the order the pages show them, filling each page's columns from the top.
constexpr Shown IdentityFields[] = {
    {"Nazwisko", "Nazwisko"},       {"Imie1", "Imię 1"},          {"Imie2", "Imię 2"},
    {"PESEL", "PESEL"},             {"NIP", "NIP"},               {"Dokument", "Dokument"},
    {"NUMER_DOK", "Numer dokumentu"}, {"DATA_UR", "Data urodzenia"}, {"MIEJSC_UR", "Miejsce urodzenia"},
    {"PLEC", "Płeć"},               {"NAZWA_RODU", "Nazwisko rodowe"}, {"IMIE_O", "Imię ojca"},
    {"IMIE_M", "Imię matki"},       {"OBYWATEL", "Obywatelstwo"},
};
constexpr Shown AddressFields[] = {
    {"MIEJSC_ZAM", "Miejscowość"}, {"KOD_POCZT", "Kod pocztowy"}, {"POCZTA", "Poczta"}, {"ULICA", "Ulica"},
    {"NR_DOMU", "Nr domu"},        {"NR_MIESZK", "Nr lokalu"},    {"GMINA", "Gmina"},   {"POWIAT", "Powiat"},
    {"WOJEWOD", "Województwo"},    {"TELEFON", "Telefon"},        {"Email", "E-mail"},
};
constexpr Shown OfficeFields[] = {
    {"UrzadURZAD", "Urząd skarbowy"}, {"UrzadULICA", "Ulica"}, {"UrzadMIEJSC_US", "Miejscowość"},
    {"SKARB", "Kod pocztowy urzędu"}, {"Kwota_Wolna", "Podatek od kwoty wolnej od podatku"},
};
const QString OfficePrefix = QStringLiteral("Urzad");
// Example: the identity field at index 7 ("Data urodzenia") goes to row 7 % 5 = 2 and caption
// column (7 / 5) * 2 = 2, with its value in column 3. Index 13 lands in row 3, columns 4 and 5.
constexpr int Rows = 5; // rows of a page before its fields go on in the next column

QLabel* valueLabel(QWidget* page, const QString& name, int minimumWidth)
{
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setMinimumWidth(minimumWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Hands the new page's grid back through `grid`. The `addColumns` lambda holds `grid` by
// reference, so each `newPage` call redirects the next `addColumns` to that page.
QWidget* newPage(QTabWidget* pages, const QString& caption, QGridLayout*& grid)
{
    auto* page = new QWidget(pages);
    grid = new QGridLayout(page);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    grid->setHorizontalSpacing(8);
    pages->addTab(page, caption);
    return page;
}

} // namespace

OwnerDetailPages::OwnerDetailPages(shell::Program& program, QTabWidget* pages) : program_(program)
{
    QGridLayout* grid = nullptr;
    // Lays the fields out top to bottom in blocks of `Rows`, each block taking a caption column
    // and a value column.
    const auto addColumns = [&](QWidget* page, const auto& fields, int width) {
        int at = 0;
        for (const Shown& f : fields) {
            const int row = at % Rows, column = (at / Rows) * 2;
            grid->addWidget(new QLabel(QString::fromUtf8(f.caption), page), row, column, Qt::AlignRight);
            QLabel* value = valueLabel(page, QString::fromLatin1(f.name), width);
            grid->addWidget(value, row, column + 1);
            // A later field with the same name would replace the earlier label in the map, though
            // both stay on the page.
            labels_[value->objectName()] = value;
            ++at;
        }
    };

    addColumns(newPage(pages, QStringLiteral("Dane identyfikacyjne"), grid), IdentityFields, 150);
    addColumns(newPage(pages, QStringLiteral("Dane adresowe"), grid), AddressFields, 150);

    QWidget* page = newPage(pages, QStringLiteral("Udziały w firmie"), grid);
    const QStringList& months = program_.lists().MonthNameList;
    for (int m = 1; m <= 12; ++m) {
        // The twelve shares take 4 rows by 3 column pairs; for example month 5 sits in row 0,
        // caption column 2.
        const int row = (m - 1) % 4, column = ((m - 1) / 4) * 2;
        grid->addWidget(new QLabel(months.value(m - 1), page), row, column, Qt::AlignRight);
        QLabel* value = valueLabel(page, ownerShareField(m), 70);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, column + 1);
        labels_[value->objectName()] = value;
    }

    page = newPage(pages, QStringLiteral("Inne informacje"), grid);
    addColumns(page, OfficeFields, 260);
    // `Kwota_Wolna` is the fifth office field, so it fills row 4 of columns 0–1. Being an amount,
    // it is right-aligned.
    labels_[QStringLiteral("Kwota_Wolna")]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The personal account: check digits - bank number - account number.
    grid->addWidget(new QLabel(QStringLiteral("Konto osobiste"), page), 0, 2, Qt::AlignRight);
    // The office fields fill exactly `Rows` rows of columns 0–1, which leaves columns 2–3 of row 0
    // free for the account.
    auto* account = new QHBoxLayout;
    for (const auto& [field, width] : {std::pair{"BankLK", 30}, {"BankNr", 80}, {"BankNrKonta", 240}}) {
        // The "-" separators go only between the three parts, never before the first.
        if (account->count() > 0)
            account->addWidget(new QLabel(QStringLiteral("-"), page));
        QLabel* value = valueLabel(page, QString::fromLatin1(field), width);
        account->addWidget(value);
        labels_[value->objectName()] = value;
    }
    account->addStretch();
    grid->addLayout(account, 0, 3);
}

void OwnerDetailPages::show(const std::optional<store::Record>& owner)
{
    // With no owner, every label is emptied, including the office labels.
    if (!owner) {
        for (const auto& [name, label] : labels_)
            label->clear();
        return;
    }
    // An empty code skips the lookup. Both an empty code and an unknown code leave the "Urzad"
    // labels empty.
    const QString code = owner->text(QStringLiteral("SKARB")).trimmed();
    const std::optional<store::Record> office =
        code.isEmpty() ? std::nullopt : catalogues::TaxOffices(program_).findByPostalCode(code);
    for (const auto& [name, label] : labels_) {
        QString text;
        // `mid` drops the five-letter prefix; for example "UrzadMIEJSC_US" shows the office's
        // `MIEJSC_US`. `SKARB` has no prefix, so it is read from the owner.
        if (name.startsWith(OfficePrefix))
            text = office ? office->text(name.mid(OfficePrefix.size())) : QString();
        else if (name.startsWith(QLatin1String("UDZIAL")))
            text = QLocale(QLocale::Polish).toString(owner->real(name), 'f', 2); // "##0.00"
        else if (name == QLatin1String("DATA_UR"))
            text = owner->date(name).isValid() ? shell::DateText(owner->date(name)) : QString();
        else if (name == QLatin1String("Kwota_Wolna"))
            text = shell::groupedAmount(owner->money(name));
        else
            text = owner->text(name);
        label->setText(text);
    }
}

QLabel* OwnerDetailPages::label(const QString& name) const
{
    const auto at = labels_.find(name);
    // A name that no label carries gives nullptr, so callers must check the result.
    return at == labels_.end() ? nullptr : at->second;
}

} // namespace incometax::ui
