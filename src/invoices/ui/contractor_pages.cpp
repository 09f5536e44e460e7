/*
 * Builds a tab widget that shows one contractor as read-only labels and two disabled check boxes,
 * or shows the own firm's data when there is no contractor. Every tab holds a QStackedWidget. Page
 * 0 shows the contractor's fields; page 1 shows the own data on the address tab and a notice on
 * the others. showContractor switches all stacks together and fills the labels, while clearAll
 * returns them to page 0 and empties them. Labels and boxes are kept in maps by field key, and
 * their object names are built from this widget's name and the key.
 */
#include "invoices/ui/contractor_pages.h"

#include "ledger/ui/ledger_grid_model.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace invoices::ui {

namespace {

// The own-data labels carry an "own:" prefix so showContractor can tell them from contractor field
// keys. Their order matches the order of the values it fills them with.
const QStringList OwnKeys = {QStringLiteral("own:Symbol"), QStringLiteral("own:NIP"), QStringLiteral("own:Nazwa"),
                             QStringLiteral("own:Nazwa2"), QStringLiteral("own:Adres")};

} // namespace

QLabel* ContractorPages::addLabel(QWidget* parent, const QString& key)
{
    auto* label = new QLabel(parent);
    // The constructor calls setObjectName(name) before building any page, so the name prefix is
    // already set when each label is made.
    label->setObjectName(objectName() + QLatin1Char(':') + key);
    label->setFrameShape(QFrame::StyledPanel);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setMinimumWidth(fontMetrics().averageCharWidth() * 12);
    // A key added twice leaves only the latest label in the map.
    labels_[key] = label;
    return label;
}

// A page of captions, each followed by the labels of its fields on the same row.
QWidget* ContractorPages::fieldsPage(const std::vector<std::pair<QString, QStringList>>& rows, const QString& suffix)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const auto& [caption, keys] : rows) {
        grid->addWidget(new QLabel(caption, page), row, 0);
        auto* line = new QHBoxLayout;
        for (const QString& key : keys) {
            QLabel* label = addLabel(page, key);
            // These three fields get a fixed ten-character width and no stretch, while the rest
            // share the row.
            const bool narrow = key == QLatin1String("Kod_poczt") || key == QLatin1String("Nr_domu") ||
                                key == QLatin1String("DNIPLAT");
            if (narrow)
                label->setFixedWidth(fontMetrics().averageCharWidth() * 10);
            line->addWidget(label, narrow ? 0 : 1);
        }
        // The suffix follows only the last row, for example "dni" after the payment-days label on
        // the bank page.
        if (row + 1 == static_cast<int>(rows.size()) && !suffix.isEmpty())
        {
            line->addWidget(new QLabel(suffix, page));
            line->addStretch(1);
        }
        auto* holder = new QWidget(page);
        holder->setLayout(line);
        line->setContentsMargins(0, 0, 0, 0);
        // Every row holder has the same fixed width, so the rows of a page line up.
        holder->setFixedWidth(fontMetrics().averageCharWidth() * 66);
        grid->addWidget(holder, row, 1, Qt::AlignLeft);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // The empty row after the last one takes the stretch, which keeps the rows at the top.
    grid->setRowStretch(row, 1);
    return page;
}

