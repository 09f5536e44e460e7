// The income-tax data of the open company: owners (`spolka`) with their shares, their income
// sources (`zrodla`), their monthly data (`dane_mc`), and the program-wide tax scale
// (`tab_doch`), each through the operation its window's action runs.

#include "commands.h"
#include "company_unit.h"
#include "errors.h"
#include "incometax/income_sources.h"
#include "incometax/owner_month_data.h"
#include "incometax/owners.h"
#include "incometax/tax_scale.h"
#include "income_tax_options.h"
#include "json_io.h"
#include "json_records.h"
#include "record_input.h"
#include "shell/program.h"

#include <QJsonArray>

namespace cli {

namespace {

// Passed with every owner record to recordToJson or recordsToJson as its calculated field names,
// so each owners command prints the same set.
const QStringList OwnerCalculated = {QStringLiteral("Dokument"), QStringLiteral("NazwiskoImie12")};

// Builds the twelve monthly names Dochod01 to Dochod12: the arg call pads the month to two decimal
// digits with a leading zero, so month 3 gives Dochod03 and month 12 gives Dochod12. A new list is
// built on each call.
QStringList sourceCalculated()
{
    QStringList fields;
    for (int month = 1; month <= 12; ++month)
        fields << QStringLiteral("Dochod%1").arg(month, 2, 10, QLatin1Char('0'));
    return fields;
}

// Calculated field names written with the month record by both ownerdata show and ownerdata set.
const QStringList MonthCalculated = {QStringLiteral("STAW_WFSUM"), QStringLiteral("WAR_WFSUM"),
                                     QStringLiteral("WAR5_WSUM")};

// Parses an LP argument. Text toInt cannot read, and also zero or a negative number, ends the
// command with a UsageError that names the argument by what and repeats the text. For example "7"
// gives 7, while "0", "-2" and "x" are refused.
int positiveNumber(const QString& text, const QString& what)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number <= 0)
        throw UsageError(QStringLiteral("%1 musi być liczbą dodatnią, podano %2.").arg(what, text));
    return number;
}

// The share check after a change of the owners: a warning on standard error, as the window shows
// it after the change.
void warnAboutShares(CommandContext& context)
{
    // Owners is built afresh and asked only after the change has gone through, so the message
    // reflects the owners as now stored; an empty message means no warning.
    const QString message = incometax::Owners(context.program).sharesMessage();
    // Surrounding whitespace is trimmed and CRLF pairs become LF, so the message ends with exactly
    // one newline; the warning never changes the exit code.
    if (!message.isEmpty())
        context.err << message.trimmed().replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
}

// ---- owners ----

int ownersList(CommandContext& context)
{
    context.args.expectEnd();
    writeJson(context.out, recordsToJson(incometax::Owners(context.program).list(), OwnerCalculated));
    return ExitSuccess;
}

// Refuses any key outside ownerTypedFields, then types the object over a copy of stored; fields
// the object does not name keep their stored values, and stored itself stays unchanged.
store::Record ownerTypedOver(const QJsonObject& object, const store::Record& stored)
{
    allowOnlyFields(object, incometax::ownerTypedFields(), QStringLiteral("edytor właściciela"));
    store::Record record = stored;
    applyJson(object, record);
    return record;
}

int ownersAdd(CommandContext& context)
{
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // A new owner starts from the defaults newOwnerRecord gives for this program, with the typed
    // fields laid over them; the record add returns is what gets printed.
    const store::Record typed = ownerTypedOver(object, incometax::newOwnerRecord(context.program));
    writeJson(context.out, recordToJson(incometax::Owners(context.program).add(typed), OwnerCalculated));
    warnAboutShares(context);
    return ExitSuccess;
}

int ownersModify(CommandContext& context)
{
    // The LP is taken before expectEnd, so it is consumed and not counted as a leftover argument.
    const int lp = positiveNumber(context.args.takePositional(QStringLiteral("LP")), QStringLiteral("LP"));
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    incometax::Owners owners(context.program);
    // The stored owner is looked up inside the lambda passed to inCompanyUnit, so the record typed
    // over is the one read in that unit; a Refusal from requireOwner leaves the lambda before
    // change is reached.
    const store::Record stored = inCompanyUnit(context, [&] {
        return owners.change(lp, ownerTypedOver(object, requireOwner(context.program, lp)));
    });
    writeJson(context.out, recordToJson(stored, OwnerCalculated));
    warnAboutShares(context);
    return ExitSuccess;
}

