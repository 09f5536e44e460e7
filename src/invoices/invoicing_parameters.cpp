/*
 * Reads, checks, normalises and saves the ten invoicing-parameter lines, and reads and writes the
 * issuer list. Keys are tied to fields by position: keys(), lines() and line() all follow the same
 * ten-entry order. choicesFrom and parametersFrom translate between the line texts and the
 * dialog's controls, and a round trip through both puts every line into its normal form. Reading
 * is forgiving: it keeps what it can and gathers everything else into one problem text. Saving
 * takes the file lock, reads the file again under it, and merges in only the lines the user
 * changed from the base.
 */
#include "invoices/invoicing_parameters.h"

#include "shell/input_rules.h"
#include "shell/parameter_file.h"

#include <QDir>
#include <QRegularExpression>

namespace invoices {

namespace {

constexpr int LineCount = 10;

// Accepts one to nine digits, with an optional sign and surrounding spaces, so the result always
// fits an int. Inputs such as "12a", an empty text or a ten-digit number give nothing.
std::optional<int> wholeNumber(const QString& text)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

void refuse(const QString& key, const QString& message)
{
    throw shell::InputRefusal(key, message);
}

void checkOneOf(const QString& key, const QString& value, const QStringList& allowed)
{
    if (!allowed.contains(value))
        refuse(key, QStringLiteral("Pole %1 przyjmuje %2, podano „%3”.")
                        .arg(key, allowed.join(QStringLiteral(" albo ")), value));
}

void checkCount(const QString& key, const QString& value, int lowest)
{
    const std::optional<int> n = wholeNumber(value);
    if (!n)
        refuse(key, QStringLiteral("Pole %1 przyjmuje liczbę całkowitą, podano „%2”.").arg(key, value));
    shell::checkRange(*n, lowest, MostCopies, key);
}

} // namespace

QStringList InvoicingParameters::lines() const
{
    return {Ceny, Wystawia, Miejsce, Zaplata, Druk, Stopka, VAT, Nadruk, Ile1, Ile2};
}

const QStringList& InvoicingParameters::keys()
{
    static const QStringList k = {QStringLiteral("Ceny"),   QStringLiteral("Wystawia"), QStringLiteral("Miejsce"),
                                  QStringLiteral("Zaplata"), QStringLiteral("Druk"),    QStringLiteral("Stopka"),
                                  QStringLiteral("VAT"),    QStringLiteral("Nadruk"),   QStringLiteral("Ile1"),
                                  QStringLiteral("Ile2")};
    return k;
}

QString* InvoicingParameters::line(const QString& key)
{
    // This array must stay in the same order as keys() and lines(), because the index i is what
    // ties each key to its field.
    QString* fields[] = {&Ceny, &Wystawia, &Miejsce, &Zaplata, &Druk, &Stopka, &VAT, &Nadruk, &Ile1, &Ile2};
    for (int i = 0; i < LineCount; ++i)
        if (keys().at(i).compare(key, Qt::CaseInsensitive) == 0)
            return fields[i];
    return nullptr;
}

// All comparisons are exact and case-sensitive. fillPaid and printEvent are on for any text except
// their "No" values, while pricesGross is on only for exactly "BRUTTO".
InvoicingParameterChoices choicesFrom(const InvoicingParameters& p)
{
    InvoicingParameterChoices c;
    c.pricesGross = p.Ceny == QLatin1String("BRUTTO");
    c.issuer = p.Wystawia;
    c.place = p.Miejsce;
    c.fillPaid = p.Zaplata != QLatin1String("ZapNie");
    c.printEvent = p.Druk != QLatin1String("DruNie");
    c.footer = p.Stopka;
    c.notToRegister = p.VAT == QLatin1String("VATNie");
    // An unknown imprint mode keeps the default "NadRaz" and ignores both counts. A count that is
    // not a whole number keeps its default value.
    if (p.Nadruk == QLatin1String("NadOdz")) {
        c.imprint = p.Nadruk;
        c.originals = wholeNumber(p.Ile1).value_or(c.originals);
        c.separateCopies = wholeNumber(p.Ile2).value_or(c.separateCopies);
    } else if (p.Nadruk == QLatin1String("NadRaz") || p.Nadruk == QLatin1String("NadBez")) {
        c.imprint = p.Nadruk;
        c.copies = wholeNumber(p.Ile1).value_or(c.copies);
    }
    return c;
}

// Writes only canonical values. For example, a Zaplata of "xyz" reads as fillPaid on and comes
// back as "ZapTak". Outside "NadOdz", Ile2 always becomes "0".
InvoicingParameters parametersFrom(const InvoicingParameterChoices& c)
{
    InvoicingParameters p;
    p.Ceny = c.pricesGross ? QStringLiteral("BRUTTO") : QStringLiteral("NETTO");
    p.Wystawia = c.issuer;
    p.Miejsce = c.place;
    p.Zaplata = c.fillPaid ? QStringLiteral("ZapTak") : QStringLiteral("ZapNie");
    p.Druk = c.printEvent ? QStringLiteral("DruTak") : QStringLiteral("DruNie");
    p.Stopka = c.footer;
    p.VAT = c.notToRegister ? QStringLiteral("VATNie") : QStringLiteral("VATTak");
    p.Nadruk = c.imprint;
    const bool separate = c.imprint == QLatin1String("NadOdz");
    p.Ile1 = QString::number(separate ? c.originals : c.copies);
    p.Ile2 = separate ? QString::number(c.separateCopies) : QStringLiteral("0");
    return p;
}

void checkInvoicingParameters(const InvoicingParameters& p, const InvoicingParameters& stored)
{
    const QStringList& k = InvoicingParameters::keys();
    checkOneOf(k[0], p.Ceny, {QStringLiteral("NETTO"), QStringLiteral("BRUTTO")});
    // Indexes 1, 2 and 5 are Wystawia, Miejsce and Stopka. Each is stored as one line of the file,
    // so a line break would shift every line after it.
    for (int line : {1, 2, 5})
        if (p.lines().at(line).contains(QLatin1Char('\n')) || p.lines().at(line).contains(QLatin1Char('\r')))
            refuse(k[line], QStringLiteral("Pole %1 jest jednym wierszem tekstu.").arg(k[line]));
    shell::checkTypedLength(p.Wystawia, IssuerWidth, k[1]);
    shell::checkTypedLength(p.Miejsce, PlaceWidth, k[2]);
    checkOneOf(k[3], p.Zaplata, {QStringLiteral("ZapTak"), QStringLiteral("ZapNie")});
    checkOneOf(k[4], p.Druk, {QStringLiteral("DruTak"), QStringLiteral("DruNie")});
    shell::checkTypedLength(p.Stopka, FooterWidth, k[5]);
    checkOneOf(k[6], p.VAT, {QStringLiteral("VATNie"), QStringLiteral("VATTak")});
    QStringList modes{QStringLiteral("NadRaz"), QStringLiteral("NadBez")};
    if (stored.Nadruk == QLatin1String("NadOdz"))
        modes << stored.Nadruk;
    checkOneOf(k[7], p.Nadruk, modes);
    const bool separate = p.Nadruk == QLatin1String("NadOdz");
    checkCount(k[8], p.Ile1, 1);
    if (separate)
        checkCount(k[9], p.Ile2, 0);
    else
        checkOneOf(k[9], p.Ile2, {QStringLiteral("0")});
}

QString invoicingParametersPath(const QString& companyFolder)
{
    return QDir(companyFolder).filePath(InvoicingParametersFileName);
}

QString issuerListPath(const QString& companyFolder)
{
    return QDir(companyFolder).filePath(IssuerListFileName);
}

InvoicingParametersReading readInvoicingParameters(const QString& companyFolder)
{
    InvoicingParametersReading reading;
    const QString path = invoicingParametersPath(companyFolder);
    const shell::ParameterFileLines file = shell::readParameterFileLines(path);
    // A missing file is not treated as a problem. The reading keeps the defaults, with fileFound
    // false and an empty problem text.
    if (!file.found)
        return reading;
    reading.fileFound = true;
    const QString shown = QDir::toNativeSeparators(path);
    // If the file is unreadable or too large, no line is taken from it. The reading keeps all the
    // defaults and sets a problem text.
    if (!file.wasRead()) {
        const QString unreadable =
            file.tooLarge
                ? QStringLiteral("Plik \"%1\" jest za duży (%2 bajtów), by był plikiem parametrów.").arg(shown).arg(file.size)
                : QStringLiteral("Błąd odczytu pliku \"%1\": %2.").arg(shown, file.readError);
        reading.problem = unreadable + QStringLiteral(" Przyjęto wartości domyślne parametrów fakturowania; plik "
                                                      "zostanie zastąpiony dopiero po ich zapisaniu.");
        return reading;
    }
    const QStringList& lines = file.lines;
    QStringList problems;
    // A file with fewer than ten lines is reported, but the lines it does have are still used. Any
    // lines beyond the tenth are ignored.
    if (lines.size() < LineCount)
        problems << QStringLiteral("ma %1 z %2 wierszy").arg(lines.size()).arg(LineCount);
    InvoicingParameters& p = reading.parameters;
    // A width of zero means the line has no length limit. A text line that is too long is reported
    // and skipped, so it keeps its default instead of being cut.
    const int widths[] = {0, IssuerWidth, PlaceWidth, 0, 0, FooterWidth, 0, 0, 0, 0};
    for (int i = 0; i < LineCount && i < lines.size(); ++i) {
        const QString& key = InvoicingParameters::keys().at(i);
        if (widths[i] > 0 && lines[i].size() > widths[i]) {
            problems << QStringLiteral("wiersz %1 ma %2 znaków, a mieści najwyżej %3").arg(i + 1).arg(lines[i].size()).arg(widths[i]);
            continue;
        }
        *p.line(key) = lines[i];
    }
    // The counts are numbers: line 9 always, line 10 for "NadOdz".
    const InvoicingParameters defaults;
    if (lines.size() > 8 && !wholeNumber(p.Ile1)) {
        problems << QStringLiteral("w wierszu 9 \"%1\" nie jest liczbą całkowitą").arg(p.Ile1);
        p.Ile1 = defaults.Ile1;
    }
    if (lines.size() > 9 && p.Nadruk == QLatin1String("NadOdz") && !wholeNumber(p.Ile2)) {
        problems << QStringLiteral("w wierszu 10 \"%1\" nie jest liczbą całkowitą").arg(p.Ile2);
        p.Ile2 = defaults.Ile2;
    }
    if (!problems.isEmpty())
        reading.problem = QStringLiteral("Plik parametrów fakturowania \"%1\" jest uszkodzony: %2. Przyjęto to, co dało "
                                         "się odczytać, a w pozostałych wierszach wartości domyślne; plik zostanie "
                                         "zapisany dopiero po zapisaniu parametrów.")
                              .arg(shown, problems.join(QStringLiteral("; ")));
    return reading;
}

QString writeInvoicingParameters(const QString& companyFolder, const InvoicingParameters& parameters)
{
    const QString path = invoicingParametersPath(companyFolder);
    // The lock is held until the function returns, so it covers the write. The write is skipped
    // when the bytes would not change.
    const shell::ParameterFileLock lock(path);
    return shell::writeParameterFileIfChanged(path, shell::parameterFileBytes(parameters.lines()));
}

QString saveInvoicingParameters(const QString& companyFolder, const InvoicingParameters& base, InvoicingParameters& wanted)
{
    const QString path = invoicingParametersPath(companyFolder);
    const shell::ParameterFileLock lock(path);
    // The file is read again while the lock is held, so the merge starts from what the file holds
    // now rather than from the caller's older reading.
    const InvoicingParametersReading onDisk = readInvoicingParameters(companyFolder);
    // If the file is missing or damaged, wanted is written whole. Otherwise only the lines where
    // wanted differs from base replace the file's lines. For example, base Miejsce "A", wanted "B"
    // and file "C" gives "B", while a line the user left unchanged keeps the file's value.
    const bool fileReads = onDisk.fileFound && onDisk.problem.isEmpty();
    InvoicingParameters merged = fileReads ? onDisk.parameters : wanted;
    if (fileReads) {
        // line() is non-const, which is why a copy of base is needed here.
        InvoicingParameters baseCopy = base;
        for (const QString& key : InvoicingParameters::keys())
            if (*wanted.line(key) != *baseCopy.line(key))
                *merged.line(key) = *wanted.line(key);
    }
    const QString error = shell::writeParameterFileIfChanged(path, shell::parameterFileBytes(merged.lines()));
    // wanted is updated only when the write succeeds. On failure the caller keeps the values it
    // asked for.
    if (error.isEmpty())
        wanted = merged;
    return error;
}

InvoicingParametersReading prepareInvoicingParameters(const QString& companyFolder, QString* writeError)
{
    InvoicingParametersReading reading = readInvoicingParameters(companyFolder);
    if (reading.problem.isEmpty()) {
        // The dialog writes what its controls show: the normal form of the lines.
        const InvoicingParameters normal = parametersFrom(choicesFrom(reading.parameters));
        const QString error = writeInvoicingParameters(companyFolder, normal);
        if (writeError)
            *writeError = error;
        // The normalised values replace the reading only after they are on disk, so the dialog
        // shows what the file actually holds.
        if (error.isEmpty())
            reading.parameters = normal;
    }
    return reading;
}

QStringList readIssuerList(const QString& companyFolder)
{
    const QString path = issuerListPath(companyFolder);
    QStringList issuers;
    for (const QString& line : shell::readParameterFileLines(path).lines)
        if (!line.trimmed().isEmpty())
            issuers << line;
    return issuers;
}

QString writeIssuerList(const QString& companyFolder, const QStringList& issuers)
{
    // Takes the same kind of file lock as the parameters file, and leaves the file untouched when
    // the bytes are unchanged.
    const QString path = issuerListPath(companyFolder);
    const shell::ParameterFileLock lock(path);
    return shell::writeParameterFileIfChanged(path, shell::parameterFileBytes(issuers));
}

QStringList withIssuer(const QStringList& issuers, const QString& name)
{
    // No duplicate or blank check is made here.
    return issuers + QStringList{name};
}

QStringList withoutIssuer(const QStringList& issuers, const QString& name)
{
    // The comparison trims both texts but respects letter case. For example, "  ABC" is removed by
    // "ABC", but "abc" is kept.
    QStringList kept;
    for (const QString& issuer : issuers)
        if (issuer.trimmed() != name.trimmed())
            kept << issuer;
    return kept;
}

} // namespace invoices
