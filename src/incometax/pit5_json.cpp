/*
 * Turns a Pit5Figures into the JSON object described in the header: for each month it writes every
 * Money box listed by pit5MoneyBoxes, the text and date boxes, the scale tax and the four source
 * sections, then adds the payment fields and messages at the top level.
 */
#include "incometax/pit5_json.h"

#include <QJsonArray>

namespace incometax {

namespace {

QJsonValue amount(Money value)
{
    return value.toDecimalString();
}

// A share as typed: the single-precision value with the digits it was typed with.
QJsonValue share(float value)
{
    // Widening the float directly would carry its binary error, 0.3f becoming 0.30000001192092896;
    // printing it with 7 significant digits first gives "0.3", which parses to the double 0.3.
    return QString::number(static_cast<double>(value), 'g', 7).toDouble();
}

void addBusiness(QJsonObject& o, const Pit5Source& s, int first)
{
    // Business source 1 fills K64 … K72 and source 2 K73 … K81.
    const auto box = [&](int offset) { return QStringLiteral("K%1").arg(first + offset); };
    o.insert(box(0), s.NIP);
    o.insert(box(1), s.REGON);
    o.insert(box(2), s.name);
    o.insert(box(3), s.place);
    o.insert(box(4), share(s.share));
    o.insert(box(5), amount(s.revenue));
    o.insert(box(6), amount(s.costs));
    o.insert(box(7), amount(s.income));
    o.insert(box(8), amount(s.loss));
}

void addRental(QJsonObject& o, const Pit5Source& s, int first)
{
    // Rental sources take seven keys each: M114 … M120 and M121 … M127.
    const auto box = [&](int offset) { return QStringLiteral("M%1").arg(first + offset); };
    o.insert(box(0), s.name);
    o.insert(box(1), s.place);
    o.insert(box(2), share(s.share));
    o.insert(box(3), amount(s.revenue));
    o.insert(box(4), amount(s.costs));
    o.insert(box(5), amount(s.income));
    o.insert(box(6), amount(s.loss));
}

} // namespace

QJsonObject pit5ToJson(const Pit5Figures& figures)
{
    QJsonObject months;
    for (int m = 1; m <= 12; ++m) {
        const Pit5Month& p = figures.month(m);
        QJsonObject o;
        for (const Pit5Box& box : pit5MoneyBoxes())
            o.insert(QString::fromLatin1(box.name), amount(p.*box.field));
        o.insert(QStringLiteral("E42"), p.E42);
        o.insert(QStringLiteral("J54"), p.J54);
        // A date that was never set is written as JSON null, not as an empty string.
        o.insert(QStringLiteral("J56"), p.J56.isValid() ? QJsonValue(p.J56.toString(Qt::ISODate)) : QJsonValue());
        o.insert(QStringLiteral("tax"), amount(p.tax));
        addBusiness(o, p.business1, 64);
        addBusiness(o, p.business2, 73);
        addRental(o, p.rental1, 114);
        addRental(o, p.rental2, 121);
        months.insert(QString::number(m), o);
    }
    QJsonObject result;
    result.insert(QStringLiteral("months"), months);
    result.insert(QStringLiteral("payment"), amount(figures.payment));
    result.insert(QStringLiteral("paymentText"), figures.paymentText);
    result.insert(QStringLiteral("paymentWords"), figures.paymentWords);
    result.insert(QStringLiteral("messages"), QJsonArray::fromStringList(figures.messages));
    return result;
}

} // namespace incometax
