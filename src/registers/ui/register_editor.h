#pragma once
// What the sales and purchase document editors (`TRejsEdit`, `TRejzEdit`) share: the day of the
// register month, the register symbol, the document number and date, the contractor with its
// "Firma" and "Eksport" flags, the business event, the seven VAT rows with their gross amounts and
// the three totals, the column list, the part not booked, and the payment with its copy button.
// The editor proposes each row's VAT from its net and recomputes on every change; the split over
// the ledger columns is the register's own. The browser sets the mode and month, fills the
// editor, runs it with exec() and on Accepted reads its input and writes the document itself.

#include "ledger/ui/entry_editor.h"
#include "registers/register_amounts.h"
#include "registers/register_browser.h"
#include "registers/register_catalogue.h"

#include <QLineEdit>
#include <QSpinBox>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QGridLayout;

namespace registers::ui {

// The register's rules of its column list: the list's number for an event's column, and the
// list's text as a number (a refusal when it is not one of the list's).
struct RegisterColumnRules {
    int (*forEvent)(int eventColumn);
    int (*fromText)(const QString& text);
};

class RegisterEditor : public ledger::ui::EntryEditor {
    Q_OBJECT
public:
    // The register catalogue in choosing mode, on the register's side unless replaced; nothing
    // when the user cancels.
    std::function<std::optional<RegisterSymbol>(const QString&)> chooseRegister;

    QLineEdit* ComboEdit4;     // "Symbol rejestru"
    QToolButton* ComboEdit4Button;
    QCheckBox* Firma;
    QCheckBox* Eksport;
    QCheckBox* Korekta;
    // The VAT rows 22%, 7%, 0%, ZW, A, B, ZC: net, VAT (nullptr for 0% and ZW), gross, and the
    // row's button, which moves the cursor to its net.
    QLineEdit *N22, *N07, *N00, *NZW, *N01, *N02, *NZC;
    QLineEdit *V22, *V07, *V01, *V02, *VZC;
    QLabel *B22t, *B07t, *B00t, *BZWt, *B01t, *B02t, *BZCt;
    std::array<QLineEdit*, VatRowCount> nets{};
    std::array<QLineEdit*, VatRowCount> vats{};
    std::array<QLabel*, VatRowCount> grosses{};
    std::array<QPushButton*, VatRowCount> rowButtons{};
    QLabel* SumaNett;
    QLabel* SumaVATt;
    QLabel* SumaBrutt;
    QLineEdit* KolNie;         // the part not booked; highlighted while not zero

    // The nets and VAT amounts as they stand.
    VatAmounts vatAmounts() const;
    // Whether the part not booked is highlighted.
    bool isKolNieHighlighted() const;

    // Event handlers of the register symbol, also run by leaving the field.
    void ComboEdit4Exit();
    void ComboEdit4ButtonClick();

protected:
    RegisterEditor(shell::Program& program, RegisterKind kind, RegisterColumnRules columnRules, QWidget* parent);

    // The layout of the heading fields, rows 0..6 (day, symbol, document, contractor, flags,
    // event); a register may add rows under them, in columns 0..4.
    QGridLayout* headLayout() const { return head_; }
    // The layout where the register puts its ledger columns, under the VAT rows.
    QGridLayout* columnsLayout() const { return columns_; }
    // The layout of the VAT rows: row r + 1 of it holds VAT row r in columns 0..3.
    QGridLayout* rowsLayout() const { return rows_; }

    // The register's own part of recomputing: the split and the paid amount. Returns whether
    // "Zapłacono" differs from what is proposed for it.
    virtual bool recomputeDocument(bool insertMode) = 0;
    // The label of the register symbol's description, nullptr when the register shows none.
    virtual QLabel* registerDescription() const { return nullptr; }

    // Filling (the day within the month first) and reading of the fields both inputs share.
    template <class Input> void fillCommon(const Input& in);
    template <class Input> void readCommon(Input& in) const;
    // After the register's split: the part not booked, and in insert mode the proposed "Zapłacono".
    template <class Input> void showSplitRest(const Input& in, bool insertMode);

