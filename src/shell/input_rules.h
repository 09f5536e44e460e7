#pragma once
// The rules of typed input that the windows' controls enforce (a mask, a length, a range, codes
// in capitals), kept here so that every way into an operation applies them: a window's control
// only ever lets a value through that passes them, and the operation refuses any other value with
// a message naming the field instead of cutting or reshaping it.

#include "shell/company_catalogue.h"
#include "store/field.h"

#include <QString>

namespace shell {

// A value that the field's control would not have let through. The message names the field.
class InputRefusal : public CatalogueRefusal {
public:
    InputRefusal(const QString& field, const QString& message)
        : CatalogueRefusal(Kind::Error, errorCaption(), message, field) {}
};

// A code, symbol or NIP as it is checked and stored: without blanks around it.
QString trimmedCode(const QString& text);
// The same in capitals, for the fields typed in capitals.
QString capitalCode(const QString& text);

// The postal code mask "99-999": five digits (a digit not typed stays a blank) and the dash.
bool fitsPostalMask(const QString& text);
// A typed postal code as it is stored: a code that fits the mask, with blanks around it dropped;
// an empty result for a code left blank (no text, the lone dash or the empty mask), which each
// catalogue stores in its own way. Refuses with a message naming `field` a text the mask does
// not let through ("1234", "90001", "AB-CDE").
QString postalCodeInput(const QString& text, const QString& field);

// Refuses a text longer than the control lets the user type.
void checkTypedLength(const QString& text, int maxLength, const QString& field);
// The same for a box as wide as its field: the width and the name are the field's.
void checkTypedLength(const QString& text, const store::FieldRef& field);
// Refuses a number outside the control's range.
void checkRange(qint64 value, qint64 lowest, qint64 highest, const QString& field);

} // namespace shell
