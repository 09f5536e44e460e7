// The VAT registers `rejs` and `rejz`: the browsers' list by month, and their insert, modify and
// delete of a document, each through the same operation as the register windows.

#include "commands.h"
#include "company_unit.h"
#include "contractor_completion.h"
#include "errors.h"
#include "json_io.h"
#include "json_records.h"
#include "ledger/business_events.h"
#include "ledger/ledger_columns.h"
#include "ledger/ledger_operations.h"
#include "month_option.h"
#include "record_input.h"
#include "registers/purchase_register.h"
#include "registers/register_document.h"
#include "registers/register_posting.h"
#include "registers/resplit_check.h"
#include "registers/sales_register.h"
#include "shell/program.h"
#include "store/schema.h"

namespace cli {

namespace {

using namespace registers;

// The fields both editors hold, besides the dates, the ledger columns and the purchase flags.
const QStringList CommonFields = {
    QStringLiteral("SYMB_REJ"), QStringLiteral("NUMER_DOK"), QStringLiteral("RODB"),   QStringLiteral("SODB"),
    QStringLiteral("NAZWA"),    QStringLiteral("ADRES"),     QStringLiteral("Firma"),  QStringLiteral("EXPORT"),
    QStringLiteral("KOREKTA"),  QStringLiteral("KONTO"),     QStringLiteral("TRESC"),  QStringLiteral("DoKol"),
    QStringLiteral("WART22"),   QStringLiteral("WART07"),    QStringLiteral("WART00"), QStringLiteral("WARTZW"),
    QStringLiteral("WART01"),   QStringLiteral("WART02"),    QStringLiteral("WARTZC"), QStringLiteral("VAT22"),
    QStringLiteral("VAT07"),    QStringLiteral("VAT01"),     QStringLiteral("VAT02"),  QStringLiteral("VATZC"),
    QStringLiteral("UWAGI"),    QStringLiteral("ZAPLAT_SPO"), QStringLiteral("ZAPLAT_WAR"), QStringLiteral("ZAPLAT_TER"),
};

const QStringList SalesFields = CommonFields + QStringList{QStringLiteral("DataWyst"), QStringLiteral("DataSprzed"),
                                                           QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL")};

const QStringList PurchaseFields =
    CommonFields
    + QStringList{QStringLiteral("DataKsieg"), QStringLiteral("DataWyst"), QStringLiteral("TOWARY"),
                  QStringLiteral("UBOCZNE"),   QStringLiteral("REKLAMA"),  QStringLiteral("PLACE"),
                  QStringLiteral("KOSZTY"),    QStringLiteral("PUSTA"),    QStringLiteral("ST22"),
                  QStringLiteral("ST07"),      QStringLiteral("ST00"),     QStringLiteral("STZW"),
                  QStringLiteral("ST01"),      QStringLiteral("ST02"),     QStringLiteral("STZC"),
                  QStringLiteral("OP22"),      QStringLiteral("OP07"),     QStringLiteral("OP01"),
                  QStringLiteral("OP02"),      QStringLiteral("OPZC"),     QStringLiteral("ZW22"),
                  QStringLiteral("ZW07"),      QStringLiteral("ZW01"),     QStringLiteral("ZW02"),
                  QStringLiteral("ZWZC")};

const QString SalesEditor = QStringLiteral("edytor rejestru sprzedaży");
const QString PurchaseEditor = QStringLiteral("edytor rejestru zakupów");

int documentNumber(CommandContext& context)
{
    const QString text = context.args.takePositional(QStringLiteral("LP"));
    context.args.expectEnd();
    bool ok = false;
    const int lp = text.toInt(&ok);
    if (!ok || lp <= 0)
        throw UsageError(QStringLiteral("LP musi być numerem dokumentu (liczbą dodatnią), podano %1.").arg(text));
    return lp;
}

int monthOption(CommandContext& context)
{
    const int month = takeOptionalMonth(context);
    context.args.expectEnd();
    return month;
}

QString noDocumentMessage(const QString& registerName, int lp)
{
    return QStringLiteral("W rejestrze %1 nie ma dokumentu numer %2.").arg(registerName).arg(lp);
}

// The date that places a document in its month: required for a new document and within the
// working year; a change keeps the month and may move the day.
QDate monthDate(const QJsonObject& object, const store::Record& document, const QString& field, int workingYear)
{
    if (!namesField(object, field))
        throw UsageError(QStringLiteral("Podaj datę %1.").arg(field));
    const QDate date = document.date(field);
    ledger::checkBookingDateInYear(date, workingYear, field);
    return date;
}

int changedDay(const QDate& stored, const QDate& given, const QString& field)
{
    if (given.isValid() && given.year() == stored.year() && given.month() == stored.month())
        return given.day();
    throw Refusal(QStringLiteral("Przy modyfikacji dokumentu zmienia się tylko dzień daty %1 (%2).")
                      .arg(field, stored.toString(Qt::ISODate)));
}

// What the editor completes from the catalogue for fields the object leaves out: the event's
// description and the column list the event sets.
void completeEvent(shell::Program& program, const QJsonObject& object, store::Record& document,
                   int (*columnForEvent)(int))
{
    const QString code = document.text(QStringLiteral("KONTO")).toUpper();
    if (code.isEmpty())
        return;
    const std::optional<store::Record> event = ledger::BusinessEvents(program).find(code);
    if (!event)
        return;
    if (!namesField(object, QStringLiteral("TRESC")))
        document.setText(QStringLiteral("TRESC"), event->text(QStringLiteral("TRESC")));
    if (!namesField(object, QStringLiteral("DoKol")))
        document.setInteger(QStringLiteral("DoKol"), columnForEvent(event->integer(QStringLiteral("DoKol"))));
}

// The VAT the editor proposes for each row whose net the object gives and whose VAT it leaves out.
void proposeVat(const shell::Program& program, const QJsonObject& object, VatAmounts& amounts)
{
    const std::vector<VatRow>& rows = vatRows();
    for (int row = 0; row < VatRowCount; ++row) {
        const std::optional<Money> rate =
            rowVatRate(row, program.parameters().ParamVAT1, program.parameters().ParamVAT2);
        if (rate && namesField(object, rows[row].net) && !namesField(object, rows[row].vat))
            amounts.vat[row] = proposedVat(amounts.net[row], *rate);
    }
}

// A modify may name the part not booked `NieKsieg` (the editor's box for it): taken out of the
// object, since the register stores it only as what the columns leave of the base.
std::optional<Money> takeNotBooked(QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(QStringLiteral("NieKsieg"), Qt::CaseInsensitive) != 0)
            continue;
        const std::optional<Money> amount = it.value().isString() ? Money::parse(it.value().toString()) : std::nullopt;
        if (!amount)
            throw UsageError(QStringLiteral("Pole NieKsieg: oczekiwano kwoty w postaci tekstu (\"100.00\")."));
        object.erase(it);
        return amount;
    }
    return std::nullopt;
}

// ---- sales ----

int salesList(CommandContext& context)
{
    const int month = monthOption(context);
    JsonArrayWriter writer(context.out);
    SalesRegister(context.program).forEachDocument(
        month, [&](const store::Record& document) { writer.add(document, RegisterCalculatedFields); });
    writer.finish();
    return ExitSuccess;
}

// The editor's split for an object that leaves out the column its column list names: that column
// takes whatever the other column and the part not booked do not.
void splitSalesAsTheEditor(const QJsonObject& object, SalesDocumentInput& input)
{
    const QString chosen = ledger::ledgerColumnField(input.DoKol);
    if (isSalesColumn(input.DoKol) && !chosen.isEmpty() && !namesField(object, chosen))
        splitSalesNet(input);
}

// The object holds the editor's fields; `DataWyst` is required and its month is the document's.
// Left out: "Firma" checked, column list "7" (or the event's), the sale date the issue date, the
// due date the sale date, amounts 0, the VAT of a given net as proposed, the chosen column what
// the net leaves, the paid amount the gross total, "gotówka".
int salesAdd(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, SalesFields, SalesEditor);
    store::Record document(store::findTable(SalesTable));
    const SalesDocumentInput defaults;
    document.setBoolean(QStringLiteral("Firma"), defaults.Firma);
    document.setInteger(QStringLiteral("DoKol"), defaults.DoKol);
    document.setText(QStringLiteral("ZAPLAT_SPO"), defaults.ZAPLAT_SPO);
    applyJson(object, document);
    const QDate issued = monthDate(object, document, QStringLiteral("DataWyst"), context.program.state().WorkingYear);
    completeEvent(context.program, object, document, salesColumnForEvent);
    completeContractor(context.program, object, document, ContractorFlags::Take);
    if (!namesField(object, QStringLiteral("DataSprzed")))
        document.setDate(QStringLiteral("DataSprzed"), issued);
    if (!namesField(object, QStringLiteral("ZAPLAT_TER")))
        document.setDate(QStringLiteral("ZAPLAT_TER"), document.date(QStringLiteral("DataSprzed")));

