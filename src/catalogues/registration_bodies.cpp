/*
 * Keeps the registration body catalogue `organy`, whose records are addressed by row id rather
 * than by a number field. store uppercases and length-checks both names first. Then, inside a unit
 * of work, it looks the pair up on the cursor's key and appends or edits, and that lookup keeps
 * each pair unique.
 */
#include "catalogues/registration_bodies.h"

#include "shell/company_catalogue.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace catalogues {

namespace {

const QString Table = QStringLiteral("organy");
constexpr int NameWidth = 60; // both boxes of the editor, both fields

// The body stored as `rowId`, reached directly.
bool locate(store::Cursor& cursor, int64_t rowId)
{
    // The bookmark is checked first, so a row removed since the list was read gives false. store
    // then reports a StoreError, and remove does nothing.
    const store::Bookmark mark{rowId};
    if (!cursor.bookmarkValid(mark))
        return false;
    cursor.gotoBookmark(mark);
    return true;
}

} // namespace

SelectedRegistrationBody registrationBodySelection(const store::Record& body)
{
    return {body.text(QStringLiteral("Nazwa_Org")), body.text(QStringLiteral("Nazwa_Rej"))};
}

RegistrationBodies::RegistrationBodies(shell::Program& program) : program_(program) {}

std::vector<store::Record> RegistrationBodies::list() const
{
    auto cursor = program_.tables().open(store::Alias::RORODIRO, Table);
    std::vector<store::Record> records;
    // The loop starts where opening leaves the cursor, without calling first().
    for (; !cursor->eof(); cursor->next())
        records.push_back(cursor->record());
    return records;
}

store::Record RegistrationBodies::add(const QString& bodyName, const QString& registerName)
{
    return store(0, bodyName, registerName);
}

store::Record RegistrationBodies::change(int64_t rowId, const QString& bodyName, const QString& registerName)
{
    return store(rowId, bodyName, registerName);
}

// A rowId of 0 means a new record; any other id must still be valid, or a StoreError is raised.
store::Record RegistrationBodies::store(int64_t rowId, const QString& bodyName, const QString& registerName)
{
    // Uppercasing comes before the length check and the duplicate lookup, so a lower-case "sąd"
    // meets an existing "SĄD".
    const QString body = bodyName.toUpper();
    const QString reg = registerName.toUpper();
    shell::checkTypedLength(body, NameWidth, QStringLiteral("Nazwa_Org"));
    shell::checkTypedLength(reg, NameWidth, QStringLiteral("Nazwa_Rej"));
    auto cursor = program_.tables().open(store::Alias::RORODIRO, Table);
    // The duplicate is looked for inside the unit, so another program cannot add it in between.
    store::UnitOfWork work(cursor->databasePtr());
    // A hit on the record being changed is not a duplicate, so saving unchanged names passes.
    if (cursor->findKey({body, reg}) && cursor->record().rowId() != rowId)
        throw shell::CatalogueRefusal(shell::CatalogueRefusal::Kind::Error, QStringLiteral("Błąd"),
                                      DuplicateBodyMessage);
    if (rowId == 0) {
        cursor->append();
    } else {
        if (!locate(*cursor, rowId))
            throw store::StoreError(QStringLiteral("W katalogu nie ma wybranego organu rejestrowego."));
        cursor->edit();
    }
    cursor->buffer().setText(QStringLiteral("Nazwa_Org"), body);
    cursor->buffer().setText(QStringLiteral("Nazwa_Rej"), reg);
    cursor->post();
    work.commit();
    return cursor->record();
}

void RegistrationBodies::remove(int64_t rowId)
{
    auto cursor = program_.tables().open(store::Alias::RORODIRO, Table);
    // The record is found inside the unit, so another program's change cannot fall in between.
    store::UnitOfWork work(cursor->databasePtr());
    if (!locate(*cursor, rowId))
        return;
    cursor->remove();
    work.commit();
}

} // namespace catalogues
