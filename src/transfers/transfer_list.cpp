/*
 * Keeps the company's transfer table: reading goes through cursors that carry
 * computeTransferFields, and writing goes through checkedTransferInput with one unit of work per
 * change. add, modify, remove and markPrinted each start a store::UnitOfWork, then append or find
 * the row, post the buffer and commit. add and modify then compute the calculated fields on the
 * stored record before returning it. A transfer is found by its moment of entry through
 * shell::openAtCreationMoment, and a null cursor means it is gone: remove answers false, while
 * modify and markPrinted throw store::StoreError. The field lists are built once in function-local
 * statics.
 */
#include "transfers/transfer_list.h"

#include "shell/creation_moment.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "store/cursor.h"
#include "store/schema.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace transfers {

namespace {

const QString AmountField = QStringLiteral("KWOTA");
const QString DateField = QStringLiteral("DATA");
const QString TitleField = QStringLiteral("TRESC");
const QString DocumentField = QStringLiteral("DOKUMENT");

// The widths of a side's six boxes, in the order of partyFields().
constexpr int PartyWidths[] = {80, 40, 28, 2, 8, 35};
constexpr int TitleWidth = 40;
// Check digits, bank number and account are typed in capitals.
constexpr int FirstCapitalField = 3;

// Appends the suffix to each stem, so "_WIE" gives "NAZWA_WIE" through "KONTO_WIE". This order is
// the one that PartyWidths and FirstCapitalField index into.
QStringList sideFields(const char* suffix)
{
    QStringList fields;
    for (const char* stem : {"NAZWA", "ULICA", "MIEJSC", "NRLK", "NRBANK", "KONTO"})
        fields << QString::fromLatin1(stem) + QString::fromLatin1(suffix);
    return fields;
}

// ByEntry passes an empty index name and ByExecution passes ixDataReal.
QString listIndex(TransferOrder order)
{
    return order == TransferOrder::ByEntry ? QString() : QStringLiteral("ixDataReal");
}

// computeTransferFields reads this mark back: "1" shows as "Przelew", and "2" or any other
// non-empty mark shows as "Wpłata".
QString documentMark(TransferDocument document)
{
    return document == TransferDocument::Order ? QStringLiteral("1") : QStringLiteral("2");
}

// Only the editor's fields are copied, so the target's Chronol and DOKUMENT keep their values.
// This is how modify leaves the moment of entry and the print mark alone.
void setEditorFields(store::Record& target, const store::Record& checked)
{
    for (const QString& field : transferEditorFields())
        target.setValue(field, checked.value(field));
}

} // namespace

const QStringList& partyFields(Party party)
{
    // Both lists are built on the first call, and the references returned stay valid for the rest
    // of the run.
    static const QStringList payee = sideFields("_WIE");
    static const QStringList payer = sideFields("_PLA");
    return party == Party::Payee ? payee : payer;
}

const QStringList& transferEditorFields()
{
    // Fifteen fields: the six of the payee, then the six of the payer, then amount, date and
    // title.
    static const QStringList fields = partyFields(Party::Payee) + partyFields(Party::Payer)
                                      + QStringList{AmountField, DateField, TitleField};
    return fields;
}

QString entryMomentText(const QDateTime& moment)
{
    return shell::DateText(moment.date()) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("HH:mm:ss"));
}

void computeTransferFields(store::Record& transfer)
{
    // Kon_WIE and Kon_PLA always place both dashes, even when the check digits are blank. An empty
    // NRLK with bank "1010" and account "123" gives "-1010-123", unlike joinedAccount.
    transfer.setCalculated(QStringLiteral("Wpis"), entryMomentText(transfer.dateTime(TransferKeyField)));
    const auto t = [&](const char* field) { return transfer.text(QString::fromLatin1(field)); };
    transfer.setCalculated(QStringLiteral("Kon_WIE"),
                           t("NRLK_WIE") + QLatin1Char('-') + t("NRBANK_WIE") + QLatin1Char('-') + t("KONTO_WIE"));
    transfer.setCalculated(QStringLiteral("Kon_PLA"),
                           t("NRLK_PLA") + QLatin1Char('-') + t("NRBANK_PLA") + QLatin1Char('-') + t("KONTO_PLA"));
    transfer.setCalculated(QStringLiteral("DataReal"), shell::DateText(transfer.date(DateField)));
    const QString mark = transfer.text(DocumentField);
    transfer.setCalculated(QStringLiteral("Dowod"), mark.isEmpty()                ? QStringLiteral("???")
                                                    : mark == QLatin1String("1") ? QStringLiteral("Przelew")
                                                                                 : QStringLiteral("Wpłata"));
}

