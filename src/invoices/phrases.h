#pragma once
// The catalogue of invoice phrases `formulki`: standard texts (payment conditions and the like)
// that an invoice names by a short symbol. Nothing ties an invoice to a phrase: a changed or
// deleted phrase leaves invoices with a symbol that finds no text.

#include "store/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace invoices {

inline const QString PhraseTable = QStringLiteral("formulki");
inline const QString PhraseListCaption = QStringLiteral("Formułki do faktur - przeglądanie");
inline const QString PhraseInsertCaption = QStringLiteral("Formułki do faktur - zakładanie");
inline const QString PhraseModifyCaption = QStringLiteral("Formułki do faktur - modyfikacja");
inline const QString DuplicatePhraseMessage = QStringLiteral("W bazie istnieje już formułka o podanym symbolu");

inline constexpr int PhraseSymbolWidth = 5;
inline constexpr int PhraseWidth = 255;
inline constexpr int PhraseSearchWidth = 20;

// What the list hands to its caller on OK.
struct SelectedPhrase {
    QString Symbol;
    QString Formulka;
};

struct Phrase {
    QString symbol;
    QString text;
};

class Phrases {
public:
    explicit Phrases(shell::Program& program) : program_(program) {}

    std::vector<Phrase> list() const; // in symbol order
    std::optional<Phrase> find(const QString& symbol) const;
    // The first phrase whose symbol equals or follows the text; the last one when every symbol
    // precedes it; nothing when there is none.
    std::optional<Phrase> nearest(const QString& text) const;

    // OK of the edit dialog: the symbol in capitals without blanks around it (it may be empty), at
    // most 5 characters, the text at most 255 with its line breaks. A symbol another phrase has is
    // refused with "W bazie istnieje już formułka o podanym symbolu" (caption "Błąd"). Changing
    // may give the phrase another symbol. Both return the phrase as stored.
    Phrase add(const Phrase& typed);
    Phrase modify(const QString& symbol, const Phrase& typed);
    void remove(const QString& symbol);

private:
    shell::Program& program_;
};

} // namespace invoices