int ownersDelete(CommandContext& context)
{
    const int lp = positiveNumber(context.args.takePositional(QStringLiteral("LP")), QStringLiteral("LP"));
    context.args.expectEnd();
    // The result is discarded: the call is there for its Refusal, so remove is reached only for a
    // number the company has.
    requireOwner(context.program, lp);
    incometax::Owners(context.program).remove(lp);
    warnAboutShares(context);
    return ExitSuccess;
}

// ---- income sources ----

store::Record sourceTypedOver(const QJsonObject& object, const store::Record& stored)
{
    // Five identity fields plus a share, revenue and costs field for each of the twelve months, 41
    // names in all.
    QStringList allowed = {QStringLiteral("Rodzaj"), QStringLiteral("NIP"), QStringLiteral("REGON"),
                           QStringLiteral("Nazwa"), QStringLiteral("Miejsce")};
    for (int month = 1; month <= 12; ++month)
        allowed << incometax::sourceShareField(month) << incometax::sourceRevenueField(month)
                << incometax::sourceCostsField(month);
    allowOnlyFields(object, allowed, QStringLiteral("edytor źródła przychodów"));
    store::Record record = stored;
    applyJson(object, record);
    return record;
}

int sourcesList(CommandContext& context)
{
    // takeOwner requires --owner and refuses an owner the company does not have, so an unknown
    // owner never reaches list.
    const int owner = takeOwner(context);
    context.args.expectEnd();
    writeJson(context.out, recordsToJson(incometax::IncomeSources(context.program).list(owner), sourceCalculated()));
    return ExitSuccess;
}

int sourcesAdd(CommandContext& context)
{
    const int owner = takeOwner(context);
    context.args.expectEnd();
    // A new source starts from newSourceRecord's defaults; the owner goes to add separately and
    // cannot be typed, since no owner field is among the allowed names.
    const store::Record typed = sourceTypedOver(readJsonObject(context.in), incometax::newSourceRecord());
    writeJson(context.out, recordToJson(incometax::IncomeSources(context.program).add(owner, typed), sourceCalculated()));
    return ExitSuccess;
}

// Looks the source up by its LP alone, with no owner, and throws a Refusal naming the number when
// it is missing.
store::Record requireSource(CommandContext& context, int lp)
{
    const std::optional<store::Record> source = incometax::IncomeSources(context.program).find(lp);
    if (!source)
        throw Refusal(QStringLiteral("Nie ma źródła przychodów numer %1.").arg(lp));
    return *source;
}

int sourcesModify(CommandContext& context)
{
    const int lp = positiveNumber(context.args.takePositional(QStringLiteral("LP")), QStringLiteral("LP"));
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    incometax::IncomeSources sources(context.program);
    // As for owners, the lookup and the change both run inside inCompanyUnit; the returned record
    // is what gets printed with the Dochod names.
    const store::Record stored = inCompanyUnit(context, [&] {
        return sources.change(lp, sourceTypedOver(object, requireSource(context, lp)));
    });
    writeJson(context.out, recordToJson(stored, sourceCalculated()));
    return ExitSuccess;
}

int sourcesDelete(CommandContext& context)
{
    const int lp = positiveNumber(context.args.takePositional(QStringLiteral("LP")), QStringLiteral("LP"));
    context.args.expectEnd();
    requireSource(context, lp);
    incometax::IncomeSources(context.program).remove(lp);
    return ExitSuccess;
}

// ---- monthly data ----

int ownerDataShow(CommandContext& context)
{
    const int owner = takeOwner(context);
    const int month = takeMonth(context);
    context.args.expectEnd();
    writeJson(context.out, recordToJson(incometax::OwnerMonthData(context.program).read(owner, month), MonthCalculated));
    return ExitSuccess;
}

