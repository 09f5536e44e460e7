#pragma once
// The program parameters of "Param.par": the start password, the working year, the default
// voivodeship and four tax figures. They live for the whole run; "&Zapisz" of the parameters
// window writes them to the file, "&Anuluj" keeps what was typed for the run.

#include "store/money.h"

#include <QString>

#include <optional>

namespace shell {

struct ProgramParameters {
    // The start password as kept in line 1 of the file: a salted hash, or, in a file written
    // before passwords were hashed, the plain text (hashed on the next save). Empty: no password.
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
    // hash or, for a file from before hashing, against the plain text.
    bool passwordMatches(const QString& typed) const;
    // Keeps a new password as a salted hash ("" when the typed text is blank).
    void setPassword(const QString& typed);
    // Whether line 1 holds a hash rather than plain text.
    bool passwordIsHashed() const;
};

// The salted hash kept in place of a password: "sha256$<salt hex>$<hash hex>". A typed password
// is at most 10 characters, so it can never be mistaken for one.
QString hashPassword(const QString& plain);

// The file's name and where it lies.
inline const QString ParametersFileName = QStringLiteral("Param.par");
QString parametersFilePath(const QString& programFolder);

struct ParametersReading {
    ProgramParameters parameters; // what was read; the defaults where the file was damaged
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

// Reads the seven lines in code page 1250; numbers with the locale's decimal separator. A damaged
// file gives a message and the default values, and is left as it is.
ParametersReading readProgramParameters(const QString& path);

// Writes the seven lines; a plain-text password is hashed first. Returns an error text, empty on
// success.
QString writeProgramParameters(const QString& path, ProgramParameters& parameters);

// A number typed or read with the locale's decimal separator (and, when allowed, its group
// separator, as typed in a window); nullopt when it is empty or not a number.
std::optional<Money> readDecimalText(const QString& text, bool groupSeparators = false);

// The shortest decimal text of an amount with the locale's decimal separator: "8,5", "0", "4500".
QString shortestDecimalText(Money value);

} // namespace shell
