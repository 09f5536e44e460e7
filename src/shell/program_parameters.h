#pragma once
// The program parameters of "Param.par": the start password, the working year, the default
// voivodeship and four tax figures. They live for the whole run; "&Zapisz" of the parameters
// window writes them to the file, "&Anuluj" keeps what was typed for the run.

#include "store/money.h"

#include <QString>

#include <optional>

namespace shell {

struct ProgramParameters {
    // The start password as kept in line 1 of the file: a slow salted hash, or, in a file written
    // by an older program, a quick salted hash or the plain text (either is accepted and kept in
    // the slow form on the next save). Empty: no password.
    QString ParamHas;
    QString ParamRok = QStringLiteral("    "); // four digits, or four spaces when blank
    QString ParamWoj = QStringLiteral("Dolnośląskie");
    Money ParamKwo;  // tax on the tax-free amount
    Money ParamVAT;  // the turnover threshold of VAT registration
    Money ParamVAT1; // the first additional VAT rate in per cent (exact decimal)
    Money ParamVAT2; // the second additional VAT rate in per cent

    // The working year, or 0 when the year is blank.
    int workingYear() const;

    // A password of spaces counts as none.
    bool passwordIsSet() const;
    // Whether the typed text opens the program; both sides are compared trimmed, against the
    // hash or, for a file of an older program, against its hash or plain text.
    bool passwordMatches(const QString& typed) const;
    // Keeps a new password as a slow salted hash ("" when the typed text is blank).
    void setPassword(const QString& typed);
    // Whether line 1 holds the slow hash this program writes (not plain text, not the older hash).
    bool passwordIsHashed() const;
    // Whether line 1 holds a password as plain text (a file of an older program).
    bool passwordInPlainText() const;

    bool operator==(const ProgramParameters&) const = default;
};

// The slow salted hash kept in place of a password (Argon2id, libsodium's string form
// "$argon2id$v=19$m=…,t=…,p=…$salt$hash"). A typed password is at most 10 characters, so it can
// never be mistaken for one.
QString hashPassword(const QString& plain);

// The file's name and where it lies.
inline const QString ParametersFileName = QStringLiteral("Param.par");
QString parametersFilePath(const QString& programFolder);

struct ParametersReading {
    ProgramParameters parameters; // what was read; the defaults for lines that do not read
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

// Reads the seven lines in code page 1250; numbers with the locale's decimal separator. Each line
// that reads is kept; a missing or damaged line gets its default, and the message names it. The
// file is not changed.
ParametersReading readProgramParameters(const QString& path);

// Writes the seven lines (a plain-text password hashed first), atomically and under the file's
// lock, and only when the text differs from what the file holds. Returns an error text, empty on
// success.
QString writeProgramParameters(const QString& path, ProgramParameters& parameters);

// Saves what changed from `base` (the parameters as last read or written) to `wanted` over what
// the file holds now, so that a value another program saved meanwhile is not put back; under the
// file's lock, atomically, and only when the text changes. `wanted` becomes what the file holds
// afterwards. Returns an error text, empty on success.
QString saveProgramParameters(const QString& path, const ProgramParameters& base, ProgramParameters& wanted);

// A number typed or read with the locale's decimal separator (and, when allowed, its group
// separator, as typed in a window); nullopt when it is empty or not a number.
std::optional<Money> readDecimalText(const QString& text, bool groupSeparators = false);

// The shortest decimal text of an amount with the locale's decimal separator: "8,5", "0", "4500".
QString shortestDecimalText(Money value);

} // namespace shell