    SalesDocumentInput input = salesInputOf(document);
    proposeVat(context.program, object, input.amounts);
    input.KolNie = Money(); // a new document starts with nothing set aside
    splitSalesAsTheEditor(object, input);
    input.KolNie = documentTotals(input.amounts).net - (input.Kol7 + input.Kol8);
    if (!namesField(object, QStringLiteral("ZAPLAT_WAR")))
        input.ZAPLAT_WAR = documentTotals(input.amounts).gross;
    const store::Record stored = SalesRegister(context.program).insert(issued.month(), input);
    writeJson(context.out, recordToJson(stored, RegisterCalculatedFields));
    return ExitSuccess;
}

// The object changes the fields it names; the others keep their stored values, as the editor
// opened on the document shows them; a newly named event brings its description and column as in
// the editor. The part not booked stays as it was (unless the object names `NieKsieg`), so a
// changed net moves the chosen column unless the object gives it; a move that would turn the
// column against the document's net is refused.
int salesModify(CommandContext& context)
{
    const int lp = documentNumber(context);
    QJsonObject object = readJsonObject(context.in);
    const std::optional<Money> notBooked = takeNotBooked(object);
    allowOnlyFields(object, SalesFields, SalesEditor);
    const store::Record changed = inCompanyUnit(context, [&] {
        SalesRegister sales(context.program);
        const std::optional<store::Record> stored = sales.find(lp);
        if (!stored)
            throw Refusal(noDocumentMessage(QStringLiteral("sprzedaży"), lp));
        checkDocumentModifiable(*stored);
        store::Record document = *stored;
        applyJson(object, document);
        if (namesField(object, QStringLiteral("KONTO")))
            completeEvent(context.program, object, document, salesColumnForEvent);
        // As in the editor, a contractor is looked up when its NIP or symbol is typed anew.
        if (namesField(object, QStringLiteral("RODB")) || namesField(object, QStringLiteral("SODB")))
            completeContractor(context.program, object, document, ContractorFlags::Take);

        SalesDocumentInput input = salesInputOf(document);
        input.day = changedDay(stored->date(QStringLiteral("DataWyst")), document.date(QStringLiteral("DataWyst")),
                               QStringLiteral("DataWyst"));
        input.KolNie = notBooked.value_or(salesInputOf(*stored).KolNie);
        proposeVat(context.program, object, input.amounts);
        splitSalesAsTheEditor(object, input);
        const QString chosen = ledger::ledgerColumnField(input.DoKol);
        if (isSalesColumn(input.DoKol) && !chosen.isEmpty() && !namesField(object, chosen))
            checkResplitColumn(chosen, input.DoKol == 7 ? input.Kol7 : input.Kol8, documentTotals(input.amounts).net,
                               input.KolNie);
        return sales.modify(lp, input);
    });
    writeJson(context.out, recordToJson(changed, RegisterCalculatedFields));
    return ExitSuccess;
}

