/*
 * Fills one side of a transfer from three sources and keeps the program user's own data in the
 * first record of table tab. Each source yields a PartyValues, which putParty writes into the
 * side's fields in the order of partyFields. partyFromTransfer trims every value. partyFromCompany
 * trims the name and address parts but passes check digits, bank number and account as stored.
 * programUserParty builds values without an account. saveProgramUser checks all five widths before
 * it opens the table.
 */
#include "transfers/transfer_parties.h"

#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/schema.h"
#include "store/unit_of_work.h"

namespace transfers {

namespace {

const QString ProgramUserTable = QStringLiteral("tab");

// The widths of the program user's fields, in the order of programUserFields().
constexpr int ProgramUserWidths[] = {80, 20, 8, 6, 20};

} // namespace

PartyValues partyFromTransfer(const store::Record& transfer, Party side)
{
    const QStringList& fields = partyFields(side);
    const auto t = [&](int i) { return transfer.text(fields[i]).trimmed(); };
    // Positions 0 to 5 follow partyFields: name, street, town, check digits, bank number, account.
    return {t(0), t(1), t(2), t(3), t(4), t(5), true};
}

PartyValues partyFromCompany(const store::Record& company)
{
    const auto t = [&](const char* field) { return company.text(QString::fromLatin1(field)); };
    // The town joins postal code and place, so Kod "00-001" and Miejsce "WARSZAWA" give "00-001
    // WARSZAWA".
    return {t("Nazwa").trimmed(),
            t("Ulica").trimmed() + QLatin1Char(' ') + t("Dom").trimmed() + QLatin1Char('/') + t("Lokal").trimmed(),
            t("Kod").trimmed() + QLatin1Char(' ') + t("Miejsce").trimmed(),
            t("LK"),
            t("NrBank"),
            t("NrKonta"),
            true};
}

const QStringList& programUserFields()
{
    static const QStringList fields{QStringLiteral("UZ"), QStringLiteral("UU"), QStringLiteral("UD"),
                                    QStringLiteral("UK"), QStringLiteral("UM")};
    return fields;
}

store::Record readProgramUser(shell::Program& program)
{
    auto cursor = program.tables().open(store::Alias::BAZYTAB, ProgramUserTable);
    // An empty table yields a blank record of its table, so callers read empty texts instead of
    // failing.
    if (cursor->eof())
        return store::Record(store::findTable(ProgramUserTable));
    return cursor->record();
}

store::Record saveProgramUser(shell::Program& program, const store::Record& input)
{
    const QStringList& fields = programUserFields();
    for (int i = 0; i < fields.size(); ++i)
        shell::checkTypedLength(input.text(fields[i]), ProgramUserWidths[i], fields[i]);
    auto cursor = program.tables().open(store::Alias::BAZYTAB, ProgramUserTable);
    store::UnitOfWork work(cursor->databasePtr());
    // When the table has no record one is appended; otherwise only its first record is edited, so
    // repeated saves never add a second one.
    cursor->first();
    if (cursor->eof())
        cursor->append();
    else
        cursor->edit();
    for (const QString& field : fields)
        cursor->buffer().setText(field, input.text(field));
    cursor->post();
    work.commit();
    return cursor->record();
}

std::optional<PartyValues> programUserParty(shell::Program& program)
{
    const store::Record user = readProgramUser(program);
    bool any = false;
    // Any single non-blank field is enough; only all five blank gives nothing.
    for (const QString& field : programUserFields())
        any = any || !user.text(field).trimmed().isEmpty();
    if (!any)
        return std::nullopt;
    // These texts are not trimmed, and empty UU and UD still leave one blank between them.
    const auto t = [&](const char* field) { return user.text(QString::fromLatin1(field)); };
    PartyValues values;
    values.name = t("UZ");
    values.street = t("UU") + QLatin1Char(' ') + t("UD");
    values.town = t("UK") + QLatin1Char(' ') + t("UM");
    values.withAccount = false;
    return values;
}

void putParty(store::Record& transfer, Party side, const PartyValues& values)
{
    const QStringList& fields = partyFields(side);
    transfer.setText(fields[0], values.name);
    transfer.setText(fields[1], values.street);
    transfer.setText(fields[2], values.town);
    // Without an account, the side's check digits, bank number and account keep whatever they held
    // before.
    if (!values.withAccount)
        return;
    transfer.setText(fields[3], values.check);
    transfer.setText(fields[4], values.bank);
    transfer.setText(fields[5], values.account);
}

} // namespace transfers
