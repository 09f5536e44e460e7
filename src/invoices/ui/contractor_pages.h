#pragma once
// The pages the invoice list shows about an invoice's payer or buyer: "Dane adresowe", "Dostępne
// kontakty", "Bank i warunki płatności", "Inne informacje" and "Uwagi", filled from the contractor
// catalogue. When the invoice names no contractor the catalogue has, "Dane adresowe" shows the
// invoice's own copy of the data and the other pages show a notice (empty for the buyer).

#include "store/record.h"

#include <QTabWidget>

#include <map>
#include <optional>

class QCheckBox;
class QLabel;
class QStackedWidget;

namespace invoices::ui {

class ContractorPages : public QTabWidget {
    Q_OBJECT
public:
    // The invoice's own data as the invoice keeps it.
    struct OwnData {
        QString symbol;
        QString nip;
        QString name;
        QString name2;
        QString address;
    };

    ContractorPages(const QString& name, const QString& missingNotice, QWidget* parent);

    // The catalogue's contractor, or nothing: then the invoice's own data and the notice.
    void showContractor(const std::optional<store::Record>& contractor, const OwnData& own);
    void clearAll();

    // Whether the pages show the catalogue's record.
    bool showsCatalogue() const;
    // The label of a catalogue field ("NAZOD", "TEL1", …) or of the invoice's own data ("own:Symbol",
    // "own:NIP", "own:Nazwa", "own:Nazwa2", "own:Adres"); nullptr for another key.
    QLabel* field(const QString& key) const;
    QCheckBox* flag(const QString& field) const; // "Firma", "EXPORT"
    // The notice label of a page after the first (1 … 4).
    QLabel* notice(int page) const;

private:
    QWidget* fieldsPage(const std::vector<std::pair<QString, QStringList>>& rows, const QString& suffix = {});
    QLabel* addLabel(QWidget* parent, const QString& key);

    QString missingNotice_;
    QStackedWidget* address_ = nullptr;
    std::vector<QStackedWidget*> others_;
    std::vector<QLabel*> notices_;
    std::map<QString, QLabel*> labels_;
    std::map<QString, QCheckBox*> flags_;
};

} // namespace invoices::ui
