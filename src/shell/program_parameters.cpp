/*
 * Holds the parameters of "Param.par" and the start password they carry. The file has seven lines
 * in a fixed order: password, working year, voivodeship and four amounts. readProgramParameters
 * parses them tolerantly, and fileBytes writes them back in the same order. A password is kept as
 * plain text, an older salted SHA-256 hash or a libsodium Argon2id string, and settlePassword
 * turns plain text into the last form before every write. saveProgramParameters re-reads the file
 * under its lock and lays only the fields this program changed over it.
 */
#include "shell/program_parameters.h"

#include "shell/parameter_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include <sodium.h>


namespace shell {

namespace {

const QString QuickHashPrefix = QStringLiteral("sha256$");
const QString SlowHashPrefix = QStringLiteral("$argon2id$");

// The quick salted hash of older programs: "sha256$<salt hex>$<hash hex>".
QByteArray quickDigest(const QByteArray& salt, const QString& plain)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(plain.toUtf8());
    return hash.result();
}

bool isQuickHash(const QString& stored)
{
    // The length check requires more than the bare prefix, so a stored text that is only the
    // prefix counts as plain text.
    return stored.startsWith(QuickHashPrefix) && stored.size() > 20;
}

bool isSlowHash(const QString& stored)
{
    return stored.startsWith(SlowHashPrefix) && stored.size() > 20;
}

bool sodiumReady()
{
    // sodium_init runs once per process; it returns 1 when already initialised and -1 on failure,
    // so >= 0 means usable.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString localeDecimalPoint()
{
    return QLocale().decimalPoint();
}

QByteArray fileBytes(const ProgramParameters& parameters)
{
    return parameterFileBytes({parameters.ParamHas,
                               parameters.ParamRok,
                               parameters.ParamWoj,
                               shortestDecimalText(parameters.ParamKwo),
                               shortestDecimalText(parameters.ParamVAT),
                               shortestDecimalText(parameters.ParamVAT1),
                               shortestDecimalText(parameters.ParamVAT2)});
}

// A plain-text password is kept as a hash; a password of spaces as none.
void settlePassword(ProgramParameters& parameters)
{
    // A set password that is already either kind of hash is left unchanged.
    if (!parameters.passwordIsSet())
        parameters.ParamHas.clear();
    else if (parameters.passwordInPlainText())
        parameters.setPassword(parameters.ParamHas);
}

} // namespace

std::optional<Money> readDecimalText(const QString& text, bool groupSeparators)
{
    QString plain = text.trimmed();
    if (groupSeparators)
        plain.replace(QLocale().groupSeparator(), QStringLiteral(" "));
    const QString point = localeDecimalPoint();
    // Under a locale whose point is a comma, "23,5" becomes "23.5" for Money::parse.
    if (point != QStringLiteral("."))
        plain.replace(point, QStringLiteral("."));
    return Money::parse(plain);
}

int ProgramParameters::workingYear() const
{
    bool ok = false;
    // The four spaces a blank year line reads as trim to empty and fail toInt, giving 0.
    const int year = ParamRok.trimmed().toInt(&ok);
    return ok ? year : 0;
}

bool ProgramParameters::passwordIsSet() const
{
    return !ParamHas.trimmed().isEmpty();
}

bool ProgramParameters::passwordIsHashed() const
{
    return isSlowHash(ParamHas);
}

bool ProgramParameters::passwordInPlainText() const
{
    return passwordIsSet() && !isSlowHash(ParamHas) && !isQuickHash(ParamHas);
}

bool ProgramParameters::passwordMatches(const QString& typed) const
{
    // Each branch trims the typed text, matching hashPassword, which hashes the trimmed text; a
    // plain stored password is compared trimmed on both sides.
    if (isSlowHash(ParamHas)) {
        if (!sodiumReady())
            return false;
        const QByteArray stored = ParamHas.toLatin1();
        const QByteArray plain = typed.trimmed().toUtf8();
        return crypto_pwhash_str_verify(stored.constData(), plain.constData(),
                                        static_cast<unsigned long long>(plain.size()))
               == 0;
    }
    if (!isQuickHash(ParamHas))
        return typed.trimmed() == ParamHas.trimmed();
    // "sha256$<salt>$<hash>" splits into exactly three parts; an extra '$' or a missing part opens
    // nothing.
    const QStringList parts = ParamHas.split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false; // a damaged hash opens nothing
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    // An empty digest never matches, so a hash whose last part decodes to nothing rejects every
    // text.
    return !expected.isEmpty() && quickDigest(salt, typed.trimmed()) == expected;
}

void ProgramParameters::setPassword(const QString& typed)
{
    ParamHas = hashPassword(typed);
}

QString hashPassword(const QString& plain)
{
    const QString trimmed = plain.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!sodiumReady())
        throw std::runtime_error("libsodium cannot be initialised");
    const QByteArray utf8 = trimmed.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        throw std::runtime_error("out of memory while hashing the password");
    // crypto_pwhash_str writes a NUL-terminated string with its own random salt, so hashing the
    // same text twice gives different strings.
    return QString::fromLatin1(out);
}

QString parametersFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(ParametersFileName);
}

