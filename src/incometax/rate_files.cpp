/*
 * Reads and writes the two rate files in the program folder. Both readers start with
 * readSmallFile, which turns an oversized or unreadable file into a message and leaves the
 * defaults in place. Each reader then parses its own format (three plain lines, or sections of
 * key=value pairs) and lists any entries it could not read in a second message. Both writers check
 * every value first and throw shell::InputRefusal before anything is written. They then build the
 * lines and pass them to savedTo, which writes them under the parameter-file lock.
 */
#include "incometax/rate_files.h"

#include "shell/amount_format.h"
#include "shell/input_rules.h"
#include "shell/parameter_file.h"
#include "shell/program_parameters.h"

#include <QDir>
#include <QLocale>
#include <QStringList>

namespace incometax {

namespace {


// The file's lines, or a message (with the defaults taken) when it exists but does not read.
struct FileLines {
    // found false means the file does not exist. A non-empty problem means the callers must not
    // use lines.
    bool found = false;
    QStringList lines;
    QString problem;
};

// Copies found and lines from the parameter-file reader and fills problem for a file that is too
// large (naming its size) or has a read error. Callers return their defaults whenever problem is
// set.
FileLines readSmallFile(const QString& path)
{
    const shell::ParameterFileLines file = shell::readParameterFileLines(path);
    FileLines result{file.found, file.lines, {}};
    const QString shown = QDir::toNativeSeparators(path);
    if (file.tooLarge)
        result.problem = QStringLiteral("Plik \"%1\" jest za duży (%2 bajtów); przyjęto wartości domyślne.")
                             .arg(shown)
                             .arg(file.size);
    else if (!file.readError.isEmpty())
        result.problem = QStringLiteral("Nie można odczytać pliku \"%1\" (%2); przyjęto wartości domyślne.")
                             .arg(shown, file.readError);
    return result;
}

// "#0.00" with the locale's decimal separator.
QString twoDecimals(Money value)
{
    // Drops the spaces that groupedAmount puts in and swaps its comma for the locale's decimal
    // point, so 8.5 becomes "8.50" or "8,50". Rates go no higher than 10, so no grouping is lost.
    return shell::groupedAmount(value).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLocale().decimalPoint());
}

QString savedTo(const QString& path, const QByteArray& bytes)
{
    // The lock is held for the whole write. The result is the write's error text, which is empty
    // on success.
    const shell::ParameterFileLock lock(path);
    return shell::writeParameterFileIfChanged(path, bytes);
}

// The order matches trade, production and services in readFlatRates and writeFlatRates. The names
// appear in the problem message and in refusals.
const char* const FlatRowNames[] = {"Handel", "Produkcja", "Usługi"};

} // namespace

// ---- flat-rate percentages ----

FlatRatesReading readFlatRates(const QString& programFolder)
{
    FlatRatesReading reading;
    const QString path = QDir(programFolder).filePath(FlatRatesFileName);
    const FileLines file = readSmallFile(path);
    reading.fileFound = file.found;
    reading.problem = file.problem;
    // A missing or unreadable file leaves FlatRates' defaults of 3, 6 and 9.
    if (!file.found || !file.problem.isEmpty())
        return reading;
    const QStringList& lines = file.lines;
    // The pointers let one loop fill the three fields in file order.
    Money* rates[] = {&reading.rates.trade, &reading.rates.production, &reading.rates.services};
    QStringList bad;
    for (int i = 0; i < 3; ++i) {
        // A file with fewer than three lines gives no value for the rows past its end. Those rows
        // keep their defaults and are named as bad.
        const std::optional<Money> value = i < lines.size() ? shell::readDecimalText(lines[i]) : std::nullopt;
        if (value)
            *rates[i] = *value;
        else
            bad << QString::fromUtf8(FlatRowNames[i]);
    }
    // Rows that read keep the file's values; only the damaged rows fall back to defaults and are
    // listed.
    if (!bad.isEmpty())
        reading.problem = QStringLiteral("Plik \"%1\" jest uszkodzony (nie odczytano stawek: %2); w ich miejsce "
                                         "przyjęto wartości domyślne.")
                              .arg(QDir::toNativeSeparators(path), bad.join(QStringLiteral(", ")));
    return reading;
}

QString writeFlatRates(const QString& programFolder, const FlatRates& rates)
{
    const Money values[] = {rates.trade, rates.production, rates.services};
    QStringList lines;
    for (int i = 0; i < 3; ++i) {
        // A rate passes only when its units divide by 1000 and the quotient lies in 20 … 100. For
        // example, 85 000 units gives 85 and is accepted, 85 500 leaves a remainder and is
        // refused, and 19 000 gives 19 and is refused. A negative value always fails the lower
        // bound.
        const int64_t tenths = values[i].units() / 1000;
        const QString field = QString::fromUtf8(FlatRowNames[i]);
        // The refusal for any row is thrown before savedTo, so a bad row never leaves a partly
        // written file.
        if (values[i].units() % 1000 != 0 || tenths < 20 || tenths > 100)
            throw shell::InputRefusal(field, QStringLiteral("Stawka \"%1\" musi leżeć między 2,0 a 10,0 i mieć "
                                                            "najwyżej jedno miejsce po przecinku.")
                                                 .arg(field));
        lines << twoDecimals(values[i]);
    }
    return savedTo(QDir(programFolder).filePath(FlatRatesFileName), shell::parameterFileBytes(lines));
}

// ---- social-insurance contributions ----

