#pragma once
// The program-wide catalogue of registration bodies `organy`: the court or authority that keeps a
// register, with the register's name. A company keeps the chosen pair by value.

#include "store/record.h"

#include <QString>

#include <vector>

namespace shell {
class Program;
}

namespace catalogues {

inline const QString DuplicateBodyMessage = QStringLiteral("W bazie istnieje już Organ o podanych parametrach");

// What a caller takes from the list on OK.
struct SelectedRegistrationBody {
    QString Nazwa_Org;
    QString Nazwa_Rej;
};

SelectedRegistrationBody registrationBodySelection(const store::Record& body);

class RegistrationBodies {
public:
    explicit RegistrationBodies(shell::Program& program);

    // Every body in the order of the body name and register name.
    std::vector<store::Record> list() const;

    // Adding a pair, or changing the body at `rowId` to a pair, stores both names in capitals; it
    // refuses a name longer than its box (60, shell::InputRefusal) and a pair another record
    // already has (the duplicate message) and writes nothing then. Both return the stored record.
    store::Record add(const QString& bodyName, const QString& registerName);
    store::Record change(int64_t rowId, const QString& bodyName, const QString& registerName);
    void remove(int64_t rowId);

private:
    store::Record store(int64_t rowId, const QString& bodyName, const QString& registerName);
    shell::Program& program_;
};

} // namespace catalogues
