#pragma once
// The result of the PIT-5 computation for one owner: twelve months of declaration boxes (each a
// year-to-date figure unless named month-only), the header texts of the declaration, the amount
// to pay for the settlement month with its texts, and the messages the computation showed.

#include "store/money.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace incometax {

// One income source as the declaration's source sections print it.
struct Pit5Source {
    QString NIP, REGON, name, place;
    float share = 0; // the owner's share of the month
    Money revenue, costs, income, loss; // year to date
};

struct Pit5Month {
    // Section C, year to date and month only.
    Money C19, C20, C21, C22, C23, C24, C25, C26, C27, C28, C29, C30;
    Money C19_month, C20_month, C21_month, C22_month, C23_month, C24_month, C25_month, C26_month, C27_month,
        C28_month, C29_month, C30_month;
    // The declaration, months 1 … the settlement month.
    Money D31, D32, D33, E34, E35, E36, E37, E38, E39, E40, E41, E43, F44, F45, G46, H47, I48, I49, J50, J51, J52,
        J53, J55, J57, J58, J59, J60, J61, J62, J63;
    QString E42, J54;
    QDate J56;
    Money tax; // from the scale, before the owner's reduction
    // The source sections: business sources 1 and 2 (boxes 64 … 81), rental sources 1 and 2
    // (boxes 114 … 127).
    Pit5Source business1, business2, rental1, rental2;
};

// The Money boxes by their names, for listing and printing them: {"C19", &Pit5Month::C19}, ….
struct Pit5Box {
    const char* name;
    Money Pit5Month::*field;
};
const std::vector<Pit5Box>& pit5MoneyBoxes();

struct Pit5Header {
    QString NIP;       // the owner's, trimmed
    QString period;    // settlement month "." working year: "3.2026"
    QString taxOffice; // URZAD, ULICA NR_DOMU, KOD_POCZT MIEJSC_US of the owner's office
    QString surname, firstName, birthDate, province, district, commune, street, house, flat, town, postalCode,
        postOffice;
};

struct Pit5Figures {
    int ownerLp = 0;
    int settlementMonth = 0;
    std::array<Pit5Month, 12> months{};
    Pit5Header header;
    Money payment;        // the amount to pay for the settlement month
    QString paymentText;  // "# ### ##0.00 zł"
    QString paymentWords; // the amount in words, grosze in words
    // One text per message box the computation showed: the stock-taking mismatches, then the
    // share check; lines separated by CR LF.
    QStringList messages;

    const Pit5Month& month(int m) const { return months[static_cast<size_t>(m - 1)]; }
};

} // namespace incometax
