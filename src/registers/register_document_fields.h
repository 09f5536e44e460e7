#pragma once
// The fields a sales and a purchase document hold alike, read from and written to a stored
// document in one place: the register symbol, the document number, the contractor with its
// "Firma" and "Eksport" flags, "Korekta", the event, the VAT rows, the remarks and the payment.
// Each register reads and writes its own dates, columns and flags besides.

#include "registers/register_amounts.h"
#include "registers/register_document.h"
#include "shell/input_rules.h"
#include "store/record.h"

#include <QDate>
#include <QString>

namespace registers {

// The days to pay from a document date to the due date; 0 when either is empty.
inline int paymentDaysBetween(const QDate& from, const QDate& due)
{
    return from.isValid() && due.isValid() ? static_cast<int>(from.daysTo(due)) : 0;
}

// The shared fields of `document` into `input`; the day is that of `placedField` (1 without it).
template <class Input>
void readSharedDocumentFields(const store::Record& document, const QString& placedField, Input& input)
{
    const QDate placed = document.date(placedField);
    input.day = placed.isValid() ? placed.day() : 1;
    input.SYMB_REJ = document.text(QStringLiteral("SYMB_REJ"));
    input.NUMER_DOK = document.text(QStringLiteral("NUMER_DOK"));
    input.RODB = document.text(QStringLiteral("RODB"));
    input.SODB = document.text(QStringLiteral("SODB"));
    input.NAZWA = document.text(QStringLiteral("NAZWA"));
    input.ADRES = document.text(QStringLiteral("ADRES"));
    input.Firma = document.boolean(QStringLiteral("Firma"));
    input.EXPORT = document.boolean(QStringLiteral("EXPORT"));
    input.KOREKTA = document.boolean(QStringLiteral("KOREKTA"));
    input.KONTO = document.text(QStringLiteral("KONTO"));
    input.TRESC = document.text(QStringLiteral("TRESC"));
    input.amounts = vatAmountsOf(document);
    input.UWAGI = document.text(QStringLiteral("UWAGI"));
    input.ZAPLAT_SPO = document.text(QStringLiteral("ZAPLAT_SPO"));
    input.ZAPLAT_WAR = document.money(QStringLiteral("ZAPLAT_WAR"));
    input.ZAPLAT_TER = document.date(QStringLiteral("ZAPLAT_TER"));
}

// Refuses (store::StoreError naming the field) a shared amount beyond what may be typed.
template <class Input>
void checkSharedAmountLimits(const Input& input)
{
    checkVatAmountLimits(input.amounts);
    input.ZAPLAT_WAR.checkInputLimit(QStringLiteral("ZAPLAT_WAR"));
}

// Refuses (shell::InputRefusal naming the field) a shared text longer than the editor's box takes:
// register symbol 4, document number 20, NIP 25, symbol 10, name 60, event code 10, description
// 40, remarks 40, payment method 10 (codes counted without blanks around them). The address takes
// what the contractor catalogue composes and is cut to its field when stored.
template <class Input>
void checkSharedDocumentTexts(const Input& input)
{
    const struct {
        QString text;
        int length;
        const char* field;
    } boxes[] = {
        {shell::trimmedCode(input.SYMB_REJ), 4, "SYMB_REJ"}, {input.NUMER_DOK, 20, "NUMER_DOK"},
        {shell::trimmedCode(input.RODB), 25, "RODB"},        {shell::trimmedCode(input.SODB), 10, "SODB"},
        {input.NAZWA, 60, "NAZWA"},                          {shell::trimmedCode(input.KONTO), 10, "KONTO"},
        {input.TRESC, 40, "TRESC"},                          {input.UWAGI, 40, "UWAGI"},
        {input.ZAPLAT_SPO, 10, "ZAPLAT_SPO"},
    };
    for (const auto& box : boxes)
        shell::checkTypedLength(box.text, box.length, QString::fromLatin1(box.field));
}

// The shared fields of `input` into `document`, `placedField` := `placed`; codes, numbers and the
// register symbol in capitals, the codes, NIP, symbol and register symbol without blanks around them.
template <class Input>
void writeSharedDocumentFields(const Input& input, const QString& placedField, const QDate& placed,
                               store::Record& document)
{
    document.setDate(placedField, placed);
    document.setText(QStringLiteral("SYMB_REJ"), shell::capitalCode(input.SYMB_REJ));
    document.setText(QStringLiteral("NUMER_DOK"), input.NUMER_DOK.toUpper());
    document.setText(QStringLiteral("RODB"), shell::capitalCode(input.RODB));
    document.setText(QStringLiteral("SODB"), shell::capitalCode(input.SODB));
    document.setText(QStringLiteral("NAZWA"), input.NAZWA);
    document.setText(QStringLiteral("ADRES"), input.ADRES);
    document.setBoolean(QStringLiteral("Firma"), input.Firma);
    document.setBoolean(QStringLiteral("EXPORT"), input.EXPORT);
    document.setText(QStringLiteral("KONTO"), shell::capitalCode(input.KONTO));
    document.setText(QStringLiteral("TRESC"), input.TRESC);
    writeVatAmounts(input.amounts, document);
    document.setBoolean(QStringLiteral("KOREKTA"), input.KOREKTA);
    document.setText(QStringLiteral("UWAGI"), input.UWAGI);
    document.setMoney(QStringLiteral("ZAPLAT_WAR"), registerAmount(input.ZAPLAT_WAR));
    document.setText(QStringLiteral("ZAPLAT_SPO"), input.ZAPLAT_SPO);
    document.setDate(QStringLiteral("ZAPLAT_TER"), input.ZAPLAT_TER);
}

} // namespace registers