QString shortestDecimalText(Money value)
{
    const int64_t units = value.units();
    // The magnitude is negated in unsigned arithmetic, so even the most negative units value does
    // not overflow.
    const uint64_t magnitude = units < 0 ? uint64_t(0) - uint64_t(units) : uint64_t(units);
    QString text = QString::number(magnitude / Money::UnitsPerZloty);
    // The remainder is padded to four digits and its trailing zeros are dropped. A remainder
    // padded to 0500 leaves the fraction "05", and 0000 leaves no fraction and no point.
    QString fraction = QStringLiteral("%1").arg(magnitude % Money::UnitsPerZloty, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += localeDecimalPoint() + fraction;
    if (units < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

ParametersReading readProgramParameters(const QString& path)
{
    ParametersReading reading;
    const ParameterFileLines file = readParameterFileLines(path);
    // A missing file leaves the defaults with fileFound false and no problem, which the Program
    // constructor takes as the cue to write the file.
    if (!file.found)
        return reading;
    reading.fileFound = true;
    const QString shownPath = QDir::toNativeSeparators(path);
    if (file.tooLarge) {
        reading.problem = QStringLiteral("Plik parametrów \"%1\" jest za duży (%2 bajtów), by był plikiem parametrów. "
                                         "Przyjęto wartości domyślne; plik zostanie zastąpiony dopiero po zapisaniu "
                                         "parametrów.")
                              .arg(shownPath)
                              .arg(file.size);
        return reading;
    }
    if (!file.readError.isEmpty()) {
        reading.problem = QStringLiteral("Nie można odczytać pliku parametrów \"%1\" (%2). Przyjęto wartości domyślne.")
                              .arg(shownPath, file.readError);
        return reading;
    }
    const QStringList& lines = file.lines;

    QStringList problems;
    // A short file is still read as far as it goes; each missing line keeps its default.
    if (lines.size() < 7)
        problems << QStringLiteral("ma %1 z 7 wierszy").arg(lines.size());
    ProgramParameters& p = reading.parameters;
    if (lines.size() > 0)
        p.ParamHas = lines[0];
    if (lines.size() > 1) {
        const QString year = lines[1].trimmed();
        // A blank year line is kept as four spaces; any other text that is not four digits leaves
        // the default and is reported.
        if (year.isEmpty())
            p.ParamRok = QStringLiteral("    ");
        else if (year.size() == 4 && std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); }))
            p.ParamRok = year;
        else
            problems << QStringLiteral("rok \"%1\" nie jest czterocyfrowy").arg(lines[1]);
    }
    if (lines.size() > 2)
        p.ParamWoj = lines[2];
    Money* numbers[] = {&p.ParamKwo, &p.ParamVAT, &p.ParamVAT1, &p.ParamVAT2};
    for (int i = 0; i < 4 && 3 + i < lines.size(); ++i) {
        // A line that does not parse keeps the default amount; the message numbers file lines from
        // 1, hence 4 + i.
        if (const std::optional<Money> value = readDecimalText(lines[3 + i]))
            *numbers[i] = *value;
        else
            problems << QStringLiteral("w wierszu %1 \"%2\" nie jest liczbą").arg(4 + i).arg(lines[3 + i]);
    }
    if (!problems.isEmpty())
        reading.problem = QStringLiteral("Plik parametrów \"%1\" jest uszkodzony: %2. Przyjęto to, co dało się "
                                         "odczytać, a w pozostałych wierszach wartości domyślne; plik zostanie "
                                         "zapisany dopiero po zapisaniu parametrów.")
                              .arg(shownPath, problems.join(QStringLiteral("; ")));
    return reading;
}

// Writes the parameters as they are, without merging with the file. The password is settled in the
// caller's object first, so the caller sees the hash that was written.
QString writeProgramParameters(const QString& path, ProgramParameters& parameters)
{
    settlePassword(parameters);
    const ParameterFileLock lock(path);
    return writeParameterFileIfChanged(path, fileBytes(parameters));
}

QString saveProgramParameters(const QString& path, const ProgramParameters& base, ProgramParameters& wanted)
{
    // Settling first turns a plain password in wanted into a fresh salted hash, so it always
    // differs from base and is taken below.
    settlePassword(wanted);
    const ParameterFileLock lock(path);
    // The lock is held from here until the write, so another program's save cannot fall between
    // this read and the write.
    const ParametersReading onDisk = readProgramParameters(path);
    // What the file holds now, where it reads (a line that does not read takes what this program
    // has), with what this program changed put over it.
    const bool fileReads = onDisk.fileFound && onDisk.problem.isEmpty();
    // Example: base and wanted hold the same voivodeship while the file now holds another
    // program's new one, so the file's value stays, while a working year this program changed
    // replaces the file's. When the file is missing or damaged, wanted is written whole.
    ProgramParameters merged = fileReads ? onDisk.parameters : wanted;
    const auto takeChanged = [&](auto ProgramParameters::*field) {
        if (wanted.*field != base.*field)
            merged.*field = wanted.*field;
    };
    if (fileReads) {
        takeChanged(&ProgramParameters::ParamHas);
        takeChanged(&ProgramParameters::ParamRok);
        takeChanged(&ProgramParameters::ParamWoj);
        takeChanged(&ProgramParameters::ParamKwo);
        takeChanged(&ProgramParameters::ParamVAT);
        takeChanged(&ProgramParameters::ParamVAT1);
        takeChanged(&ProgramParameters::ParamVAT2);
    }
    // Settled again because the file itself may hold a plain password that this program did not
    // change.
    settlePassword(merged);
    const QString error = writeParameterFileIfChanged(path, fileBytes(merged));
    // Only on success does wanted take the merged values, so the caller adopts what the file now
    // holds.
    if (error.isEmpty())
        wanted = merged;
    return error;
}

} // namespace shell
