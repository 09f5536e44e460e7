/*
 * Implements the shared verbs of a keyed catalogue over a cursor and leaves each catalogue's own
 * rules to virtual hooks. Every verb opens its own cursor. The writing verbs normalise the input
 * before opening a UnitOfWork on that cursor's database, then seek, check and write inside it.
 * commit is reached only when no step has thrown. In add the order is normalized, checkStored,
 * append, copying the editor fields, fillNew, post, afterAdd, commit.
 */
#include "shell/keyed_catalogue.h"

#include "shell/program.h"
#include "store/store_error.h"
#include "store/unit_of_work.h"

namespace shell {

KeyedCatalogue::KeyedCatalogue(Program& program, Definition definition)
    : program_(program), definition_(std::move(definition))
{
}

std::unique_ptr<store::Cursor> KeyedCatalogue::open() const
{
    auto cursor = program_.tables().open(definition_.alias, definition_.table.qname());
    if (!definition_.index.isEmpty())
        cursor->setIndex(definition_.index);
    return cursor;
}

bool KeyedCatalogue::seek(store::Cursor& cursor, const Key& typedKey) const
{
    const Key key = normalizedKey(typedKey);
    // A key needs exactly one value per key field. A shorter or longer key names no record.
    if (key.size() != static_cast<qsizetype>(definition_.keyFields.size()))
        return false;
    for (size_t i = 0; i < definition_.keyFields.size(); ++i) {
        const QVariant& value = key[static_cast<qsizetype>(i)];
        if (value.isNull())
            return false; // no record is named by an empty key
        // One equality restriction is set per key field, and first() then lands on the match.
        cursor.restrictEqual(definition_.keyFields[i], value);
    }
    if (cursor.isEmpty())
        return false;
    cursor.first();
    return true;
}

bool KeyedCatalogue::isKeyTaken(const Key& key, const std::optional<Key>& own) const
{
    const std::optional<store::Record> found = find(key);
    // A key is taken only when some record holds it and that record is not the one `own` names.
    // The stored key is compared with `own` after normalising, so giving a record its own key is
    // no conflict.
    return found && !(own && keyOf(*found) == normalizedKey(*own));
}

void KeyedCatalogue::missing(const Key& key) const
{
    throw store::StoreError(definition_.missingMessage(key));
}

store::Record KeyedCatalogue::emptyRecord() const
{
    return store::Record(&definition_.table.def());
}

KeyedCatalogue::Key KeyedCatalogue::keyOf(const store::Record& record) const
{
    Key key;
    for (const store::FieldRef& field : definition_.keyFields)
        key << record.value(field.position);
    return key;
}

void KeyedCatalogue::forEach(const std::function<void(const store::Record&)>& visit) const
{
    auto cursor = open();
    for (cursor->first(); !cursor->eof(); cursor->next())
        visit(cursor->record());
}

std::optional<store::Record> KeyedCatalogue::find(const Key& key) const
{
    auto cursor = open();
    if (!seek(*cursor, key))
        return std::nullopt;
    return cursor->record();
}

std::optional<store::Record> KeyedCatalogue::nearest(const QVariantList& values) const
{
    auto cursor = open();
    cursor->findNearest(values);
    // Past the end, the last record is used instead. An empty table has no record after that, so
    // nothing is returned.
    if (cursor->eof())
        cursor->last();
    if (!cursor->hasRecord())
        return std::nullopt;
    return cursor->record();
}

store::Record KeyedCatalogue::add(const store::Record& typed)
{
    const store::Record input = normalized(typed);
    auto cursor = open();
    store::UnitOfWork work(cursor->databasePtr());
    checkStored(input, std::nullopt);
    cursor->append();
    // Only the editor fields are copied. fillNew sets whatever else a new record needs.
    for (const store::FieldRef& field : definition_.editorFields)
        cursor->buffer().setValue(field.position, input.value(field.position));
    fillNew(cursor->buffer());
    cursor->post();
    // The record is read back after post, so the caller gets what the cursor holds rather than the
    // typed input.
    const store::Record stored = cursor->record();
    afterAdd(stored);
    work.commit();
    return stored;
}

store::Record KeyedCatalogue::modify(const Key& key, const store::Record& typed)
{
    const store::Record input = normalized(typed);
    auto cursor = open();
    store::UnitOfWork work(cursor->databasePtr());
    // missing throws, so the check and the write run only when the key names a record.
    if (!seek(*cursor, key))
        missing(key);
    // `own` is the key as given, so a check can tell the edited record from the others.
    checkStored(input, key);
    cursor->edit();
    for (const store::FieldRef& field : definition_.editorFields)
        cursor->buffer().setValue(field.position, input.value(field.position));
    cursor->post();
    const store::Record stored = cursor->record();
    work.commit();
    return stored;
}

bool KeyedCatalogue::remove(const Key& key)
{
    auto cursor = open();
    store::UnitOfWork work(cursor->databasePtr());
    if (!seek(*cursor, key))
        return false;
    // The hook runs while the cursor still stands on the record, inside the same unit of work.
    beforeRemove(cursor->record());
    cursor->remove();
    work.commit();
    return true;
}

// The default hooks do nothing.
void KeyedCatalogue::checkStored(const store::Record&, const std::optional<Key>&) const {}
void KeyedCatalogue::fillNew(store::Record&) const {}
void KeyedCatalogue::afterAdd(const store::Record&) {}
void KeyedCatalogue::beforeRemove(const store::Record&) {}

} // namespace shell
