/*
 * Keeps a company's invoice print settings in a twelve-line parameter file and turns them into the
 * values printed on an invoice. Each of the five printed parameters has a value and a source code
 * telling printing where to take it from: the invoice, the invoicing parameters, the last
 * remembered value or, for the issuer only, nowhere. Reading starts from defaults, replaces only
 * lines that parse and gathers problems into one message. Saving merges the user's changes into
 * what is on disk while the file lock is held. After printing, three functions store the printed
 * values wherever the per-parameter save modes say, then reset those modes to Remember.
 */
#include "invoices/invoice_print_settings.h"

#include "catalogues/contractors.h"
#include "invoices/invoice_details.h"
#include "shell/input_rules.h"
#include "shell/operation_unit.h"
#include "shell/parameter_file.h"
#include "shell/program.h"
#include "store/cursor.h"
#include "store/store_error.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace invoices {

namespace {

// Line layout, counted from 1: issuer and its source, place and its source, description flag and
// its source, footer and its source, three imprint lines, then the imprint source.
constexpr int LineCount = 12;

// The description flag's two line values; the same pair is written to the invoicing parameters'
// Druk.
const QString Drukuj = QStringLiteral("DruTak");
const QString NieDrukuj = QStringLiteral("DruNie");

// A parameter's prefix forms its source codes in sourceCode: Place with Parameters gives
// "MieCzyPar".
QString prefixOf(PrintParameter parameter)
{
    switch (parameter) {
    case PrintParameter::Issuer: return QStringLiteral("Naz");
    case PrintParameter::Place: return QStringLiteral("Mie");
    case PrintParameter::Description: return QStringLiteral("Dru");
    case PrintParameter::Footer: return QStringLiteral("Sto");
    case PrintParameter::Imprint: return QStringLiteral("Nad");
    }
    return {};
}

// The sources a parameter offers.
bool offers(PrintParameter parameter, PrintSource source)
{
    // None is offered only to the issuer, Invoice to every parameter but the imprint, and
    // Parameters and LastTime to all.
    if (source == PrintSource::None)
        return parameter == PrintParameter::Issuer;
    if (source == PrintSource::Invoice)
        return parameter != PrintParameter::Imprint;
    return true;
}

std::optional<PrintSource> sourceFromCode(PrintParameter parameter, const QString& code)
{
    // Only offered sources can match, so another parameter's code, such as "MieCzyPar" on the
    // footer's line, reads as wrong.
    for (PrintSource s : {PrintSource::None, PrintSource::Invoice, PrintSource::Parameters, PrintSource::LastTime})
        if (offers(parameter, s) && sourceCode(parameter, s) == code)
            return s;
    return std::nullopt;
}

std::optional<int> wholeNumber(const QString& text)
{
    // At most nine digits keep toInt within int; " 12 " gives 12, while "1e3" or an empty line
    // gives nothing.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

// The three lines of an imprint: its mode, its count (the originals for "NadOdz") and the copies
// of "NadOdz" ("0" otherwise).
QStringList imprintLines(const ImprintChoice& imprint)
{
    const bool separate = imprint.mode == ImprintSeparate;
    // Separate mode with 2 originals and 1 copy gives the mode, "2" and "1"; another mode with 3
    // copies gives the mode, "3" and "0".
    return {imprint.mode, QString::number(separate ? imprint.originals : imprint.copies),
            separate ? QString::number(imprint.separateCopies) : QStringLiteral("0")};
}

// The imprint of three lines; nothing when the mode or a count its mode needs does not read.
std::optional<ImprintChoice> imprintFromLines(const QString& mode, const QString& count, const QString& second)
{
    ImprintChoice c;
    c.mode = mode;
    const std::optional<int> first = wholeNumber(count);
    // Separate mode needs 1 to MostCopies originals and 0 to MostCopies copies; the other two
    // known modes read only the count, 1 to MostCopies, and ignore the third line.
    if (mode == ImprintSeparate) {
        const std::optional<int> copies = wholeNumber(second);
        if (!first || !copies || *first < 1 || *first > MostCopies || *copies < 0 || *copies > MostCopies)
            return std::nullopt;
        c.originals = *first;
        c.separateCopies = *copies;
        return c;
    }
    if (mode != ImprintBoth && mode != ImprintNone)
        return std::nullopt;
    if (!first || *first < 1 || *first > MostCopies)
        return std::nullopt;
    c.copies = *first;
    return c;
}

QString damagedMessage(const QString& path, const QString& what)
{
    // The path is shown with the platform's separators.
    return QStringLiteral("Plik parametrów wydruku faktury \"%1\" jest uszkodzony: %2. Przyjęto to, co dało się "
                          "odczytać, a w pozostałych wierszach wartości domyślne.")
        .arg(QDir::toNativeSeparators(path), what);
}

void refuse(const QString& field, const QString& message)
{
    throw shell::InputRefusal(field, message);
}

} // namespace

QString missingInvoiceMessage(const InvoiceNumber& number)
{
    return QStringLiteral("Nie ma faktury serii \"%1\" o numerze %2.").arg(number.series).arg(number.number);
}

ImprintChoice imprintOf(const InvoicingParameters& parameters)
{
    const InvoicingParameterChoices c = choicesFrom(parameters);
    return ImprintChoice{c.imprint, c.copies, c.originals, c.separateCopies};
}

PrintSource InvoicePrintSettings::source(PrintParameter parameter) const
{
    switch (parameter) {
    case PrintParameter::Issuer: return issuerSource;
    case PrintParameter::Place: return placeSource;
    case PrintParameter::Description: return descriptionSource;
    case PrintParameter::Footer: return footerSource;
    case PrintParameter::Imprint: return imprintSource;
    }
    return PrintSource::None;
}

void InvoicePrintSettings::setSource(PrintParameter parameter, PrintSource s)
{
    // A source the parameter does not offer is ignored, and the current one stays.
    if (!offers(parameter, s))
        return;
    switch (parameter) {
    case PrintParameter::Issuer: issuerSource = s; break;
    case PrintParameter::Place: placeSource = s; break;
    case PrintParameter::Description: descriptionSource = s; break;
    case PrintParameter::Footer: footerSource = s; break;
    case PrintParameter::Imprint: imprintSource = s; break;
    }
}

QStringList InvoicePrintSettings::lines() const
{
    // This order must match settingsFromLines and saveInvoicePrintSettings, which treat zero-based
    // positions 8 to 10 as the imprint.
    QStringList l{issuer,
                  sourceCode(PrintParameter::Issuer, issuerSource),
                  place,
                  sourceCode(PrintParameter::Place, placeSource),
                  description ? Drukuj : NieDrukuj,
                  sourceCode(PrintParameter::Description, descriptionSource),
                  footer,
                  sourceCode(PrintParameter::Footer, footerSource)};
    l << imprintLines(imprint);
    l << sourceCode(PrintParameter::Imprint, imprintSource);
    return l;
}

QString sourceCode(PrintParameter parameter, PrintSource source)
{
    switch (source) {
    case PrintSource::None: return QString();
    // None gives an empty code line; the other sources add a fixed suffix to the parameter's
    // prefix.
    case PrintSource::Invoice: return prefixOf(parameter) + QStringLiteral("CzyFak");
    case PrintSource::Parameters: return prefixOf(parameter) + QStringLiteral("CzyPar");
    case PrintSource::LastTime: return prefixOf(parameter) + QStringLiteral("CzyNie");
    }
    return QString();
}

InvoicePrintSettings defaultPrintSettings(const InvoicingParameters& parameters, const QString& issuerBox)
{
    // The sources keep the struct's own initial values; only the five values come from the
    // parameters and the issuer box.
    InvoicePrintSettings s;
    s.issuer = issuerBox;
    s.place = parameters.Miejsce;
    s.description = parameters.printEventDescription();
    s.footer = parameters.Stopka;
    s.imprint = imprintOf(parameters);
    return s;
}

QString invoicePrintSettingsPath(const QString& companyFolder)
{
    return QDir(companyFolder).filePath(InvoicePrintSettingsFileName);
}

namespace {

// The settings of the file's lines; a line that is missing or does not read keeps its value of
// `defaults` and is named in `problems`.
InvoicePrintSettings settingsFromLines(const QStringList& lines, const InvoicePrintSettings& defaults,
                                       QStringList& problems)
{
    InvoicePrintSettings s = defaults;
    // A short file is reported once, but the lines it has are still read; lines beyond twelve are
    // ignored without a problem.
    if (lines.size() < LineCount)
        problems << QStringLiteral("ma %1 z %2 wierszy").arg(lines.size()).arg(LineCount);
    // Lines are numbered from 1, as in the messages; a number past the end yields nothing and adds
    // no further problem.
    const auto line = [&](int number) -> std::optional<QString> {
        if (number > lines.size())
            return std::nullopt;
        return lines.at(number - 1);
    };
    const auto wrong = [&](int number) {
        // Called only after line() has found the line, so at() stays in range.
        problems << QStringLiteral("wiersz %1 \"%2\" jest nieprawidłowy").arg(number).arg(lines.at(number - 1));
    };
    const auto text = [&](int number, int width, QString& into) {
        if (const std::optional<QString> l = line(number)) {
            // A value that is too long is reported, not cut, and the default stays: a footer
            // longer than FooterWidth keeps the default footer.
            if (l->size() > width)
                problems << QStringLiteral("wiersz %1 ma %2 znaków, a mieści najwyżej %3").arg(number).arg(l->size()).arg(width);
            else
                into = *l;
        }
    };
    const auto source = [&](int number, PrintParameter parameter) {
        if (const std::optional<QString> l = line(number)) {
            if (const std::optional<PrintSource> found = sourceFromCode(parameter, *l))
                s.setSource(parameter, *found);
            else
                wrong(number);
        }
    };
    text(1, IssuerWidth, s.issuer);
    source(2, PrintParameter::Issuer);
    text(3, PlaceWidth, s.place);
    source(4, PrintParameter::Place);
    if (const std::optional<QString> l = line(5)) {
        if (*l == Drukuj || *l == NieDrukuj)
            s.description = *l == Drukuj;
        else
            wrong(5);
    }
    source(6, PrintParameter::Description);
    text(7, FooterWidth, s.footer);
    source(8, PrintParameter::Footer);
    // The imprint is read only when all three lines exist, at zero-based 8 to 10, and it is
    // replaced as a whole or not at all.
    if (lines.size() >= 11) {
        if (const std::optional<ImprintChoice> imprint = imprintFromLines(lines[8], lines[9], lines[10]))
            s.imprint = *imprint;
        else
            problems << QStringLiteral("wiersze 9-11 \"%1\", \"%2\", \"%3\" nie są nadrukiem z liczbą egzemplarzy")
                            .arg(lines[8], lines[9], lines[10]);
    }
    source(12, PrintParameter::Imprint);
    return s;
}

} // namespace

InvoicePrintSettingsReading readInvoicePrintSettings(const QString& companyFolder, const InvoicePrintSettings& defaults)
{
    // A missing file gives the defaults, fileFound false and no problem; a file too large or
    // unreadable gives the defaults with a problem and reads no line.
    InvoicePrintSettingsReading reading;
    reading.settings = defaults;
    const QString path = invoicePrintSettingsPath(companyFolder);
    const shell::ParameterFileLines file = shell::readParameterFileLines(path);
    if (!file.found)
        return reading;
    reading.fileFound = true;
    if (file.tooLarge) {
        reading.problem = damagedMessage(path, QStringLiteral("plik jest za duży (%1 bajtów)").arg(file.size));
        return reading;
    }
    if (!file.readError.isEmpty()) {
        reading.problem = damagedMessage(path, QStringLiteral("nie daje się odczytać (%1)").arg(file.readError));
        return reading;
    }
    QStringList problems;
    // All problems found in the lines go into one message joined by semicolons, while the settings
    // still hold whatever did read.
    reading.settings = settingsFromLines(file.lines, defaults, problems);
    if (!problems.isEmpty())
        reading.problem = damagedMessage(path, problems.join(QStringLiteral("; ")));
    return reading;
}

QString saveInvoicePrintSettings(const QString& companyFolder, const InvoicePrintSettings& base,
                                 InvoicePrintSettings& wanted)
{
    const QString path = invoicePrintSettingsPath(companyFolder);
    // The lock is held from the read to the write, so what is merged is exactly what gets
    // replaced.
    const shell::ParameterFileLock lock(path);
    // Read with wanted as the defaults, so lines the disk lacks take the wanted values.
    const InvoicePrintSettingsReading onDisk = readInvoicePrintSettings(companyFolder, wanted);
    InvoicePrintSettings merged = wanted;
    // A three-way merge happens only when the disk copy read without problems; otherwise wanted is
    // written whole. Lines the user changed from base take wanted, and the rest keep the disk.
    // With footer base "A", wanted "B" and disk "C" the result is "B"; with place base and wanted
    // "X" and disk "Y" it is "Y".
    if (onDisk.fileFound && onDisk.problem.isEmpty()) {
        QStringList lines = onDisk.settings.lines();
        const QStringList was = base.lines();
        const QStringList want = wanted.lines();
        // The imprint's three lines go together.
        const bool imprintChanged = was.mid(8, 3) != want.mid(8, 3);
        for (int i = 0; i < LineCount; ++i) {
            const bool changed = (i >= 8 && i <= 10) ? imprintChanged : was.at(i) != want.at(i);
            if (changed)
                lines[i] = want.at(i);
        }
        QStringList problems;
        // The merged lines are parsed back with wanted as the defaults; their problems are not
        // reported.
        merged = settingsFromLines(lines, wanted, problems);
    }
    const QString error = shell::writeParameterFileIfChanged(path, shell::parameterFileBytes(merged.lines()));
    // Only a successful write updates the caller's settings to what the file now holds.
    if (error.isEmpty())
        wanted = merged;
    return error;
}

QString writeInvoicePrintSettings(const QString& companyFolder, const InvoicePrintSettings& settings)
{
    const QString path = invoicePrintSettingsPath(companyFolder);
    const shell::ParameterFileLock lock(path);
    // Writes the settings whole, without reading or merging what is on disk.
    return shell::writeParameterFileIfChanged(path, shell::parameterFileBytes(settings.lines()));
}

InvoicePrintSettingsReading prepareInvoicePrintSettings(const QString& companyFolder,
                                                        const InvoicingParameters& parameters,
                                                        const QString& issuerBox, QString* writeError)
{
    const InvoicePrintSettings defaults = defaultPrintSettings(parameters, issuerBox);
    // A missing file is first created from the defaults, and a failed write goes to writeError
    // when one is given. Reading then goes ahead regardless and still yields the defaults.
    if (!QFile::exists(invoicePrintSettingsPath(companyFolder))) {
        const QString error = writeInvoicePrintSettings(companyFolder, defaults);
        if (writeError)
            *writeError = error;
    }
    return readInvoicePrintSettings(companyFolder, defaults);
}

void applyPrintSources(InvoicePrintValues& values, const InvoicePrintSettings& settings,
                       const InvoicingParameters& parameters, const std::optional<store::Record>& invoice,
                       const QString& issuerBox)
{
    // Without an invoice, an Invoice source leaves the value as it was.
    const auto fromInvoice = [&](const char* field, QString& into) {
        if (invoice)
            into = invoice->text(QString::fromLatin1(field));
    };
    switch (settings.issuerSource) {
    case PrintSource::Invoice: fromInvoice("BKTOWYSTAWIA", values.issuer); break;
    case PrintSource::Parameters: values.issuer = parameters.Wystawia; break;
    // For the issuer, LastTime means the issuer box, not settings.issuer; the other parameters
    // take the settings' values.
    case PrintSource::LastTime: values.issuer = issuerBox; break;
    case PrintSource::None: break;
    }
    switch (settings.placeSource) {
    case PrintSource::Invoice: fromInvoice("BMIEJSCEWYST", values.place); break;
    case PrintSource::Parameters: values.place = parameters.Miejsce; break;
    case PrintSource::LastTime: values.place = settings.place; break;
    case PrintSource::None: break;
    }
    switch (settings.descriptionSource) {
    case PrintSource::Invoice:
        if (invoice)
            values.description = invoice->boolean(QStringLiteral("BZDARZOPISDRUK"));
        break;
    case PrintSource::Parameters: values.description = parameters.printEventDescription(); break;
    case PrintSource::LastTime: values.description = settings.description; break;
    case PrintSource::None: break;
    }
    switch (settings.footerSource) {
    case PrintSource::Invoice: fromInvoice("BSTOPKA", values.footer); break;
    case PrintSource::Parameters: values.footer = parameters.Stopka; break;
    case PrintSource::LastTime: values.footer = settings.footer; break;
    case PrintSource::None: break;
    }
    switch (settings.imprintSource) {
    case PrintSource::Parameters: values.imprint = imprintOf(parameters); break;
    case PrintSource::LastTime: values.imprint = settings.imprint; break;
    // The imprint has no invoice field, so Invoice, like None, keeps the value.
    case PrintSource::Invoice:
    case PrintSource::None: break;
    }
}

void checkInvoicePrintValues(const InvoicePrintValues& values)
{
    // Lengths are checked against the same widths settingsFromLines accepts, and the third
    // argument names the refused field.
    shell::checkTypedLength(values.issuer, IssuerWidth, QStringLiteral("ParamNaz"));
    shell::checkTypedLength(values.place, PlaceWidth, QStringLiteral("ParamMie"));
    shell::checkTypedLength(values.footer, FooterWidth, QStringLiteral("ParamSto"));
    const ImprintChoice& i = values.imprint;
    // Counts are checked as the mode needs them: separate mode allows 0 copies but needs at least
    // one original.
    if (i.mode == ImprintSeparate) {
        shell::checkRange(i.originals, 1, MostCopies, QStringLiteral("ParamNadOdzIleO"));
        shell::checkRange(i.separateCopies, 0, MostCopies, QStringLiteral("ParamNadOdzIleK"));
    } else if (i.mode == ImprintBoth || i.mode == ImprintNone) {
        shell::checkRange(i.copies, 1, MostCopies, i.mode == ImprintBoth ? QStringLiteral("ParamNadRazIle")
                                                                         : QStringLiteral("ParamNadBezIle"));
    } else {
        refuse(QStringLiteral("Nadruk"),
               QStringLiteral("Nadruk przyjmuje NadRaz, NadBez albo NadOdz, podano „%1”.").arg(i.mode));
    }
}

QString rememberPrintValues(const QString& companyFolder, const InvoicePrintValues& values, SaveModes& modes,
                            InvoicePrintSettings& base, InvoicePrintSettings& settings, QString& issuerBox)
{
    // Modes are indexed by the PrintParameter value.
    const auto remembered = [&](PrintParameter p) { return modes[static_cast<size_t>(p)] == SaveMode::Remember; };
    if (remembered(PrintParameter::Issuer))
        issuerBox = values.issuer;
    if (remembered(PrintParameter::Place))
        settings.place = values.place;
    if (remembered(PrintParameter::Description))
        settings.description = values.description;
    if (remembered(PrintParameter::Footer))
        settings.footer = values.footer;
    if (remembered(PrintParameter::Imprint))
        settings.imprint = values.imprint;
    settings.issuer = issuerBox;
    // Modes return to Remember before saving, whether or not the save then succeeds.
    modes.fill(SaveMode::Remember);
    const QString error = saveInvoicePrintSettings(companyFolder, base, settings);
    // base follows a successful save, so the next save's merge compares against what was written.
    if (error.isEmpty())
        base = settings;
    return error;
}

QString savePrintValuesToParameters(const QString& companyFolder, const InvoicePrintValues& values, SaveModes& modes,
                                    InvoicingParameters& parameters)
{
    const auto chosen = [&](PrintParameter p) { return modes[static_cast<size_t>(p)] == SaveMode::Parameters; };
    InvoicingParameters wanted = parameters;
    if (chosen(PrintParameter::Issuer))
        wanted.Wystawia = values.issuer;
    if (chosen(PrintParameter::Place))
        wanted.Miejsce = values.place;
    if (chosen(PrintParameter::Description))
        wanted.Druk = values.description ? Drukuj : NieDrukuj;
    if (chosen(PrintParameter::Footer))
        wanted.Stopka = values.footer;
    if (chosen(PrintParameter::Imprint)) {
        // The imprint is converted through the choice form, and only Nadruk, Ile1 and Ile2 are
        // taken back; every other parameter stays as wanted already holds it.
        InvoicingParameterChoices c = choicesFrom(wanted);
        c.imprint = values.imprint.mode;
        c.copies = values.imprint.copies;
        c.originals = values.imprint.originals;
        c.separateCopies = values.imprint.separateCopies;
        const InvoicingParameters p = parametersFrom(c);
        wanted.Nadruk = p.Nadruk;
        wanted.Ile1 = p.Ile1;
        wanted.Ile2 = p.Ile2;
    }
    modes.fill(SaveMode::Remember);
    // Saved with parameters as the base; parameters becomes wanted only when no error comes back.
    const QString error = saveInvoicingParameters(companyFolder, parameters, wanted);
    if (error.isEmpty())
        parameters = wanted;
    return error;
}

void savePrintValuesToInvoice(shell::Program& program, const InvoiceNumber& number, const InvoicePrintValues& values,
                              SaveModes& modes)
{
    const auto chosen = [&](PrintParameter p) { return modes[static_cast<size_t>(p)] == SaveMode::Invoice; };
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, InvoiceTable);
    // The key lookup and the edit form one unit, so a missing invoice (StoreError) changes
    // nothing.
    shell::runAsOneUnit(program, cursor->database(), [&] {
        if (!cursor->findKey(invoiceKeyValues(number)))
            throw store::StoreError(missingInvoiceMessage(number));
        cursor->edit();
        store::Record& h = cursor->buffer();
        if (chosen(PrintParameter::Issuer))
            h.setText(QStringLiteral("BKTOWYSTAWIA"), values.issuer);
        if (chosen(PrintParameter::Place))
            h.setText(QStringLiteral("BMIEJSCEWYST"), values.place);
        if (chosen(PrintParameter::Description))
            h.setBoolean(QStringLiteral("BZDARZOPISDRUK"), values.description);
        if (chosen(PrintParameter::Footer))
            h.setText(QStringLiteral("BSTOPKA"), values.footer);
        cursor->post();
        return 0;
    });
    // The imprint has no invoice field, so its mode is kept. The other modes return to Remember
    // only after the unit succeeded, because a throw skips this loop.
    for (PrintParameter p : AllPrintParameters)
        if (p != PrintParameter::Imprint)
            modes[static_cast<size_t>(p)] = SaveMode::Remember;
}