// The fields typed over the stored month, then what the dialog computes after such typing: the
// automatic contributions when the base, a rate or the automatic calculation is named, and the
// sums; saving redistributes the contributions over the year.
int ownerDataSet(CommandContext& context)
{
    const int owner = takeOwner(context);
    const int month = takeMonth(context);
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // Any key naming a field of ComputedMonthFields, or LpSpolki or MC, stops the command before
    // anything is read: the owner and month come from the options, and the computed fields from
    // the calculations below.
    for (const QString& computed : incometax::ComputedMonthFields + QStringList{QStringLiteral("LpSpolki"), QStringLiteral("MC")})
        if (namesField(object, computed))
            throw UsageError(QStringLiteral("Pola %1 nie wpisuje się: ustala je program.").arg(computed));
    incometax::OwnerMonthData data(context.program);
    const store::Record stored = inCompanyUnit(context, [&] {
        // The stored month is read inside the unit and the object typed over it, so fields the
        // object does not name keep their stored values.
        store::Record record = data.read(owner, month);
        applyJson(object, record);
        // A full recalculation happens when the object names PODSTAWA, Automat or the STAW_ rate
        // of any of ContributionKinds; otherwise only the sums are recomputed. For example, an
        // object naming only PODSTAWA takes computeContributions, while one naming none of these
        // takes computeContributionSums.
        bool recalculate = namesField(object, QStringLiteral("PODSTAWA")) || namesField(object, QStringLiteral("Automat"));
        for (const QString& kind : incometax::ContributionKinds)
            recalculate = recalculate || namesField(object, QStringLiteral("STAW_") + kind);
        if (recalculate)
            incometax::computeContributions(record);
        else
            incometax::computeContributionSums(record);
        // The record save returns becomes the lambda's result and is what gets printed.
        return data.save(owner, month, record);
    });
    writeJson(context.out, recordToJson(stored, MonthCalculated));
    return ExitSuccess;
}

// ---- tax scale ----

int scaleList(CommandContext& context)
{
    context.args.expectEnd();
    QJsonArray array;
    // Each bracket becomes an object of just PODSTAWA and PROCENT, in the order list returns them.
    for (const incometax::TaxBracket& b : incometax::TaxScale(context.program).list())
        array.append(QJsonObject{{QStringLiteral("PODSTAWA"), b.PODSTAWA}, {QStringLiteral("PROCENT"), b.PROCENT}});
    writeJson(context.out, array);
    return ExitSuccess;
}

// TaxBracket carries only two integers, so they are copied into a record of the tax scale table to
// let applyJson type the object with that table's rules, then read back. For example, a bracket of
// 30000 and 18 with the object {"PROCENT": 32} comes back as 30000 and 32.
incometax::TaxBracket bracketTypedOver(const QJsonObject& object, incometax::TaxBracket bracket)
{
    allowOnlyFields(object, {QStringLiteral("PODSTAWA"), QStringLiteral("PROCENT")}, QStringLiteral("edytor progu podatkowego"));
    store::Record record(store::findTable(incometax::TaxScaleTable));
    record.setInteger(QStringLiteral("PODSTAWA"), bracket.PODSTAWA);
    record.setInteger(QStringLiteral("PROCENT"), bracket.PROCENT);
    applyJson(object, record);
    return {record.integer(QStringLiteral("PODSTAWA")), record.integer(QStringLiteral("PROCENT"))};
}

int scaleAdd(CommandContext& context)
{
    context.args.expectEnd();
    // The starting bracket is value-initialized, so a field the object leaves out keeps that
    // initial value.
    const incometax::TaxBracket bracket = bracketTypedOver(readJsonObject(context.in), {});
    incometax::TaxScale(context.program).add(bracket);
    writeJson(context.out, QJsonObject{{QStringLiteral("PODSTAWA"), bracket.PODSTAWA}, {QStringLiteral("PROCENT"), bracket.PROCENT}});
    return ExitSuccess;
}

// Unlike positiveNumber, zero is accepted here: "0" gives 0, while "-5", and "12.5" (which toInt
// cannot read), end in a UsageError.
int bracketArgument(CommandContext& context)
{
    const QString text = context.args.takePositional(QStringLiteral("PODSTAWA"));
    bool ok = false;
    const int podstawa = text.toInt(&ok);
    if (!ok || podstawa < 0)
        throw UsageError(QStringLiteral("PODSTAWA musi być kwotą w pełnych złotych, podano %1.").arg(text));
    return podstawa;
}

// Scans the whole scale for the first bracket whose PODSTAWA equals podstawa and throws a Refusal
// when none does.
incometax::TaxBracket requireBracket(CommandContext& context, int podstawa)
{
    for (const incometax::TaxBracket& b : incometax::TaxScale(context.program).list())
        if (b.PODSTAWA == podstawa)
            return b;
    throw Refusal(QStringLiteral("W tabeli podatku nie ma progu %1.").arg(podstawa));
}

