#pragma once
// The SQL of a cursor's queries: built from the cursor's order, its restrictions on fields, its
// range (or the key its master's record fixes) and the anchor a read starts from. It needs no
// database, so the text and parameters of each query can be checked on their own; the cursor
// (store/cursor.h) runs them.

#include "store/schema.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace store {

class CursorQuery {
public:
    struct OrderColumn {
        int field;       // field position; -1 for the record number
        FieldType type;
        QString sql;     // column expression with its collation
    };
    enum class Direction { Forward, Backward };
    struct Anchor {
        enum Kind { Start, After, AtOrAfter } kind = Start;
        QVariantList key; // After: the full key with the record number; AtOrAfter: leading values
    };
    // One seek of a query that reads from an anchor: the order's first `equal` columns equal to the
    // anchor's, then columns [from, to) compared with the anchor's as one row value.
    struct Piece {
        enum Op { Greater, AtLeast, Less, NotNull, IsNull, EqualOnly } op;
        int equal;
        int from;
        int to;
    };
    struct FieldRestriction {
        int field;
        QVariant low, high; // equal: both the same; null: open (both null: the field is empty)
        bool equal;
    };
    struct ContainingRestriction {
        std::vector<int> fields;
        QString text; // in capitals
    };

    // A WHERE clause under construction with its parameters. Building the text costs more than
    // running a small query, so a query is first built without text, recording the shape of every
    // choice made; the text is built only for a shape not met before and then kept by the cursor.
    struct Sql {
        bool withText = false;
        bool impossible = false; // a part that no record can satisfy
        QByteArray shape;
        QStringList terms;
        std::vector<std::pair<FieldType, QVariant>> params;

        explicit Sql(bool text) : withText(text) {}

        QString param(FieldType type, const QVariant& value)
        {
            params.emplace_back(type, value);
            return withText ? QLatin1Char('?') + QString::number(params.size()) : QString();
        }
        void term(char code, const std::function<QString()>& text)
        {
            shape.append(code);
            if (withText)
                terms << text();
        }
        void never()
        {
            shape.append('0');
            impossible = true;
        }
        QString eq(const OrderColumn& c, const QVariant& v)
        {
            shape.append(v.isNull() ? 'E' : 'e');
            if (v.isNull())
                return withText ? c.sql + QLatin1String(" IS NULL") : QString();
            const QString mark = param(c.type, v);
            return withText ? c.sql + QLatin1String(" = ") + mark : QString();
        }
        // Strictly greater / less in the store's order, where an empty value comes first.
        QString gt(const OrderColumn& c, const QVariant& v)
        {
            shape.append(v.isNull() ? 'G' : 'g');
            if (v.isNull())
                return withText ? c.sql + QLatin1String(" IS NOT NULL") : QString();
            const QString mark = param(c.type, v);
            return withText ? c.sql + QLatin1String(" > ") + mark : QString();
        }
        QString lt(const OrderColumn& c, const QVariant& v)
        {
            shape.append(v.isNull() ? 'L' : 'l');
            if (v.isNull())
                return withText ? QStringLiteral("0") : QString();
            const QString mark = param(c.type, v);
            return withText ? QLatin1Char('(') + c.sql + QLatin1String(" < ") + mark + QLatin1String(" OR ") + c.sql
                                  + QLatin1String(" IS NULL)")
                            : QString();
        }
        // Lexicographic comparison of the leading columns with a key.
        void compare(const std::vector<OrderColumn>& cols, const QVariantList& key, bool greater, bool inclusive)
        {
            shape.append(greater ? '>' : '<').append(inclusive ? '=' : '.').append(static_cast<char>(key.size()));
            QStringList alternatives;
            for (int i = 0; i < key.size(); ++i) {
                QStringList parts;
                for (int j = 0; j < i; ++j)
                    parts << eq(cols[static_cast<size_t>(j)], key[j]);
                parts << (greater ? gt(cols[static_cast<size_t>(i)], key[i]) : lt(cols[static_cast<size_t>(i)], key[i]));
                if (withText)
                    alternatives << parts.join(QLatin1String(" AND "));
            }
            if (inclusive) {
                QStringList parts;
                for (int j = 0; j < key.size(); ++j)
                    parts << eq(cols[static_cast<size_t>(j)], key[j]);
                if (withText)
                    alternatives << parts.join(QLatin1String(" AND "));
            }
            if (withText && !alternatives.isEmpty())
                terms << QLatin1String("((") + alternatives.join(QLatin1String(") OR (")) + QLatin1String("))");
        }
        QString where() const { return terms.isEmpty() ? QString() : QLatin1String(" WHERE ") + terms.join(QLatin1String(" AND ")); }
        // Starts the terms of another query whose parameters follow this one's.
        void nextQuery()
        {
            terms.clear();
            impossible = false;
        }
    };

    explicit CursorQuery(const TableDef& table);

    const TableDef& table() const { return *table_; }
    // Every column of the table, the record number first.
    const QString& selectList() const { return selectList_; }

    // The order: the fields (positions), then the record number. Text fields order in Polish, as
    // the index that serves the order is built.
    void setOrder(const std::vector<int>& fields, bool caseInsensitive, bool unique);
    const std::vector<OrderColumn>& order() const { return order_; }
    const QByteArray& orderTextKey() const { return orderTextKey_; } // the table and the order
    bool orderUnique() const { return orderUnique_; } // no two records share every field of the order

    // What the cursor sees, besides its master.
    std::optional<QVariantList> rangeStart, rangeEnd;
    std::vector<FieldRestriction> restrictions;
    std::optional<ContainingRestriction> containing;

    // The seeks that read the records after (or, backward, before) an anchor, in the order they come.
    std::vector<Piece> anchorPieces(Direction dir, const Anchor& anchor) const;
    // Adds the range (or the master's key, which replaces it), the field restrictions and one seek
    // from the anchor to a query's part.
    void buildRestrictions(Sql& sql, Direction dir, const Anchor& anchor, int part, const Piece* piece,
                           const std::optional<QVariantList>& masterKey) const;
    // The text of one read: a part of the restrictions and a seek, with `extra` (a term whose "%1",
    // "%2"... are `extraParams`) and at most `limit` records. Its parameters go to `sql`.
    QString selectText(Sql& sql, Direction dir, const Anchor& anchor, int part, const Piece* piece, int limit,
                       const std::optional<QVariantList>& masterKey, const QString& extra = QString(),
                       const QVariantList& extraParams = {}) const;
    // One statement over both parts of the restrictions: `perPart` with "%1" for a part's WHERE
    // clause, the parts joined by `join`; empty when no part can hold a record.
    QString partsQuery(const QString& perPart, const QString& join, Sql& params,
                       const std::optional<QVariantList>& masterKey) const;

    static QString quoted(const QString& name);
    // Whether two values of an order column are the same, as the order compares them.
    static bool sameValue(const QVariant& a, const QVariant& b, FieldType type, bool caseInsensitive);

private:
    void addPiece(Sql& sql, const Anchor& anchor, const Piece& piece) const;

    const TableDef* table_;
    QString selectList_;
    std::vector<OrderColumn> order_;
    QByteArray orderTextKey_;
    bool orderUnique_ = false;
};

} // namespace store