InvoiceSearch findInvoiceOrNearest(shell::Program& program, const InvoiceNumber& number)
{
    InvoiceSearch search;
    // An exact match returns with exact true. Otherwise the cursor seeks the nearest key at or
    // after the number across the whole table, not only its series, and falls back to the last
    // invoice.
    if (std::optional<store::Record> exact = readInvoiceHeader(program, number)) {
        search.header = std::move(exact);
        search.exact = true;
        return search;
    }
    auto cursor = program.tables().open(store::Alias::RORODIROFIRMA, InvoiceTable);
    // Set on the cursor so the nearest header carries its calculated fields.
    cursor->setCalcFields(computeInvoiceFields);
    cursor->findNearest(invoiceKeyValues(number));
    if (!cursor->hasRecord())
        cursor->last();
    // An empty table leaves header empty and exact false.
    if (cursor->hasRecord())
        search.header = cursor->record();
    return search;
}

QString initialReceiver(shell::Program& program, const store::Record& header)
{
    // The receiver is the first contractor with the buyer's symbol, cut to ReceiverWidth; no buyer
    // or no match gives an empty string.
    const QString buyer = header.text(QStringLiteral("BODB")).trimmed();
    if (buyer.isEmpty())
        return QString();
    const std::vector<store::Record> found = catalogues::Contractors(program).withSymbol(buyer);
    if (found.empty())
        return QString();
    return found.front().text(QStringLiteral("ODBIera")).left(ReceiverWidth);
}

} // namespace invoices
