#pragma once
// A domain struct bound to a table's record member by member through the typed schema, so that
// reading a record into the struct and writing the struct into a record are one list of pairs:
//
//   static const auto binding = store::RecordBinding<LedgerAmounts>()
//                                   .bind(&LedgerAmounts::TOWARY, db::oper::TOWARY)
//                                   .bind(&LedgerAmounts::KOSZTY, db::oper::KOSZTY);
//   LedgerAmounts amounts = binding.read(entry);
//   binding.write(amounts, buffer);
//
// A member and its field must hold the same type (an amount `Money`, a date `QDate`, …): a
// mismatch does not compile.

#include "store/field.h"
#include "store/record.h"

#include <functional>
#include <type_traits>
#include <vector>

namespace store {

template <typename Struct>
class RecordBinding {
public:
    template <FieldType T, typename Member>
    RecordBinding& bind(Member Struct::*member, const Field<T>& field)
    {
        static_assert(std::is_same_v<Member, typename Field<T>::Value>,
                      "a member is bound to a field of the type it holds");
        pairs_.push_back(Pair{field, [member, field](const Record& record, Struct& s) { s.*member = record.get(field); },
                              [member, field](const Struct& s, Record& record) { record.set(field, s.*member); }});
        return *this;
    }

    void read(const Record& record, Struct& into) const
    {
        for (const Pair& pair : pairs_)
            pair.read(record, into);
    }
    Struct read(const Record& record) const
    {
        Struct s{};
        read(record, s);
        return s;
    }
    void write(const Struct& from, Record& record) const
    {
        for (const Pair& pair : pairs_)
            pair.write(from, record);
    }

private:
    struct Pair {
        FieldRef field;
        std::function<void(const Record&, Struct&)> read;
        std::function<void(const Struct&, Record&)> write;
    };
    std::vector<Pair> pairs_;
};

} // namespace store
