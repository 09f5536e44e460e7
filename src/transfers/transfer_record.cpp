/*
 * Builds the printed texts of a TPrzelew: the payee from a tax office, the payer from the company
 * or an owner, amounts as text with their words, and a whole record from a stored list transfer.
 * Payer accounts go through joinedAccount, which drops blank check digits. transferFromListRecord
 * instead always writes both dashes. Both amount texts come from shell::groupedAmount; the plain
 * form removes its blanks.
 */
#include "transfers/transfer_record.h"

#include "shell/amount_format.h"
#include "shell/amount_in_words.h"

namespace transfers {

namespace {

QString trimmedText(const store::Record& record, const char* field)
{
    return record.text(QString::fromLatin1(field)).trimmed();
}

} // namespace

QString joinedAccount(const QString& check, const QString& bank, const QString& account)
{
    // Check digits are trimmed only for the blank test; non-blank check digits, the bank number
    // and the account are joined as given.
    const QString lead = check.trimmed().isEmpty() ? QString() : check + QLatin1Char('-');
    return lead + bank + QLatin1Char('-') + account;
}

QString taxOfficeText(const store::Record& office)
{
    return trimmedText(office, "URZAD") + QStringLiteral(", ") + trimmedText(office, "ULICA") + QLatin1Char(' ')
           + trimmedText(office, "NR_DOMU") + QStringLiteral(", ") + trimmedText(office, "KOD_POCZT")
           + QLatin1Char(' ') + trimmedText(office, "MIEJSC_US");
}

void fillPayeeFromTaxOffice(TPrzelew& transfer, const store::Record& office, TaxAccount account)
{
    transfer.Payee = QStringLiteral("Urząd Skarbowy ") + taxOfficeText(office);
    // Only the first 8 characters of the office's bank number are kept.
    transfer.PayeeBank = office.text(QStringLiteral("NrBank")).left(8);
    if (account == TaxAccount::IncomeTax) {
        transfer.PayeeCheck = office.text(QStringLiteral("BankLK"));
        transfer.PayeeAccount = trimmedText(office, "KONTODOCH");
    } else {
        // The VAT account's check digits are characters 29-30 of the office's bank field.
        transfer.PayeeCheck = office.text(QStringLiteral("BANK")).mid(28, 2);
        transfer.PayeeAccount = trimmedText(office, "KONTOVAT");
    }
}

void fillPayerFromCompany(TPrzelew& transfer, const store::Record& company)
{
    const auto t = [&](const char* field) { return company.text(QString::fromLatin1(field)); };
    // Only the company name is trimmed; street, house, flat, code and place keep any padding they
    // are stored with.
    transfer.Payer = t("Nazwa").trimmed() + QStringLiteral(", ") + t("Ulica") + QLatin1Char(' ') + t("Dom")
                     + QLatin1Char('/') + t("Lokal") + QStringLiteral(", ") + t("Kod") + QLatin1Char(' ')
                     + t("Miejsce");
    transfer.PayerAccount = joinedAccount(t("LK"), t("NrBank"), t("NrKonta"));
}

void fillPayerFromOwner(TPrzelew& transfer, const store::Record& owner)
{
    const auto t = [&](const char* field) { return trimmedText(owner, field); };
    // Every part of an owner's name and address is trimmed, unlike the company's.
    transfer.Payer = t("Nazwisko") + QLatin1Char(' ') + t("Imie1") + QStringLiteral(", ") + t("ULICA")
                     + QLatin1Char(' ') + t("NR_DOMU") + QLatin1Char('/') + t("NR_MIESZK") + QStringLiteral(", ")
                     + t("KOD_POCZT") + QLatin1Char(' ') + t("MIEJSC_ZAM");
    transfer.PayerAccount = joinedAccount(owner.text(QStringLiteral("BankLK")), owner.text(QStringLiteral("BankNr")),
                                          owner.text(QStringLiteral("BankNrKonta")));
}

QString groupedTransferAmount(Money amount)
{
    return shell::groupedAmount(amount) + QStringLiteral(" zł");
}

QString plainTransferAmount(Money amount)
{
    // Removes the grouping blanks, so "1 234 567.00" becomes "1234567.00 zł".
    return shell::groupedAmount(amount).remove(QLatin1Char(' ')) + QStringLiteral(" zł");
}

void setTaxAmount(TPrzelew& transfer, Money amount, bool groszeInWords)
{
    transfer.AmountText = groupedTransferAmount(amount);
    transfer.AmountWords = shell::AmountInWords(groszeInWords, amount);
}

TPrzelew transferFromListRecord(const store::Record& stored)
{
    const auto t = [&](const char* field) { return stored.text(QString::fromLatin1(field)); };
    TPrzelew transfer;
    // Parts are joined with single blanks and not trimmed. Kind is not set and stays
    // CashPaymentKind.
    transfer.Payee = t("NAZWA_WIE") + QLatin1Char(' ') + t("ULICA_WIE") + QLatin1Char(' ') + t("MIEJSC_WIE");
    transfer.PayeeCheck = t("NRLK_WIE");
    transfer.PayeeBank = t("NRBANK_WIE");
    transfer.PayeeAccount = t("KONTO_WIE");
    const Money amount = stored.money(QStringLiteral("KWOTA"));
    transfer.AmountText = plainTransferAmount(amount);
    // false gives the words ending "groszy jak wyżej".
    transfer.AmountWords = shell::AmountInWords(false, amount);
    transfer.Payer = t("NAZWA_PLA") + QLatin1Char(' ') + t("ULICA_PLA") + QLatin1Char(' ') + t("MIEJSC_PLA");
    // The list shows the payer account with every dash, as its calculated field has it.
    transfer.PayerAccount = t("NRLK_PLA") + QLatin1Char('-') + t("NRBANK_PLA") + QLatin1Char('-') + t("KONTO_PLA");
    transfer.Title = t("TRESC");
    return transfer;
}

} // namespace transfers