int salesDelete(CommandContext& context)
{
    const int lp = documentNumber(context);
    if (!SalesRegister(context.program).remove(lp, [](const QString&) { return true; }))
        throw Refusal(noDocumentMessage(QStringLiteral("sprzedaży"), lp));
    return ExitSuccess;
}

// ---- purchases ----

int purchasesList(CommandContext& context)
{
    const int month = monthOption(context);
    JsonArrayWriter writer(context.out);
    PurchaseRegister(context.program).forEachDocument(
        month, [&](const store::Record& document) { writer.add(document, RegisterCalculatedFields); });
    writer.finish();
    return ExitSuccess;
}

void splitPurchaseAsTheEditor(const QJsonObject& object, PurchaseDocumentInput& input)
{
    const QString chosen = ledger::ledgerColumnField(input.DoKol);
    if (isPurchaseColumn(input.DoKol) && !chosen.isEmpty() && !namesField(object, chosen))
        splitPurchaseBase(input);
}

// The object holds the editor's fields; `DataKsieg` (receipt) is required and its month is the
// document's; `DoKol` is the column list (the column of the "RZ" entry; the register keeps none).
// Left out: "Firma" and the five OP flags set, column list "14" (or the event's), the issue date
// and due date the receipt date, amounts 0, the VAT of a given net as proposed, the chosen column
// what the ledger base leaves, the paid amount the gross total, "gotówka".
int purchasesAdd(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    allowOnlyFields(object, PurchaseFields, PurchaseEditor);
    store::Record document(store::findTable(PurchaseTable));
    PurchaseDocumentInput defaults;
    writePurchaseDocument(defaults, QDate(), document);
    document.setInteger(QStringLiteral("DoKol"), defaults.DoKol);
    applyJson(object, document);
    const QDate received = monthDate(object, document, QStringLiteral("DataKsieg"), context.program.state().WorkingYear);
    completeEvent(context.program, object, document, purchaseColumnForEvent);
    completeContractor(context.program, object, document, ContractorFlags::Take);
    if (!namesField(object, QStringLiteral("DataWyst")))
        document.setDate(QStringLiteral("DataWyst"), received);
    if (!namesField(object, QStringLiteral("ZAPLAT_TER")))
        document.setDate(QStringLiteral("ZAPLAT_TER"), document.date(QStringLiteral("DataWyst")));

    PurchaseDocumentInput input = purchaseInputOf(document, document.integer(QStringLiteral("DoKol")));
    proposeVat(context.program, object, input.amounts);
    input.KolNie = Money();
    splitPurchaseAsTheEditor(object, input);
    input.KolNie = purchaseLedgerBase(input) - input.columns.sum();
    if (!namesField(object, QStringLiteral("ZAPLAT_WAR")))
        input.ZAPLAT_WAR = documentTotals(input.amounts).gross;
    const store::Record stored = PurchaseRegister(context.program).insert(received.month(), input);
    writeJson(context.out, recordToJson(stored, RegisterCalculatedFields));
    return ExitSuccess;
}