QString noTransferMessage(const QDateTime& created)
{
    return QStringLiteral("W wykazie nie ma przelewu wprowadzonego %1.").arg(shell::creationMomentText(created));
}

store::Record checkedTransferInput(const store::Record& input)
{
    // Starts from an empty record of the transfer table, so only the fields set below leave this
    // function.
    store::Record checked(store::findTable(TransferTable));
    for (Party party : {Party::Payee, Party::Payer}) {
        const QStringList& fields = partyFields(party);
        // Index i picks both the field and its width. For i of 3 and above (check digits, bank
        // number, account) the text is stored in capitals.
        for (int i = 0; i < fields.size(); ++i) {
            const QString text = input.text(fields[i]);
            shell::checkTypedLength(text, PartyWidths[i], fields[i]);
            checked.setText(fields[i], i >= FirstCapitalField ? text.toUpper() : text);
        }
    }
    shell::checkTypedLength(input.text(TitleField), TitleWidth, TitleField);
    checked.setText(TitleField, input.text(TitleField));
    // The input limit is checked on the typed amount before rounding, and only the rounded amount
    // is stored.
    const Money amount = input.money(AmountField);
    amount.checkInputLimit(AmountField);
    checked.setMoney(AmountField, amount.roundedTo(100, Rounding::HalfAwayFromZero));
    const QDate day = input.date(DateField);
    // Only a valid date is range-checked; an empty or invalid date is stored as given, and
    // DataReal then shows it empty.
    if (day.isValid())
        if (const QString refusal = shell::DateRangeRefusal(day); !refusal.isEmpty())
            throw shell::InputRefusal(DateField, refusal);
    checked.setDate(DateField, day);
    return checked;
}

Transfers::Transfers(shell::Program& program) : program_(program) {}

std::unique_ptr<store::Cursor> Transfers::openList(TransferOrder order) const
{
    // The calculation callback is attached before the index is set, so every record read through
    // this cursor carries the calculated fields.
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, TransferTable);
    cursor->setCalcFields(computeTransferFields);
    cursor->setIndex(listIndex(order));
    return cursor;
}

