#include "shell/program_parameters.h"

#include "shell/code_page_1250.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace shell {

namespace {

const QString HashPrefix = QStringLiteral("sha256$");

QByteArray digest(const QByteArray& salt, const QString& plain)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(plain.toUtf8());
    return hash.result();
}

QString localeDecimalPoint()
{
    return QLocale().decimalPoint();
}

} // namespace

std::optional<Money> readDecimalText(const QString& text, bool groupSeparators)
{
    QString plain = text.trimmed();
    if (groupSeparators)
        plain.replace(QLocale().groupSeparator(), QStringLiteral(" "));
    const QString point = localeDecimalPoint();
    if (point != QStringLiteral("."))
        plain.replace(point, QStringLiteral("."));
    return Money::parse(plain);
}

int ProgramParameters::workingYear() const
{
    bool ok = false;
    const int year = ParamRok.trimmed().toInt(&ok);
    return ok ? year : 0;
}

bool ProgramParameters::passwordIsSet() const
{
    return !ParamHas.trimmed().isEmpty();
}

bool ProgramParameters::passwordIsHashed() const
{
    return ParamHas.startsWith(HashPrefix);
}

bool ProgramParameters::passwordMatches(const QString& typed) const
{
    if (!passwordIsHashed())
        return typed.trimmed() == ParamHas.trimmed();
    const QStringList parts = ParamHas.split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false; // a damaged hash opens nothing
    const QByteArray salt = QByteArray::fromHex(parts[1].toLatin1());
    const QByteArray expected = QByteArray::fromHex(parts[2].toLatin1());
    return !expected.isEmpty() && digest(salt, typed.trimmed()) == expected;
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
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
    return HashPrefix + QString::fromLatin1(salt.toHex()) + QLatin1Char('$') +
           QString::fromLatin1(digest(salt, trimmed).toHex());
}

QString parametersFilePath(const QString& programFolder)
{
    return QDir(programFolder).filePath(ParametersFileName);
}

QString shortestDecimalText(Money value)
{
    const int64_t units = value.units();
    const uint64_t magnitude = units < 0 ? uint64_t(0) - uint64_t(units) : uint64_t(units);
    QString text = QString::number(magnitude / Money::UnitsPerZloty);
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
    QFile file(path);
    if (!file.exists())
        return reading;
    reading.fileFound = true;
    if (!file.open(QIODevice::ReadOnly)) {
        reading.problem = QStringLiteral("Nie można odczytać pliku parametrów \"%1\" (%2). Przyjęto wartości domyślne.")
                              .arg(QDir::toNativeSeparators(path), file.errorString());
        return reading;
    }
    QStringList lines = fromCodePage1250(file.readAll()).split(QLatin1Char('\n'));
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    // Every line ends with a line break, so the text splits into the lines and an empty tail.
    if (lines.last().isEmpty())
        lines.removeLast();

    auto damaged = [&](const QString& why) {
        reading.parameters = ProgramParameters();
        reading.problem = QStringLiteral("Plik parametrów \"%1\" jest uszkodzony: %2. Przyjęto wartości domyślne; "
                                         "plik zostanie zapisany dopiero po zapisaniu parametrów.")
                              .arg(QDir::toNativeSeparators(path), why);
        return reading;
    };
    if (lines.size() < 7)
        return damaged(QStringLiteral("ma %1 z 7 wierszy").arg(lines.size()));

    ProgramParameters& p = reading.parameters;
    p.ParamHas = lines[0];
    p.ParamRok = lines[1];
    p.ParamWoj = lines[2];
    const QString year = p.ParamRok.trimmed();
    if (!year.isEmpty() && (year.size() != 4 || !std::all_of(year.begin(), year.end(), [](QChar c) { return c.isDigit(); })))
        return damaged(QStringLiteral("rok \"%1\" nie jest czterocyfrowy").arg(lines[1]));
    if (year.isEmpty())
        p.ParamRok = QStringLiteral("    ");
    Money* numbers[] = {&p.ParamKwo, &p.ParamVAT, &p.ParamVAT1, &p.ParamVAT2};
    for (int i = 0; i < 4; ++i) {
        const std::optional<Money> value = readDecimalText(lines[3 + i]);
        if (!value)
            return damaged(QStringLiteral("w wierszu %1 \"%2\" nie jest liczbą").arg(4 + i).arg(lines[3 + i]));
        *numbers[i] = *value;
    }
    return reading;
}

QString writeProgramParameters(const QString& path, ProgramParameters& parameters)
{
    if (parameters.passwordIsSet() && !parameters.passwordIsHashed())
        parameters.setPassword(parameters.ParamHas);
    else if (!parameters.passwordIsSet())
        parameters.ParamHas.clear();
    const QStringList lines = {parameters.ParamHas,
                               parameters.ParamRok,
                               parameters.ParamWoj,
                               shortestDecimalText(parameters.ParamKwo),
                               shortestDecimalText(parameters.ParamVAT),
                               shortestDecimalText(parameters.ParamVAT1),
                               shortestDecimalText(parameters.ParamVAT2)};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("Nie można zapisać pliku parametrów \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    file.write(toCodePage1250(lines.join(QLatin1Char('\n')) + QLatin1Char('\n')));
    if (!file.commit())
        return QStringLiteral("Nie można zapisać pliku parametrów \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

} // namespace shell
