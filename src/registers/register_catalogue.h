#pragma once
// The company's catalogue of VAT register symbols `kat_rej`. The sales side ("S") and the
// purchase side ("Z") each keep their own symbols: a symbol is unique within its side and may
// stand once on each side. The register editors take a document's symbol from here.

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace registers {

inline const QString RegisterCatalogueTable = QStringLiteral("kat_rej");
inline const QString DuplicateRegisterMessage = QStringLiteral("W bazie istnieje już rejestr o podanym symbolu");
inline const QString RegisterCatalogueCaption = QStringLiteral("Katalog Rejestrów VAT - przeglądanie");
inline const QString RegisterInsertCaption = QStringLiteral("Katalog Rejestrów VAT - zakładanie");
inline const QString RegisterModifyCaption = QStringLiteral("Katalog Rejestrów VAT - modyfikacja");

inline constexpr int RegisterSymbolWidth = 4;
inline constexpr int RegisterDescriptionWidth = 40;
inline constexpr int RegisterDescriptionTyped = 60; // the editor takes this many, the field keeps 40

enum class RegisterSide { Sales, Purchase };

QString sideCode(RegisterSide side); // "S" or "Z"
std::optional<RegisterSide> sideFromCode(const QString& code);
// The names of the two sides as the tabs and the side list show them, sales first.
QStringList registerSideNames();

struct RegisterSymbol {
    QString symbol;      // SYMB_REJ
    QString description; // OPIS
    bool operator==(const RegisterSymbol&) const = default;
};

// The symbol as stored and looked up: without blanks around it, in capitals, cut to its width.
QString normalizedRegisterSymbol(const QString& symbol);

class RegisterCatalogue {
public:
    explicit RegisterCatalogue(shell::Program& program);

    // The symbols of one side in symbol order.
    std::vector<RegisterSymbol> list(RegisterSide side) const;
    std::optional<RegisterSymbol> find(RegisterSide side, const QString& symbol) const;
    // Where a search lands: the first symbol of the side equal to or after the text, the last
    // one of the side when all lie before it, nothing when the side is empty.
    std::optional<RegisterSymbol> nearest(RegisterSide side, const QString& text) const;

    // Whether the symbol is on the side already; when changing a record, the record itself
    // (named by its present symbol) does not count.
    bool isTaken(RegisterSide side, const QString& symbol, const std::optional<QString>& changing = std::nullopt) const;

    // Adding and changing refuse a symbol longer than four characters and a description longer
    // than 60 (shell::InputRefusal), and a symbol taken on the same side with the duplicate message
    // (caption "Błąd"), and write nothing then; the description is stored cut to 40. Both return the record as stored.
    RegisterSymbol add(RegisterSide side, const QString& symbol, const QString& description);
    RegisterSymbol modify(RegisterSide side, const QString& oldSymbol, const QString& symbol, const QString& description);
    // Deletes the symbol; documents carrying it keep it.
    void remove(RegisterSide side, const QString& symbol);

private:
    RegisterSymbol store(RegisterSide side, const std::optional<QString>& oldSymbol, const QString& symbol,
                         const QString& description);
    shell::Program& program_;
};

} // namespace registers