QString contributionKeyName(ContributionKey key)
{
    // Indexed by the enum's value, so this array must keep the enum's order and length. Each name
    // is both the file key and the name shown in messages.
    static const char* const names[] = {"Podstawa", "PUE", "PUR", "PUC", "PUW", "PF3", "PUZ",
                                        "FUE",      "FUR", "FUC", "FUW", "FFP", "FFG"};
    return QString::fromLatin1(names[static_cast<int>(key)]);
}

std::array<Money, ContributionKeyCount> ContributionSettings::defaults()
{
    // Each rate is given in hundredths through fromGrosze, so rate(976) is 9.76. The base defaults
    // to zero.
    const auto rate = [](int hundredths) { return Money::fromGrosze(hundredths); };
    return {Money(), rate(976), rate(650), rate(245), rate(0), rate(700), rate(750),
            rate(976), rate(650), rate(0),   rate(162), rate(245), rate(8)};
}

Money ContributionSettings::insuredTotal() const
{
    using K = ContributionKey;
    return (*this)[K::PUE] + (*this)[K::PUR] + (*this)[K::PUC] + (*this)[K::PUW];
}

Money ContributionSettings::payerTotal() const
{
    using K = ContributionKey;
    return (*this)[K::FUE] + (*this)[K::FUR] + (*this)[K::FUC] + (*this)[K::FUW];
}

Money ContributionSettings::grandTotal() const
{
    return insuredTotal() + payerTotal();
}

Money ContributionSettings::fundsTotal() const
{
    return (*this)[ContributionKey::FFP] + (*this)[ContributionKey::FFG];
}

ContributionReading readContributionSettings(const QString& programFolder)
{
    ContributionReading reading;
    const QString path = QDir(programFolder).filePath(ContributionsFileName);
    const FileLines file = readSmallFile(path);
    reading.fileFound = file.found;
    reading.problem = file.problem;
    if (!file.found || !file.problem.isEmpty())
        return reading;

    // Section → key → value text, keys compared without regard to letter case.
    QString section;
    // Keys are "section/key" in lower case. For example, "PUE = 9,76" under "[Stawki]" is stored
    // as "stawki/pue" → "9,76".
    QHash<QString, QString> found;
    for (const QString& raw : file.lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // "[ Podstawa ]" becomes "podstawa". Lines before any section get keys starting with
            // "/", which are never looked up.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines with no '=' and lines that start with '=' (no key). QHash::insert
        // replaces, so a repeated key keeps its last value.
        if (equals > 0)
            found.insert(section + QLatin1Char('/') + line.left(equals).trimmed().toLower(), line.mid(equals + 1).trimmed());
    }
    QStringList bad;
    for (int i = 0; i < ContributionKeyCount; ++i) {
        const auto key = static_cast<ContributionKey>(i);
        const QString name = contributionKeyName(key);
        // Only Podstawa is looked up in [Podstawa]; every rate is looked up in [Stawki]. A key
        // placed in the wrong section counts as missing.
        const QString where = (key == ContributionKey::Podstawa ? QStringLiteral("podstawa") : QStringLiteral("stawki"))
                              + QLatin1Char('/') + name.toLower();
        const auto it = found.constFind(where);
        if (it == found.constEnd()) {
            // This differs from a missing file, which keeps the non-zero defaults.
            reading.settings[key] = Money(); // a missing key reads as 0
            continue;
        }
        const std::optional<Money> value = shell::readDecimalText(*it);
        // A value that is not a number, or that is beyond the input limit, keeps its default and
        // is named in the problem.
        if (value && value->withinInputLimit())
            reading.settings[key] = *value;
        else
            bad << name;
    }
    if (!bad.isEmpty())
        reading.problem = QStringLiteral("Plik \"%1\" jest uszkodzony (nie odczytano: %2); w ich miejsce przyjęto "
                                         "wartości domyślne.")
                              .arg(QDir::toNativeSeparators(path), bad.join(QStringLiteral(", ")));
    return reading;
}

QString writeContributionSettings(const QString& programFolder, const ContributionSettings& settings)
{
    // Writes "[Podstawa]", the base, "[Stawki]" and then the twelve rates, which is the layout the
    // reader's section lookup expects.
    QStringList lines{QStringLiteral("[Podstawa]")};
    for (int i = 0; i < ContributionKeyCount; ++i) {
        const auto key = static_cast<ContributionKey>(i);
        const QString name = contributionKeyName(key);
        const Money value = settings[key];
        // Every check throws before savedTo runs, so nothing is written unless all thirteen values
        // pass.
        if (value < Money())
            throw shell::InputRefusal(name, QStringLiteral("Pole %1 nie może być ujemne.").arg(name));
        // The base is limited only by the input limit. A rate may be exactly 100 but no more.
        if (key == ContributionKey::Podstawa)
            value.checkInputLimit(name);
        else if (value > Money::fromZloty(100))
            throw shell::InputRefusal(name, QStringLiteral("Stawka %1 nie może przekraczać 100 %.").arg(name));
        lines << name + QLatin1Char('=') + shell::shortestDecimalText(value);
        if (key == ContributionKey::Podstawa)
            lines << QStringLiteral("[Stawki]");
    }
    return savedTo(QDir(programFolder).filePath(ContributionsFileName), shell::parameterFileBytes(lines));
}

QString percentSumText(Money rate)
{
    // A trailing space follows the percent sign.
    return shell::groupedAmount(rate) + QStringLiteral(" % ");
}

} // namespace incometax
