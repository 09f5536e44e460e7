#pragma once
// The program parameters of "Param.par": the start password, the working year, the default
// voivodeship and four tax figures. They live for the whole run; "&Zapisz" of the parameters
// window writes them to the file, "&Anuluj" keeps what was typed for the run.

#include "store/money.h"

#include <QString>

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
};

} // namespace shell