    static Money amountOf(const QLineEdit* field);
    // Shows an amount in a field unless the field holds it already (so typing is not disturbed).
    static void setAmount(QLineEdit* field, Money value);
    static QLineEdit* amountField(QWidget* parent, const QString& name);
    void setKolNie(Money value);
    void setRegisterSymbolText(const QString& symbol);
    void setChecks(bool firma, bool eksport, bool korekta);
    void readChecks(bool& firma, bool& eksport, bool& korekta) const;
    void setPayment(const QString& method, Money paid, int days, const QDate& due);
    void readPayment(QString& method, Money& paid, int& days, QDate& due) const;
    int dayValue() const;
    // The column list's text as a number, 0 when it is none.
    int columnNumber() const;
    void setColumnText(int column);

    // Sets the Tab order: the heading, each VAT row's net and VAT followed by the row's `rowExtras`,
    // the column list, the register's `columnFields`, the part not booked and the payment.
    void orderTabs(const std::array<std::vector<QWidget*>, VatRowCount>& rowExtras,
                   const std::vector<QWidget*>& columnFields);

    bool recomputeAmounts(bool insertMode) override;
    void copyProposedPaid() override;
    void prepareShow() override;
    void contractorTaken(const catalogues::SelectedContractor& contractor) override;
    bool eventCodeRefused(const QString& code) override;
    std::optional<ledger::SelectedEvent> eventTakenAtOnce(const QString& code) override;
    void eventNotTakenAtOnce() override;
    void showEventColumn(int eventColumn) override;
    void checkColumnText() const override;
    void moveToColumn() override;
    void focusRefusedField(const QString& fieldName) override;
    bool confirmAccept() override;
    void otherFieldLeft(QObject* watched) override;

    RegisterKind kind_;
    RegisterColumnRules columnRules_;

private:
    void proposeVat(int row);
    void takeRegister(const RegisterSymbol& symbol);

    QGridLayout* head_;
    QGridLayout* rows_;
    QGridLayout* columns_;
};

template <class Input> void RegisterEditor::fillCommon(const Input& in)
{
    RxSpinEdit2->setRange(1, lastDay());
    RxSpinEdit2->setValue(in.day);
    setRegisterSymbolText(in.SYMB_REJ);
    Edit2->setText(in.NUMER_DOK);
    ComboEdit1->setText(in.RODB);
    ComboEdit2->setText(in.SODB);
    Edit4->setText(in.NAZWA);
    Edit1->setText(in.ADRES);
    setChecks(in.Firma, in.EXPORT, in.KOREKTA);
    ComboEdit3->setText(in.KONTO);
    Edit16->setText(in.TRESC);
    // The nets go in before the VAT amounts, so the stored VAT stands.
    for (int row = 0; row < VatRowCount; ++row)
        setAmount(nets[size_t(row)], in.amounts.net[size_t(row)]);
    for (int row = 0; row < VatRowCount; ++row)
        if (vats[size_t(row)])
            setAmount(vats[size_t(row)], in.amounts.vat[size_t(row)]);
    setColumnText(in.DoKol);
    setKolNie(in.KolNie);
    Edit5->setText(in.UWAGI);
    setPayment(in.ZAPLAT_SPO, in.ZAPLAT_WAR, in.paymentDays, in.ZAPLAT_TER);
}

template <class Input> void RegisterEditor::readCommon(Input& in) const
{
    in.day = dayValue();
    in.SYMB_REJ = ComboEdit4->text();
    in.NUMER_DOK = Edit2->text();
    in.RODB = ComboEdit1->text();
    in.SODB = ComboEdit2->text();
    in.NAZWA = Edit4->text();
    in.ADRES = Edit1->text();
    readChecks(in.Firma, in.EXPORT, in.KOREKTA);
    in.KONTO = ComboEdit3->text();
    in.TRESC = Edit16->text();
    in.amounts = vatAmounts();
    in.KolNie = amountOf(KolNie);
    in.UWAGI = Edit5->text();
    readPayment(in.ZAPLAT_SPO, in.ZAPLAT_WAR, in.paymentDays, in.ZAPLAT_TER);
}

template <class Input> void RegisterEditor::showSplitRest(const Input& in, bool insertMode)
{
    setKolNie(in.KolNie);
    if (insertMode)
        setAmount(RxCalcEdit1, in.ZAPLAT_WAR);
}

} // namespace registers::ui