int scaleModify(CommandContext& context)
{
    const int podstawa = bracketArgument(context);
    context.args.expectEnd();
    const QJsonObject object = readJsonObject(context.in);
    // The bracket is found by the old PODSTAWA, and the object may change PODSTAWA itself, so
    // change is keyed by the old value while the printout shows the new one.
    const incometax::TaxBracket bracket = bracketTypedOver(object, requireBracket(context, podstawa));
    incometax::TaxScale(context.program).change(podstawa, bracket);
    writeJson(context.out, QJsonObject{{QStringLiteral("PODSTAWA"), bracket.PODSTAWA}, {QStringLiteral("PROCENT"), bracket.PROCENT}});
    return ExitSuccess;
}

int scaleDelete(CommandContext& context)
{
    const int podstawa = bracketArgument(context);
    context.args.expectEnd();
    // Called only for its Refusal on a missing bracket, so remove runs only for a PODSTAWA the
    // scale holds.
    requireBracket(context, podstawa);
    incometax::TaxScale(context.program).remove(podstawa);
    return ExitSuccess;
}

} // namespace

// Every owners, sources and ownerdata entry sets needsCompany; the four taxscale entries do not
// set it, since the scale they work on is program-wide.
CommandTable incomeTaxCommands()
{
    const QString owners = QStringLiteral("owners");
    const QString sources = QStringLiteral("sources");
    const QString data = QStringLiteral("ownerdata");
    const QString scale = QStringLiteral("taxscale");
    return {
        Command{.words = {owners, QStringLiteral("list")},
                .summary = QStringLiteral("właściciele firmy (tabela spolka) jako tablica JSON"),
                .needsCompany = true, .run = ownersList},
        Command{.words = {owners, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje właściciela (z dwunastoma rekordami danych miesięcznych) z obiektu JSON"),
                .needsCompany = true, .run = ownersAdd},
        Command{.words = {owners, QStringLiteral("modify")}, .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia dane właściciela polami obiektu JSON z wejścia"),
                .needsCompany = true, .run = ownersModify},
        Command{.words = {owners, QStringLiteral("delete")}, .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa właściciela z jego źródłami przychodów i danymi miesięcznymi"),
                .needsCompany = true, .run = ownersDelete},
        Command{.words = {sources, QStringLiteral("list")}, .arguments = QStringLiteral("--owner LP"),
                .summary = QStringLiteral("źródła przychodów właściciela (tabela zrodla) jako tablica JSON"),
                .needsCompany = true, .run = sourcesList},
        Command{.words = {sources, QStringLiteral("add")}, .arguments = QStringLiteral("--owner LP"),
                .summary = QStringLiteral("dopisuje źródło przychodów właściciela z obiektu JSON"),
                .needsCompany = true, .run = sourcesAdd},
        Command{.words = {sources, QStringLiteral("modify")}, .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("zmienia źródło przychodów polami obiektu JSON z wejścia"),
                .needsCompany = true, .run = sourcesModify},
        Command{.words = {sources, QStringLiteral("delete")}, .arguments = QStringLiteral("LP"),
                .summary = QStringLiteral("usuwa źródło przychodów"),
                .needsCompany = true, .run = sourcesDelete},
        Command{.words = {data, QStringLiteral("show")}, .arguments = QStringLiteral("--owner LP --month M"),
                .summary = QStringLiteral("dane miesięczne właściciela (tabela dane_mc) jako obiekt JSON"),
                .needsCompany = true, .run = ownerDataShow},
        Command{.words = {data, QStringLiteral("set")}, .arguments = QStringLiteral("--owner LP --month M"),
                .summary = QStringLiteral("wpisuje pola obiektu JSON w dane miesiąca i zapisuje je jak okno (z rozliczeniem składek)"),
                .needsCompany = true, .run = ownerDataSet},
        Command{.words = {scale, QStringLiteral("list")},
                .summary = QStringLiteral("tabela podatku dochodowego (tab_doch) jako tablica JSON"),
                .run = scaleList},
        Command{.words = {scale, QStringLiteral("add")},
                .summary = QStringLiteral("dopisuje próg podatkowy (PODSTAWA, PROCENT) z obiektu JSON"),
                .run = scaleAdd},
        Command{.words = {scale, QStringLiteral("modify")}, .arguments = QStringLiteral("PODSTAWA"),
                .summary = QStringLiteral("zmienia próg podatkowy polami obiektu JSON z wejścia"),
                .run = scaleModify},
        Command{.words = {scale, QStringLiteral("delete")}, .arguments = QStringLiteral("PODSTAWA"),
                .summary = QStringLiteral("usuwa próg podatkowy"),
                .run = scaleDelete},
    };
}

} // namespace cli
