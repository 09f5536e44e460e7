#pragma once
// A catalogue of records named by a key (a registration number, a first day, a code, a record
// number): every list of the program's dictionaries is one. It has one shape of input, a record
// of its table holding the fields its editor types, and one set of verbs: find, add, modify and
// remove. Each verb that writes is one unit of work that finds, checks and changes the record
// inside it, so another program's change cannot fall in between.
//
// A catalogue says what is its own through a Definition and the steps it overrides: the rules of
// typed input (checked before anything is read), the checks against what is stored (a duplicate,
// made inside the unit), the values a new record takes, and what follows a write (records of
// other tables that go with it).

#include "store/field.h"
#include "store/record.h"
#include "store/table_store.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace shell {

class Program;

class KeyedCatalogue {
public:
    // A record's key: the values of the catalogue's key fields.
    using Key = QVariantList;

    struct Definition {
        store::Alias alias = store::Alias::RORODIROFIRMA;
        store::TableRef table{};
        // The fields whose values name one record.
        std::vector<store::FieldRef> keyFields{};
        // The order of the list (and of nearest()); empty for the primary index.
        QString index{};
        // What add and modify copy from the input into the stored record.
        std::vector<store::FieldRef> editorFields{};
        // The message of a key that names no record ("W słowniku nie ma …").
        std::function<QString(const Key&)> missingMessage{};
    };

    KeyedCatalogue(Program& program, Definition definition);
    virtual ~KeyedCatalogue() = default;
    KeyedCatalogue(const KeyedCatalogue&) = delete;
    KeyedCatalogue& operator=(const KeyedCatalogue&) = delete;

    const Definition& definition() const { return definition_; }

    // Every record in the catalogue's order, each handed over as it is read.
    void forEach(const std::function<void(const store::Record&)>& visit) const;
    std::optional<store::Record> find(const Key& key) const;
    // The first record whose leading order fields equal or follow `values` in the list's order,
    // the last one when every record precedes them; nothing when the catalogue is empty.
    std::optional<store::Record> nearest(const QVariantList& values) const;
    // A new record from the editor's fields; returns it as stored.
    store::Record add(const store::Record& input);
    // The editor's fields typed over the record the key names (the key itself may change);
    // returns it as stored. Refused with the missing message when there is no such record.
    store::Record modify(const Key& key, const store::Record& input);
    // Deletes the record the key names; false when there is none.
    bool remove(const Key& key);

    // A record of the catalogue's table, empty: the shape of an editor's input.
    store::Record emptyRecord() const;
    // The key of a stored record.
    Key keyOf(const store::Record& record) const;

protected:
    Program& program() const { return program_; }
    // The catalogue's table in its order, opened on the alias's database.
    std::unique_ptr<store::Cursor> open() const;

    // A key as the catalogue stores it (a code without blanks around it, in capitals).
    virtual Key normalizedKey(const Key& key) const { return key; }
    // Whether a record other than the one `own` names has this key.
    bool isKeyTaken(const Key& key, const std::optional<Key>& own) const;

    // The typed input as it is checked and stored (trimmed, in capitals); refuses a value the
    // editor's controls would not let through. Nothing is read yet.
    virtual store::Record normalized(const store::Record& input) const { return input; }
    // Checks the input against what is stored, inside the unit of work; `own` is the key of the
    // record being changed (nothing for a new one).
    virtual void checkStored(const store::Record& input, const std::optional<Key>& own) const;
    // Values a new record takes besides the editor's fields (a creation moment).
    virtual void fillNew(store::Record& buffer) const;
    // What goes with a write, inside its unit of work: after a record is added, before one is
    // removed.
    virtual void afterAdd(const store::Record& stored);
    virtual void beforeRemove(const store::Record& stored);

private:
    // Restricts the cursor to the record the key names; false when there is none.
    bool seek(store::Cursor& cursor, const Key& key) const;
    [[noreturn]] void missing(const Key& key) const;

    Program& program_;
    Definition definition_;
};

} // namespace shell