ContractorPages::ContractorPages(const QString& name, const QString& missingNotice, QWidget* parent)
    : QTabWidget(parent), missingNotice_(missingNotice)
{
    setObjectName(name);

    address_ = new QStackedWidget(this);
    address_->addWidget(fieldsPage({{QStringLiteral("Symbol"), {QStringLiteral("SODB")}},
                                    {QStringLiteral("NIP"), {QStringLiteral("RODB")}},
                                    {QStringLiteral("Nazwa"), {QStringLiteral("NAZOD")}},
                                    {QStringLiteral("Nazwa2"), {QStringLiteral("KOMORKA")}},
                                    {QStringLiteral("Miejscowość"), {QStringLiteral("Kod_poczt"), QStringLiteral("Miejsce")}},
                                    {QStringLiteral("Ulica"), {QStringLiteral("Ulica"), QStringLiteral("Nr_domu")}}}));
    address_->addWidget(fieldsPage({{QStringLiteral("Symbol"), {OwnKeys[0]}},
                                    {QStringLiteral("NIP"), {OwnKeys[1]}},
                                    {QStringLiteral("Nazwa"), {OwnKeys[2]}},
                                    {QStringLiteral("Nazwa2"), {OwnKeys[3]}},
                                    {QStringLiteral("Adres"), {OwnKeys[4]}}}));
    addTab(address_, QStringLiteral("Dane adresowe"));

    QWidget* contacts = fieldsPage({{QStringLiteral("Osoba"), {QStringLiteral("NAZWISKO")}},
                                    {QStringLiteral("Tel1"), {QStringLiteral("TEL1")}},
                                    {QStringLiteral("Tel2"), {QStringLiteral("Tel2")}},
                                    {QStringLiteral("Fax"), {QStringLiteral("FAX")}},
                                    {QStringLiteral("E-mail"), {QStringLiteral("Email")}}});
    QWidget* bank = fieldsPage({{QStringLiteral("Bank"), {QStringLiteral("BANk")}},
                                {QStringLiteral("Konto"), {QStringLiteral("KONTo")}},
                                {QStringLiteral("Płatność"), {QStringLiteral("ZAPLAT")}},
                                {QStringLiteral("w terminie"), {QStringLiteral("DNIPLAT")}}},
                               QStringLiteral("dni"));
    QWidget* other = fieldsPage({{QStringLiteral("Kto odbiera"), {QStringLiteral("ODBIera")}},
                                 {QStringLiteral("Umowa"), {QStringLiteral("UMOWA")}},
                                 {QStringLiteral("Płatnik"), {QStringLiteral("SPLA")}}});
    // fieldsPage gives each page a QGridLayout, so the cast holds.
    auto* otherGrid = static_cast<QGridLayout*>(other->layout());
    auto* flags = new QHBoxLayout;
    for (const auto& [field, caption] : {std::pair{QStringLiteral("Firma"), QStringLiteral("Firma")},
                                         std::pair{QStringLiteral("EXPORT"), QStringLiteral("Eksport")}}) {
        auto* box = new QCheckBox(caption, other);
        box->setObjectName(objectName() + QLatin1Char(':') + field);
        // The boxes only display the record's flags and are never edited here.
        box->setEnabled(false);
        flags_[field] = box;
        flags->addWidget(box);
    }
    flags->addStretch(1);
    // The other page uses rows 0 to 2, so the flags go in row 3. The stretch that fieldsPage put
    // on row 3 moves to row 4.
    otherGrid->addLayout(flags, 3, 1);
    otherGrid->setRowStretch(3, 0);
    otherGrid->setRowStretch(4, 1);
    auto* remarks = new QWidget;
    auto* remarksLayout = new QVBoxLayout(remarks);
    QLabel* uwagi = addLabel(remarks, QStringLiteral("Uwagi"));
    uwagi->setWordWrap(true);
    uwagi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    remarksLayout->addWidget(uwagi, 1);

    const std::pair<QWidget*, QString> pages[] = {{contacts, QStringLiteral("Dostępne kontakty")},
                                                  {bank, QStringLiteral("Bank i warunki płatności")},
                                                  {other, QStringLiteral("Inne informacje")},
                                                  {remarks, QStringLiteral("Uwagi")}};
    for (const auto& [content, caption] : pages) {
        auto* stack = new QStackedWidget(this);
        stack->addWidget(content);
        auto* notice = new QLabel(stack);
        // Notices are numbered from 1, in tab order after the address tab, to match notice(page).
        notice->setObjectName(objectName() + QStringLiteral(":notice") + QString::number(others_.size() + 1));
        notice->setAlignment(Qt::AlignCenter);
        stack->addWidget(notice);
        others_.push_back(stack);
        notices_.push_back(notice);
        addTab(stack, caption);
    }
}

void ContractorPages::showContractor(const std::optional<store::Record>& contractor, const OwnData& own)
{
    // On every stack, index 0 is the contractor page and index 1 is the own-data or notice page.
    const int shown = contractor ? 0 : 1;
    address_->setCurrentIndex(shown);
    for (QStackedWidget* stack : others_)
        stack->setCurrentIndex(shown);
    for (QLabel* notice : notices_)
        notice->setText(contractor ? QString() : missingNotice_);
    for (const auto& [key, label] : labels_) {
        // Own-data labels are skipped here and filled after the loop.
        if (key.startsWith(QLatin1String("own:")))
            continue;
        label->setText(contractor ? ledger::ui::recordFieldText(*contractor, key) : QString());
    }
    for (const auto& [field, box] : flags_)
        box->setChecked(contractor && contractor->boolean(field));
    const QString ownValues[] = {own.symbol, own.nip, own.name, own.name2, own.address};
    for (int i = 0; i < OwnKeys.size(); ++i)
        labels_[OwnKeys[i]]->setText(contractor ? QString() : ownValues[i]);
}

void ContractorPages::clearAll()
{
    address_->setCurrentIndex(0);
    for (QStackedWidget* stack : others_)
        stack->setCurrentIndex(0);
    // All labels are cleared, own-data ones included. Notices keep their text, but they are hidden
    // because every stack is back on page 0.
    for (const auto& [key, label] : labels_)
        label->clear();
    for (const auto& [field, box] : flags_)
        box->setChecked(false);
}

bool ContractorPages::showsCatalogue() const
{
    // True while the address tab shows the contractor page rather than the own data.
    return address_->currentIndex() == 0;
}

QLabel* ContractorPages::field(const QString& key) const
{
    const auto it = labels_.find(key);
    // An unknown key gives nullptr.
    return it == labels_.end() ? nullptr : it->second;
}

QCheckBox* ContractorPages::flag(const QString& field) const
{
    const auto it = flags_.find(field);
    return it == flags_.end() ? nullptr : it->second;
}

QLabel* ContractorPages::notice(int page) const
{
    // Pages are 1-based, so notice(1) is the contacts tab's notice. Anything outside 1 to 4 gives
    // nullptr.
    return page >= 1 && page <= static_cast<int>(notices_.size()) ? notices_[static_cast<size_t>(page - 1)] : nullptr;
}

} // namespace invoices::ui