// As for sales; the column list is the column of the document's "RZ" entry ("14" without one)
// unless the object or a newly named event sets it.
int purchasesModify(CommandContext& context)
{
    const int lp = documentNumber(context);
    QJsonObject object = readJsonObject(context.in);
    const std::optional<Money> notBooked = takeNotBooked(object);
    allowOnlyFields(object, PurchaseFields, PurchaseEditor);
    const store::Record changed = inCompanyUnit(context, [&] {
        PurchaseRegister purchases(context.program);
        const std::optional<store::Record> stored = purchases.find(lp);
        if (!stored)
            throw Refusal(noDocumentMessage(QStringLiteral("zakupów"), lp));
        checkDocumentModifiable(*stored);
        store::Record document = *stored;
        // The column chosen when the document was stored is that of its "RZ" entry.
        document.setInteger(QStringLiteral("DoKol"),
                            purchaseEntryColumn(context.program, *stored).value_or(PurchaseDocumentInput().DoKol));
        applyJson(object, document);
        if (namesField(object, QStringLiteral("KONTO")))
            completeEvent(context.program, object, document, purchaseColumnForEvent);
        // As in the editor, a contractor is looked up when its NIP or symbol is typed anew.
        if (namesField(object, QStringLiteral("RODB")) || namesField(object, QStringLiteral("SODB")))
            completeContractor(context.program, object, document, ContractorFlags::Take);

        PurchaseDocumentInput input = purchaseInputOf(document, document.integer(QStringLiteral("DoKol")));
        input.day = changedDay(stored->date(QStringLiteral("DataKsieg")), document.date(QStringLiteral("DataKsieg")),
                               QStringLiteral("DataKsieg"));
        input.KolNie = notBooked.value_or(stored->money(QStringLiteral("NieKsieg")));
        proposeVat(context.program, object, input.amounts);
        splitPurchaseAsTheEditor(object, input);
        const QString chosen = ledger::ledgerColumnField(input.DoKol);
        if (isPurchaseColumn(input.DoKol) && !chosen.isEmpty() && !namesField(object, chosen))
            checkResplitColumn(chosen, *input.columns.column(input.DoKol), purchaseLedgerBase(input), input.KolNie);
        return purchases.modify(lp, input);
    });
    writeJson(context.out, recordToJson(changed, RegisterCalculatedFields));
    return ExitSuccess;
}

