#pragma once
// The invoice editor's refusals as the user reads them, written out so that a changed text fails
// the tests that check them.

#include <QString>

inline const QString NumberTakenText =
    QStringLiteral("Faktura o podanym numerze już istnieje. W trybie wprowadzania numer musi być unikalny. "
                   "Jeżeli chcesz zmienić treść istniejącej faktury to anuluj teraz wprowadzanie, wybierz "
                   "fakturę z listy i przejdź do modyfikacji.");
inline const QString InvalidNumberText = QStringLiteral("Niedopuszczalny numer faktury !!!");
inline const QString PaymentsDifferText =
    QStringLiteral("Wartość brutto faktury nie jest równa kwocie rozpisanej w sposobach zapłaty. Suma "
                   "sposobów/terminów zapłaty musi być równa wartości faktury !!!");
inline const QString IdentityChangedText =
    QStringLiteral("Przy zmianie faktury nie można zmienić jej serii, numeru ani daty wystawienia.");