void Transfers::forEach(TransferOrder order, const std::function<void(const store::Record&)>& visit) const
{
    // Visits from the cursor's position, which openList leaves on the first transfer, until eof.
    auto cursor = openList(order);
    for (; !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> Transfers::find(const QDateTime& created) const
{
    // This cursor has no calculation callback attached here, so the calculated fields are computed
    // on the copy instead.
    auto cursor = shell::openAtCreationMoment(program_, TransferTable, created, TransferKeyField);
    if (!cursor)
        return std::nullopt;
    store::Record found = cursor->record();
    computeTransferFields(found);
    return found;
}

std::optional<store::Record> Transfers::searchAfter(const store::Record& current, const QString& searchText,
                                                    TransferOrder order) const
{
    // A blank search text returns nothing before any cursor is opened.
    const QString wanted = searchText.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    auto cursor = openList(order);
    // The restriction covers both name fields; findAfter then moves past `current` in the chosen
    // order, and a false result gives nothing.
    cursor->restrictContaining({QStringLiteral("NAZWA_WIE"), QStringLiteral("NAZWA_PLA")}, wanted);
    if (!cursor->findAfter(current))
        return std::nullopt;
    return cursor->record();
}

std::unique_ptr<store::Cursor> Transfers::openPartyLookup(Party party) const
{
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, TransferTable);
    // Each lookup attaches only its own Lookup calculation, not computeTransferFields. The payee
    // text includes bank number, account and moment of entry but not the check digits; the payer
    // text has only name, street and town.
    if (party == Party::Payee) {
        cursor->setCalcFields([](store::Record& r) {
            const auto t = [&](const char* field) { return r.text(QString::fromLatin1(field)); };
            r.setCalculated(PartyLookupField, QStringList{t("NAZWA_WIE"), t("ULICA_WIE"), t("MIEJSC_WIE"),
                                                          t("NRBANK_WIE"), t("KONTO_WIE"),
                                                          entryMomentText(r.dateTime(TransferKeyField))}
                                                  .join(QLatin1Char(';')));
        });
        cursor->setIndex(QStringLiteral("ixWierzyciel"));
    } else {
        cursor->setCalcFields([](store::Record& r) {
            const auto t = [&](const char* field) { return r.text(QString::fromLatin1(field)); };
            r.setCalculated(PartyLookupField,
                            QStringList{t("NAZWA_PLA"), t("ULICA_PLA"), t("MIEJSC_PLA")}.join(QLatin1Char(';')));
        });
        cursor->setIndex(QStringLiteral("ixPlatnik"));
    }
    return cursor;
}

store::Record Transfers::add(const store::Record& input)
{
    // Input is checked before the table is opened, so a refused field writes nothing.
    const store::Record checked = checkedTransferInput(input);
    auto cursor = program_.tables().open(store::Alias::RORODIROFIRMA, TransferTable);
    store::UnitOfWork work(cursor->databasePtr());
    // The moment of entry is chosen after the unit of work starts and is written in the same post
    // as the typed fields.
    const QDateTime created = shell::freeCreationMoment(program_, TransferTable, TransferKeyField);
    cursor->append();
    setEditorFields(cursor->buffer(), checked);
    cursor->buffer().setValue(TransferKeyField, created);
    cursor->post();
    work.commit();
    store::Record stored = cursor->record();
    computeTransferFields(stored);
    return stored;
}

store::Record Transfers::modify(const QDateTime& created, const store::Record& input)
{
    const store::Record checked = checkedTransferInput(input);
    // The unit of work takes the database from the table registry and starts before the row is
    // looked up.
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = shell::openAtCreationMoment(program_, TransferTable, created, TransferKeyField);
    if (!cursor)
        throw store::StoreError(noTransferMessage(created));
    // Only the editor's fields are overwritten in the edit buffer.
    cursor->edit();
    setEditorFields(cursor->buffer(), checked);
    cursor->post();
    work.commit();
    store::Record stored = cursor->record();
    computeTransferFields(stored);
    return stored;
}

bool Transfers::remove(const QDateTime& created)
{
    // A transfer that is already gone is not an error here; the caller gets false.
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = shell::openAtCreationMoment(program_, TransferTable, created, TransferKeyField);
    if (!cursor)
        return false;
    cursor->remove();
    work.commit();
    return true;
}

TPrzelew Transfers::markPrinted(const QDateTime& created, TransferDocument document)
{
    store::UnitOfWork work(program_.tables().database(store::Alias::RORODIROFIRMA));
    auto cursor = shell::openAtCreationMoment(program_, TransferTable, created, TransferKeyField);
    if (!cursor)
        throw store::StoreError(noTransferMessage(created));
    cursor->edit();
    // Writes "1" or "2", which is then committed before the form texts are read from the same
    // cursor.
    cursor->buffer().setText(DocumentField, documentMark(document));
    cursor->post();
    work.commit();
    TPrzelew transfer = transferFromListRecord(cursor->record());
    // transferFromListRecord leaves Kind at its default of CashPaymentKind, so it is set here from
    // the chosen document.
    transfer.Kind = document == TransferDocument::Order ? TransferOrderKind : CashPaymentKind;
    return transfer;
}

} // namespace transfers