int purchasesDelete(CommandContext& context)
{
    const int lp = documentNumber(context);
    if (!PurchaseRegister(context.program).remove(lp, [](const QString&) { return true; }))
        throw Refusal(noDocumentMessage(QStringLiteral("zakupów"), lp));
    return ExitSuccess;
}

} // namespace

CommandTable registerCommands()
{
    const QString sales = QStringLiteral("sales");
    const QString purchases = QStringLiteral("purchases");
    return {
        Command{.words = {sales, QStringLiteral("list")},
                .arguments = QStringLiteral("[--month M]"),
                .summary = QStringLiteral("dokumenty rejestru sprzedaży VAT (cała tabela albo miesiąc wystawienia) jako tablica JSON"),
                .needsCompany = true,
                .run = salesList},
        Command{.words = {sales, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje dokument do rejestru sprzedaży VAT podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = salesAdd},
        Command{.words = {sales, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia dokument rejestru sprzedaży VAT polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = salesModify},
        Command{.words = {sales, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa dokument rejestru sprzedaży VAT"),
                .needsCompany = true,
                .run = salesDelete},
        Command{.words = {purchases, QStringLiteral("list")},
                .arguments = QStringLiteral("[--month M]"),
                .summary = QStringLiteral("dokumenty rejestru zakupów VAT (cała tabela albo miesiąc wpływu) jako tablica JSON"),
                .needsCompany = true,
                .run = purchasesList},
        Command{.words = {purchases, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje dokument do rejestru zakupów VAT podany obiektem JSON na wejściu"),
                .needsCompany = true,
                .run = purchasesAdd},
        Command{.words = {purchases, QStringLiteral("modify")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia dokument rejestru zakupów VAT polami obiektu JSON z wejścia"),
                .needsCompany = true,
                .run = purchasesModify},
        Command{.words = {purchases, QStringLiteral("delete")},
                .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa dokument rejestru zakupów VAT"),
                .needsCompany = true,
                .run = purchasesDelete},
    };
}

} // namespace cli
