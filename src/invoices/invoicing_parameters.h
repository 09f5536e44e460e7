#pragma once
// The company's invoicing defaults, ten lines of "ParamFakt.par" in the company folder, and the
// names of the persons who issue invoices, one a line in "ParamWystawia.par". Both files are in
// code page 1250, as "Param.par" is; they are saved under a lock and replaced atomically.

#include <QString>
#include <QStringList>

#include <optional>

namespace invoices {

inline const QString InvoicingParametersFileName = QStringLiteral("ParamFakt.par");
inline const QString IssuerListFileName = QStringLiteral("ParamWystawia.par");
inline const QString InvoicingParametersCaption = QStringLiteral("Parametry fakturowania");

// The ten lines as their texts. Each reader tests them as it needs; the dialog writes only the
// values named beside each line.
struct InvoicingParameters {
    QString Ceny = QStringLiteral("NETTO");     // 1: "NETTO" or "BRUTTO", the catalogue's price entry
    QString Wystawia;                           // 2: the issuing person, at most 40
    QString Miejsce;                            // 3: the place of issue, at most 40
    QString Zaplata = QStringLiteral("ZapNie"); // 4: "ZapTak" fills "Zapłacono" with the gross total
    QString Druk = QStringLiteral("DruNie");    // 5: "DruTak" prints the event's description
    QString Stopka;                             // 6: the invoice footer, at most 160
    QString VAT = QStringLiteral("VATTak");     // 7: "VATNie": new invoices are not booked to the register
    QString Nadruk = QStringLiteral("NadRaz");  // 8: imprint mode "NadRaz", "NadBez" or "NadOdz"
    QString Ile1 = QStringLiteral("2");         // 9: copies; originals for "NadOdz"
    QString Ile2 = QStringLiteral("0");         // 10: copies for "NadOdz", otherwise "0"

    // What the invoice editor and the product catalogue read from them.
    bool pricesEnteredGross() const { return Ceny == QLatin1String("BRUTTO"); }
    bool fillPaidAmount() const { return Zaplata == QLatin1String("ZapTak"); }
    bool printEventDescription() const { return Druk == QLatin1String("DruTak"); }
    bool bookVatToRegister() const { return VAT != QLatin1String("VATNie"); }

    QStringList lines() const;
    // The keys of the command line, one per line in order: Ceny, Wystawia, …, Ile2.
    static const QStringList& keys();
    QString* line(const QString& key); // by key, letter case ignored; nullptr for an unknown key

    bool operator==(const InvoicingParameters&) const = default;
};

// The dialog's controls, as it sets them from the lines and writes them back.
struct InvoicingParameterChoices {
    bool pricesGross = false;  // "wprowadzanie w cenach brutto"
    QString issuer;
    QString place;
    bool fillPaid = false;     // on unless line 4 is "ZapNie"
    bool printEvent = false;   // on unless line 5 is "DruNie"
    QString footer;
    bool notToRegister = false; // on exactly when line 7 is "VATNie"
    QString imprint = QStringLiteral("NadRaz");
    int copies = 2;            // the count of "NadRaz" or "NadBez"
    int originals = 1;         // "Ile oryginałów" of "NadOdz"
    int separateCopies = 1;    // "Ile kopii" of "NadOdz"
};
inline constexpr int IssuerWidth = 40;
inline constexpr int PlaceWidth = 40;
inline constexpr int FooterWidth = 160;
inline constexpr int MostCopies = 99;

InvoicingParameterChoices choicesFrom(const InvoicingParameters& parameters);
InvoicingParameters parametersFrom(const InvoicingParameterChoices& choices);

// Refuses (shell::InputRefusal naming the key) values the dialog cannot write: a text longer
// than its box, a line 1, 4, 5, 7 or 8 other than its values, a count that is no whole number in
// the spin field's range (copies 1 … 99; "NadOdz": originals 1 … 99, copies 0 … 99), a line 10
// other than "0" outside "NadOdz". "NadOdz" itself cannot be chosen in the dialog: it is accepted
// only when `stored` holds it already.
void checkInvoicingParameters(const InvoicingParameters& parameters, const InvoicingParameters& stored);

QString invoicingParametersPath(const QString& companyFolder);
QString issuerListPath(const QString& companyFolder);

struct InvoicingParametersReading {
    InvoicingParameters parameters; // what was read; the defaults for lines that do not read
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

// Reads the ten lines. A missing line, a count that is no whole number or a text longer than its
// box takes its default, and `problem` names it; a file over 64 KiB is not read. The file is not
// changed.
InvoicingParametersReading readInvoicingParameters(const QString& companyFolder);

// Writes the ten lines whole (only when the text changes). Returns an error text, empty on success.
QString writeInvoicingParameters(const QString& companyFolder, const InvoicingParameters& parameters);
// Saves the lines changed from `base` (as last read) to `wanted` over what the file holds now, so
// that a line another program saved meanwhile stays; `wanted` becomes what the file holds.
QString saveInvoicingParameters(const QString& companyFolder, const InvoicingParameters& base,
                                InvoicingParameters& wanted);

// The parameters dialog on showing: a missing file is created with the defaults and a file that
// reads cleanly is written in its normal form; a damaged one is left as it is until the user
// saves. Returns the reading (its problem to show) and sets `writeError` when writing failed.
InvoicingParametersReading prepareInvoicingParameters(const QString& companyFolder, QString* writeError);

// The issuing persons: the file's lines that are not blank after trimming, as they stand.
QStringList readIssuerList(const QString& companyFolder);
// Writes the names one a line. Returns an error text, empty on success.
QString writeIssuerList(const QString& companyFolder, const QStringList& issuers);
// The list with the name added at its end (a name listed already is listed twice).
QStringList withIssuer(const QStringList& issuers, const QString& name);
// The list without every name equal to this one after trimming both.
QStringList withoutIssuer(const QStringList& issuers, const QString& name);

} // namespace invoices
