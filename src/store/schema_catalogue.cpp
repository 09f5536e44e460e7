// The schema catalogue itself: every table with its stored fields, its indexes and the rows a new
// table starts with. Field and index names keep the spelling of the tables' definitions; the store
// compares them without regard to letter case.

#include "store/schema.h"

#include <initializer_list>
#include <utility>

namespace store {
namespace {

// ---- building blocks ------------------------------------------------------------------------

FieldDef text(const char* name, int width)
{
    // Only text fields get a width here; decimals stay 0 whatever defaultDecimals would give for
    // String.
    return FieldDef{QString::fromLatin1(name), FieldType::String, width, 0};
}

// A text that keeps its line breaks (a multi-line box), at most `width` characters as the box
// takes them; the width is the box's rule, the store does not cut it.
FieldDef memo(const char* name, int width)
{
    // The width rides along on a Memo field for the box that edits it; decimals stay 0.
    return FieldDef{QString::fromLatin1(name), FieldType::Memo, width, 0};
}

FieldDef typed(const char* name, FieldType type)
{
    // Width 0 for every non-text type, and decimals from defaultDecimals. So money gives 2, real
    // gives 4, and every other helper below gives 0.
    return FieldDef{QString::fromLatin1(name), type, 0, defaultDecimals(type)};
}

// One-line wrappers so the table lists read as one type per field. Each goes through typed, so
// each takes its type's default decimals.
FieldDef date(const char* name) { return typed(name, FieldType::Date); }
FieldDef dateTime(const char* name) { return typed(name, FieldType::DateTime); }
FieldDef money(const char* name) { return typed(name, FieldType::Money); }
FieldDef integer(const char* name) { return typed(name, FieldType::Integer); }
FieldDef smallInt(const char* name) { return typed(name, FieldType::SmallInt); }
FieldDef autoInc(const char* name) { return typed(name, FieldType::AutoInc); }
FieldDef boolean(const char* name) { return typed(name, FieldType::Boolean); }
FieldDef real(const char* name) { return typed(name, FieldType::Float); }
FieldDef blob(const char* name) { return typed(name, FieldType::Blob); }

// Fields of one type named prefix + a two-digit number, from `first` to `last` (month fields).
void appendNumbered(std::vector<FieldDef>& fields, const char* prefix, FieldType type, int first = 1,
                    int last = 12)
{
    // The number is zero-padded to two digits. With prefix "BWart" and the defaults this gives
    // BWart01 … BWart12, twelve fields; first 10 and last 12 give three.
    for (int n = first; n <= last; ++n)
        fields.push_back(
            FieldDef{QString::fromLatin1(prefix) + QString::number(n).rightJustified(2, QLatin1Char('0')),
                     type, 0, defaultDecimals(type)});
}

// Several fields of one type, in the order given.
void appendAll(std::vector<FieldDef>& fields, FieldType type, std::initializer_list<const char*> names)
{
    // Names are appended in list order, which becomes the stored order. Inserting a name in the
    // middle shifts the position of every later field, and a record reads stored fields by
    // position.
    for (const char* name : names)
        fields.push_back(typed(name, type));
}

IndexDef primary(const char* fields)
{
    // The primary index has an empty name and only the Primary option, so isPrimary and isUnique
    // are both true for it.
    return IndexDef{QString(), QString::fromLatin1(fields), Primary};
}

IndexDef secondary(const char* name, const char* fields, unsigned options)
{
    // Options are taken as given; the tables below pass CI or UniqueCI.
    return IndexDef{QString::fromLatin1(name), QString::fromLatin1(fields), options};
}

TableDef table(const char* name, Scope scope, std::vector<FieldDef> fields,
               std::vector<IndexDef> indexes = {})
{
    // id stays -1 until buildCatalogue numbers the tables by their place. calculated and seed stay
    // empty unless the table's own function sets them.
    TableDef def;
    def.name = QString::fromLatin1(name);
    def.scope = scope;
    def.fields = std::move(fields);
    def.indexes = std::move(indexes);
    return def;
}

// Twelve rows, one per month 1..12: the month in `monthField`, then `others` with `value` each.
SeedRows twelveMonths(const char* monthField, const QStringList& others, const QString& value)
{
    // The seed's columns are the month field first, then `others` in the order given.
    SeedRows seed;
    seed.fields << QString::fromLatin1(monthField) << others;
    for (int month = 1; month <= 12; ++month) {
        // The month is stored as text, "1" to "12", like every other seed value.
        QStringList row{QString::number(month)};
        // Each row gets one value per field in `others`, so its length matches seed.fields.
        for (qsizetype i = 0; i < others.size(); ++i)
            row << value;
        seed.rows.push_back(row);
    }
    return seed;
}

// Shorthands for the two option sets the tables below use.
constexpr unsigned CI = CaseInsensitive;
constexpr unsigned UniqueCI = Unique | CaseInsensitive;

// ---- program-wide tables --------------------------------------------------------------------

TableDef ksiegi()
{
    // The key pairs Symbol with the auto-increment NumFir, so two rows may share a Symbol as long
    // as their numbers differ.
    return table("ksiegi", Scope::Program,
                 {text("Symbol", 15), autoInc("NumFir"), text("Opis", 40), text("Folder", 254)},
                 {primary("Symbol;NumFir")});
}

TableDef organy()
{
    // There is no auto-increment field, so lookupIndexes adds nothing here; the two names together
    // form the key.
    return table("organy", Scope::Program, {text("Nazwa_Org", 60), text("Nazwa_Rej", 60)},
                 {primary("Nazwa_Org;Nazwa_Rej")});
}

TableDef tabDoch()
{
    // Index field names may differ in case from the fields ("Podstawa" for PODSTAWA). fieldIndex
    // and lookupIndexes both match them ignoring case.
    return table("tab_doch", Scope::Program, {integer("PODSTAWA"), smallInt("PROCENT")},
                 {primary("Podstawa")});
}

TableDef tabPoj()
{
    // A date keys this table. Both other fields are Float, so they take four decimals.
    return table("tab_poj", Scope::Program, {date("ODDNIA"), real("POJ_900"), real("POJ_901")},
                 {primary("OdDnia")});
}

TableDef urzedy()
{
    // Lp is the auto-increment field and no index leads with it, so lookupIndexes gives this table
    // a "_numer" index on Lp. ixKodPoczty is unique, so two rows cannot share a KOD_POCZT value.
    return table("urzedy", Scope::Program,
                 {text("MIEJSC_US", 20), text("URZAD", 25), text("ULICA", 20), text("NR_DOMU", 5),
                  text("KOD_POCZT", 6),
                  // bank name in characters 1-28, the VAT account's check digits in 29-30
                  text("BANK", 30), text("KONTODOCH", 35), text("KONTOVAT", 35), text("BankLK", 2),
                  text("NrBank", 8), autoInc("Lp")},
                 {primary("Miejsc_US;Kod_Poczt;Urzad"), secondary("ixKodPoczty", "KOD_POCZT", UniqueCI)});
}

// ---- the backup archive and the program user's table ----------------------------------------

TableDef archiwum()
{
    // The size shown beside each backup is worked out from `Kopia` when read; it is not stored.
    return table("archiwum", Scope::Archive,
                 {dateTime("Czas"), text("Wersja", 10), text("Typ", 5), text("Folder", 255),
                  text("Firma", 20), blob("Kopia"), text("Komentarz", 150)},
                 {primary("Czas")});
}

// No indexes and no auto-increment field, so primaryIndex gives nullptr and lookupIndexes gives
// none.
TableDef tab()
{
    // The backup copies this table's file whole and reads none of its fields. What the program
    // reads from it is the user's own name and address for "Dane użytkownika" in the transfer
    // editor; the mail-server settings join these when the message window is built.
    return table("tab", Scope::Tab,
                 {text("UZ", 80), text("UU", 20), text("UD", 8), text("UK", 6), text("UM", 20)});
}

// ---- company tables: invoicing --------------------------------------------------------------

// A VAT rate text of a product or an invoice item holds an additional rate as the rate list shows
// it ("8,5"): five characters, as the totals' rate column, so that no rate is cut when stored.
constexpr int RateTextWidth = 5;

TableDef asort()
{
    // Ten named fields come first in stored order. BNaz is a memo, so its 255 is the box's limit
    // and line breaks stay.
    std::vector<FieldDef> f{text("BWyr", 13),    memo("BNaz", 255),  text("BJm", 3),
                            text("BSww", 14),    text("BKontoFK", 25), money("BCew"),
                            text("BPodatek", RateTextWidth), real("BMarza"),     money("BCes"),
                            money("BCde")};
    // Three blocks of twelve monthly fields follow: BWart01..12 amounts, Bil01..12 floats and
    // Bilop01..12 small integers. With the two one-character fields after them, asort has 10 + 36
    // + 2 = 48 fields.
    appendNumbered(f, "BWart", FieldType::Money);
    appendNumbered(f, "Bil", FieldType::Float);
    appendNumbered(f, "Bilop", FieldType::SmallInt);
    f.push_back(text("BRodzPrzych", 1));
    f.push_back(text("BWylicz", 1));
    // ixNazWyr puts BNaz before BWyr and is unique over the pair. There is no auto-increment
    // field, so no lookup index is added.
    return table("asort", Scope::Company, std::move(f),
                 {primary("BWyr"), secondary("ixNazWyr", "Bnaz;Bwyr", UniqueCI)});
}

TableDef fadok()
{
    // The first four fields (BROK, BRACH, BID, BNRFAK) are the invoice key that fapoz and fapla
    // also start with. BLP is the auto-increment number.
    std::vector<FieldDef> f{smallInt("BROK"),       text("BRACH", 1),      text("BID", 2),
                            integer("BNRFAK"),      autoInc("BLP"),        date("BDATA"),
                            date("BDATAS"),         date("BDATAZ"),        text("BODB", 10),
                            text("BPLA", 10),       text("BPLANIP", 25),   text("BODBNIP", 25),
                            text("BODBNAZWA", 60),  text("BODBNAZWA2", 60), text("BODBADRES", 60),
                            text("BPLANAZWA", 60),  text("BPLANAZWA2", 60), text("BPLAADRES", 60),
                            text("BZDARZ", 10),     text("BZDARZOPIS", 120), boolean("BZDARZOPISDRUK"),
                            memo("BZAM", 50),       text("BTRANS", 50),    text("BNNARZUTQ", 40),
                            money("BWNARZUTQ"),     text("BNNARZUTW", 40), money("BWNARZUTW"),
                            text("BNUPUSTQ", 40),   money("BWUPUSTQ"),     text("BNUPUSTW", 40),
                            money("BWUPUSTW")};
    // Thirteen amounts are appended after BWUPUSTW in the order listed.
    appendAll(f, FieldType::Money,
              {"BWARTnet", "BWARTvat", "BWARTbrut", "Bnet22", "Bvat22", "Bnet7", "Bvat7", "BnetA",
               "BvatA", "BnetB", "BvatB", "Bnet0", "BnetZW"});
    // insert at the end keeps this list's own order after the totals.
    f.insert(f.end(), {text("BKONTOROZR", 25), text("BFORM", 5),     date("BWYDR"),
                       date("BANUL"),          smallInt("BZAO"),      date("BDATACYKL"),
                       text("BINFOCYKL", 80),  date("BPRZESLANO"),   date("BEXPS"),
                       date("BFK"),            money("BWUPUSTWOL"),  text("BWALUTA", 3),
                       real("BKURWAL"),        text("BTABWAL", 8),   boolean("BEXPORT"),
                       boolean("BFIRMA"),      money("BZAPLAT"),     text("BDOKOL", 1),
                       text("BKTOWYSTAWIA", 40), text("BSTOPKA", 160), text("BMIEJSCEWYST", 40),
                       boolean("BKSIEGVAT")});
    // Every secondary index ends with all four key fields, so each stays unique even where its
    // leading field repeats. No index leads with BLP, so lookupIndexes adds "_numer" on it.
    return table("fadok", Scope::Company, std::move(f),
                 {primary("BROK;BRACH;BID;BNRFAK"),
                  secondary("ixDataFa", "BDATA;BROK;BRACH;BID;BNRFAK", UniqueCI),
                  secondary("ixDatasFa", "BDATAS;BROK;BRACH;BID;BNRFAK", UniqueCI),
                  secondary("ixOdb", "BODB;BROK;BRACH;BID;BNRFAK", UniqueCI),
                  secondary("ixPla", "BPLA;BROK;BRACH;BID;BNRFAK", UniqueCI)});
}

TableDef fapoz()
{
    // The key is the invoice's four key fields plus the date-time BTIME, so the items of one
    // invoice are adjacent in primary order. There is no auto-increment field and so no lookup
    // index.
    return table("fapoz", Scope::Company,
                 {smallInt("BROK"),        text("BRACH", 1),       text("BID", 2),
                  integer("BNRFAK"),       smallInt("BMC"),        text("BMAG", 3),
                  text("BKONTO", 2),       integer("BNRDOK"),      smallInt("BNRPOZ"),
                  date("BDATAP"),          text("BGRUPA", 15),     text("BIDENT", 13),
                  memo("BNAZ", 255),       text("BJM", 3),         money("BCEs"),
                  real("BIL"),             money("BWARTP"),        text("BPODATEK", RateTextWidth),
                  money("BWartpVAT"),      money("BWARTPbrut"),    text("BMPK", 3),
                  text("BNNARZUTQP", 40),  money("BWNARZUTQP"),    text("BNNARZUTWP", 40),
                  money("BWNARZUTWP"),     text("BNUPUSTQP", 40),  money("BWUPUSTQP"),
                  text("BNUPUSTWP", 40),   money("BWUPUSTWP"),     text("BKONTOFK", 25),
                  smallInt("BTYP"),        text("BSWW", 14),       money("BCEWOLD"),
                  money("BWARUPP"),        money("BWARTPOLD"),     text("BTARYFACEL", 9),
                  text("BZAM", 20),        smallInt("BZAMLP"),     text("BWYLICZ", 1),
                  money("BCDE"),           dateTime("BTIME")},
                 {primary("BROK;BRACH;BID;BNRFAK;BTIME")});
}

TableDef fapla()
{
    // The key repeats the invoice key and adds BDATPLAT, BZAPLAT and BTIME, so one invoice may
    // hold many rows.
    return table("fapla", Scope::Company,
                 {smallInt("BROK"), text("BRACH", 1), text("BID", 2), integer("BNRFAK"),
                  date("BDATPLAT"), text("BZAPLAT", 10), smallInt("BDNIPLAT"), money("BWARPLAT"),
                  dateTime("BTIME")},
                 {primary("BROK;BRACH;BID;BNRFAK;BDATPLAT;BZAPLAT;BTIME")});
}

TableDef formulki()
{
    // Formulka is a memo, so line breaks in it are kept rather than turned into spaces.
    return table("formulki", Scope::Company, {text("Symbol", 5), memo("Formulka", 255)},
                 {primary("Symbol")});
}

// ---- company tables: ledger and registers ---------------------------------------------------

TableDef katRej()
{
    // The index spells the second key field "Symb_Rej"; it is matched to SYMB_REJ ignoring case.
    return table("kat_rej", Scope::Company, {text("Strona", 1), text("SYMB_REJ", 4), text("OPIS", 40)},
                 {primary("Strona;Symb_Rej")});
}

TableDef kontrah()
{
    // LP, the auto-increment field, is the whole primary index, so lookupIndexes adds nothing. The
    // three secondary indexes are case-insensitive but not unique, so their values may repeat.
    // Names such as "BANk" keep their spelling as they stand, and lookups ignore case.
    return table("kontrah", Scope::Company,
                 {autoInc("LP"),        text("SODB", 10),     text("RODB", 25),    text("NAZOD", 60),
                  text("KONTOROZR", 25), text("Kod_poczt", 6), text("Miejsce", 20), text("Ulica", 20),
                  text("Nr_domu", 8),   text("BANk", 30),     text("KONTo", 35),   text("Uwagi", 255),
                  text("UMOWA", 15),    text("TEL1", 20),     text("Tel2", 20),    text("FAX", 20),
                  text("Email", 40),    text("NAZWISKO", 40), text("NUPUSTQP", 40), smallInt("WUPUSTQP"),
                  boolean("KAS"),       boolean("FAKT"),      text("SPLA", 10),    text("VAT", 1),
                  boolean("EXPORT"),    boolean("ETYKieta"),  text("ODBIera", 25), text("KOMORKA", 60),
                  boolean("BRUTTO"),    text("NaszBANK", 5),  text("ZAPLAT", 10),  smallInt("DNIPLAT"),
                  smallInt("WIELOKSI"), boolean("Firma")},
                 {primary("LP"), secondary("ixSymbol", "SODB", CI), secondary("ixNIP", "RODB", CI),
                  secondary("ixNazwa", "NAZOD", CI)});
}

TableDef oper()
{
    // The fields are built in three runs: twelve leading fields, nine amounts, then six more. The
    // calculated fields set further down are kept apart from this list.
    std::vector<FieldDef> f{date("DataKsieg"),     autoInc("LP"),       text("Zrodlo", 2),
                            integer("ZrodloLP"),   date("DataDok"),     text("NUMER_DOK", 20),
                            text("RODB", 25),      text("SODB", 10),    text("NAZWA", 60),
                            text("ADRES", 40),     text("KONTO", 10),   text("TRESC", 40)};
    // The same nine names are the stored sums of suma_mc. rejs carries the first three, and rejz
    // the last six.
    appendAll(f, FieldType::Money,
              {"SPRZED_WYR", "SPRZED_TOW", "SPRZED_USL", "TOWARY", "UBOCZNE", "REKLAMA", "PLACE",
               "KOSZTY", "PUSTA"});
    f.insert(f.end(), {text("UWAGI", 40), text("ZAPLAT_SPO", 10), money("ZAPLAT_WAR"),
                       date("ZAPLAT_TER"), smallInt("ZAPIS"), smallInt("DoKol")});
    // Every secondary index ends with DataKsieg;Lp, except ixZrodlo, which ends with ZrodloLp.
    // None leads with LP, so lookupIndexes adds a "_numer" index on it.
    TableDef def = table("oper", Scope::Company, std::move(f),
                 {primary("DataKsieg;Lp"),
                  secondary("ixDataDok", "DataDok;DataKsieg;Lp", CI),
                  secondary("ixNrDok", "Numer_Dok;DataKsieg;Lp", CI),
                  secondary("ixNIP", "RODB;DataKsieg;Lp", CI),
                  secondary("ixSODB", "SODB;DataKsieg;Lp", CI),
                  secondary("ixNazOd", "Nazwa;DataKsieg;Lp", CI),
                  secondary("ixKonto", "Konto;DataKsieg;Lp", CI),
                  secondary("ixOpis", "Tresc;DataKsieg;Lp", CI),
                  secondary("ixSposobZap", "Zaplat_Spo;DataKsieg;Lp", CI),
                  secondary("ixTerminZap", "Zaplat_Ter;DataKsieg;Lp", CI),
                  secondary("ixZrodlo", "Zrodlo;DataKsieg;ZrodloLp", CI)});
    // The totals of columns 9 (income), 10 + 11 (purchases) and 15 (costs), and the day of the
    // booking date, that every browser and list of the ledger shows.
    def.calculated = {money("SUMA_PRZYCH"), money("SUMA_ZAK"), money("SUMA_KOSZT"), smallInt("DzienKsieg")};
    // calculated is set after table(), which takes only stored fields. These four, in this order,
    // are what calculatedIndex and calculatedNames report, and their positions are what a record
    // keeps beside its stored fields.
    return def;
}

// The contractor, event, remarks and payment fields that both registers carry.
std::vector<FieldDef> registerParty()
{
    // Returned by value, so each register gets its own copy and can move the fields out.
    return {text("NUMER_DOK", 20), text("RODB", 25), text("SODB", 10), text("NAZWA", 60),
            text("ADRES", 40),     text("KONTO", 10), text("TRESC", 40)};
}

void appendRegisterVat(std::vector<FieldDef>& f)
{
    // Six net amounts, then four VAT amounts; WART00 and WARTZW have no VAT field of the same
    // suffix.
    appendAll(f, FieldType::Money, {"WART22", "WART07", "WART00", "WARTZW", "WART01", "WART02"});
    appendAll(f, FieldType::Money, {"VAT22", "VAT07", "VAT01", "VAT02"});
}

// The secondary indexes that both registers share, all ordered by the issue date.
void appendRegisterIndexes(std::vector<IndexDef>& ix)
{
    // Ten shared indexes. Each ends with DataWyst;Lp, except ixZrodlo, which ends with ZrodloLp.
    // Callers append them after their own primary index, so the primary stays first as TableDef
    // expects.
    ix.insert(ix.end(), {secondary("ixNrDok", "Numer_Dok;DataWyst;Lp", CI),
                         secondary("ixNIP", "RODB;DataWyst;Lp", CI),
                         secondary("ixSODB", "SODB;DataWyst;Lp", CI),
                         secondary("ixNazOd", "Nazwa;DataWyst;Lp", CI),
                         secondary("ixKonto", "Konto;DataWyst;Lp", CI),
                         secondary("ixOpis", "Tresc;DataWyst;Lp", CI),
                         secondary("ixSposobZap", "Zaplat_Spo;DataWyst;Lp", CI),
                         secondary("ixTerminZap", "Zaplat_Ter;DataWyst;Lp", CI),
                         secondary("ixZrodlo", "Zrodlo;DataWyst;ZrodloLp", CI),
                         secondary("ixSymbRej", "Symb_Rej;DataWyst;Lp", CI)});
}

TableDef rejs()
{
    // rejs adds DataSprzed after its first four fields, before the shared party fields; rejz has
    // no such field.
    std::vector<FieldDef> f{date("DataWyst"), autoInc("LP"), text("Zrodlo", 2), integer("ZrodloLp"),
                            date("DataSprzed")};
    // The vector returned is a temporary, so each field is moved out of it rather than copied.
    for (FieldDef& party : registerParty())
        f.push_back(std::move(party));
    f.insert(f.end(), {money("SPRZED_WYR"), money("SPRZED_TOW"), money("SPRZED_USL"), text("UWAGI", 40),
                       text("ZAPLAT_SPO", 10), money("ZAPLAT_WAR"), date("ZAPLAT_TER")});
    appendRegisterVat(f);
    f.insert(f.end(), {boolean("EXPORT"), boolean("KOREKTA"), text("SYMB_REJ", 4), boolean("Firma"),
                       money("WARTZC"), money("VATZC"), smallInt("DoKol")});

    // ixDataSprzed goes in before the shared indexes, so rejs lists it second, right after the
    // primary index.
    std::vector<IndexDef> ix{primary("DataWyst;Lp"),
                             secondary("ixDataSprzed", "DataSprzed;DataWyst;Lp", CI)};
    appendRegisterIndexes(ix);
    return table("rejs", Scope::Company, std::move(f), std::move(ix));
}

TableDef rejz()
{
    // Unlike rejs, the purchase register also stores DataKsieg, and its key is DataKsieg;Lp rather
    // than DataWyst;Lp.
    std::vector<FieldDef> f{date("DataWyst"), autoInc("LP"), text("Zrodlo", 2), integer("ZrodloLp")};
    for (FieldDef& party : registerParty())
        f.push_back(std::move(party));
    f.insert(f.end(), {text("UWAGI", 40), text("ZAPLAT_SPO", 10), money("ZAPLAT_WAR"),
                       date("ZAPLAT_TER")});
    appendRegisterVat(f);
    f.insert(f.end(), {boolean("EXPORT"), boolean("KOREKTA"), text("SYMB_REJ", 4), boolean("Firma"),
                       date("DataKsieg")});
    // Six cost amounts in oper's order, then the WARTZC and VATZC pair that rejs also carries.
    appendAll(f, FieldType::Money, {"TOWARY", "UBOCZNE", "REKLAMA", "PLACE", "KOSZTY", "PUSTA"});
    appendAll(f, FieldType::Money, {"WARTZC", "VATZC"});
    // per VAT row: fixed asset (ST), serves taxed sales (OP), serves exempt sales (ZW)
    appendAll(f, FieldType::Boolean, {"ST22", "ST07", "ST00", "STZW", "ST01", "ST02", "STZC"});
    // The OP and ZW blocks have no 00 or ZW entry, unlike ST, so the three flag blocks hold 7, 5
    // and 5 fields.
    appendAll(f, FieldType::Boolean, {"OP22", "OP07", "OP01", "OP02", "OPZC"});
    appendAll(f, FieldType::Boolean, {"ZW22", "ZW07", "ZW01", "ZW02", "ZWZC"});
    // DoKol comes last, after every flag.
    f.push_back(smallInt("DoKol"));

    // The primary index goes in first. ixDataWyst is appended after the shared indexes, so in rejz
    // it is last.
    std::vector<IndexDef> ix{primary("DataKsieg;Lp")};
    appendRegisterIndexes(ix);
    ix.push_back(secondary("ixDataWyst", "DataWyst;DataKsieg;Lp", CI));
    return table("rejz", Scope::Company, std::move(f), std::move(ix));
}

TableDef zdarzenia()
{
    // appendNumbered adds two twelve-month blocks: Wart01..12 as amounts and Il01..12 as small
    // integers.
    std::vector<FieldDef> f{text("Konto", 10), text("TRESC", 40)};
    appendNumbered(f, "Wart", FieldType::Money);
    appendNumbered(f, "Il", FieldType::SmallInt);
    f.push_back(smallInt("DoKol"));
    // Konto alone is the key, so there is one row per Konto value.
    return table("zdarzenia", Scope::Company, std::move(f), {primary("Konto")});
}

TableDef sumaMc()
{
    // MC is the key; the seed below gives it 1 to 12.
    std::vector<FieldDef> f{smallInt("MC")};
    // The sum names are kept in one list because both the fields and the seed use them.
    const QStringList sums{"SPRZED_WYR", "SPRZED_TOW", "SPRZED_USL", "TOWARY", "UBOCZNE",
                           "REKLAMA",    "PLACE",      "KOSZTY",     "PUSTA"};
    // Built as a FieldDef directly, since the names here are QStrings, but with the same Money
    // decimals that money() would give.
    for (const QString& name : sums)
        f.push_back(FieldDef{name, FieldType::Money, 0, defaultDecimals(FieldType::Money)});
    f.push_back(smallInt("POZYCJE"));

    TableDef def = table("suma_mc", Scope::Company, std::move(f), {primary("MC")});
    // The monthly sums start at zero for all twelve months, with no entry counted yet.
    def.seed = twelveMonths("MC", sums + QStringList{"POZYCJE"}, QStringLiteral("0"));
    // Each seeded row holds eleven texts: the month, then "0" for the nine sums and POZYCJE.
    return def;
}

// ---- company tables: owners and income tax --------------------------------------------------

TableDef spolka()
{
    // The key runs over five fields ending with the auto-increment Lp. No index leads with Lp, so
    // lookupIndexes adds "_numer".
    std::vector<FieldDef> f{text("Nazwisko", 25),  text("Imie1", 15),      text("Imie2", 15),
                            text("PESEL", 11),     autoInc("Lp"),          text("NIP", 13),
                            text("IMIE_O", 15),    text("IMIE_M", 15),     text("MIEJSC_UR", 20),
                            date("DATA_UR"),       text("MIEJSC_ZAM", 20), text("GMINA", 20),
                            text("POWIAT", 20),    text("WOJEWOD", 20),    text("ULICA", 20),
                            text("NR_DOMU", 10),   text("NR_MIESZK", 10),  text("KOD_POCZT", 6),
                            text("POCZTA", 20),    text("RODZ_DOK", 1),    text("NUMER_DOK", 9),
                            text("NAZWA_RODU", 30), text("OBYWATEL", 22),  text("PLEC", 1)};
    // The October..December shares come before the others in the stored layout.
    appendNumbered(f, "UDZIAL", FieldType::Float, 10, 12);
    // Three fields sit between the two UDZIAL runs.
    f.insert(f.end(), {text("TELEFON", 20), text("SKARB", 6), text("Email", 40)});
    // UDZIAL01..09 follow, so by stored position the twelve shares run 10, 11, 12, then 01 to 09.
    // Code that reads them by position cannot assume month order.
    appendNumbered(f, "UDZIAL", FieldType::Float, 1, 9);
    // Four more fields end the table.
    f.insert(f.end(), {money("Kwota_Wolna"), text("BankLK", 2), text("BankNr", 8), text("BankNrKonta", 35)});
    return table("spolka", Scope::Company, std::move(f), {primary("Nazwisko;Imie1;Imie2;Pesel;Lp")});
}

TableDef zrodla()
{
    // LpSpolki comes first, then the auto-increment Lp. The key LpSpolki;Lp does not lead with Lp,
    // so a "_numer" index on Lp is added.
    std::vector<FieldDef> f{integer("LpSpolki"), autoInc("Lp"),     text("Rodzaj", 1), text("NIP", 13),
                            text("REGON", 11),   text("Nazwa", 40), text("Miejsce", 40)};
    // Three twelve-month blocks: Udzial01..12 floats, then Przychod01..12 and Koszty01..12
    // amounts.
    appendNumbered(f, "Udzial", FieldType::Float);
    appendNumbered(f, "Przychod", FieldType::Money);
    appendNumbered(f, "Koszty", FieldType::Money);
    return table("zrodla", Scope::Company, std::move(f),
                 {primary("LpSpolki;Lp"), secondary("ixRodzajLP", "LpSpolki;Rodzaj;Lp", CI)});
}

TableDef daneMc()
{
    // LpSpolki and MC together are the key, one row per pair. The remaining fields are appended in
    // runs by type.
    std::vector<FieldDef> f{integer("LpSpolki"), smallInt("MC")};
    appendAll(f, FieldType::Money,
              {"STRATY", "STRATY_N", "POWODZ", "RENTALIM", "SKLADKI", "SKLADKIW", "PODSTAWA"});
    // These eight are Float, so they take four decimals; the amounts around them take two.
    appendAll(f, FieldType::Float,
              {"STAW_WUE", "STAW_WUR", "STAW_WUC", "STAW_WUZ", "STAW_WUW", "STAW_WFP", "STAW_WFG",
               "STAW_WSUM"});
    appendAll(f, FieldType::Money,
              {"WAR_WUE", "WAR_WUR", "WAR_WUC", "WAR_WUZ", "WAR_WUW", "WAR_WFP", "WAR_WFG", "WAR_WSUM",
               "WAR5_WUE", "WAR5_WUR", "WAR5_WUC", "WAR5_WUZ", "WAR5_WUW", "WAR5_WFP", "WAR5_WFG"});
    // Five small integers, whole numbers with no decimals.
    appendAll(f, FieldType::SmallInt, {"MC_WUE", "MC_WUR", "MC_WUC", "MC_WUZ", "MC_WUW"});
    appendAll(f, FieldType::Money,
              {"ORGANY", "ZWROT_REN", "ZWROT_SWI", "REHAB", "KOPALINY", "MIESZK1", "DAROWIZ", "INNE",
               "BUDOWA", "ULGI_M", "MIESZK2", "INWEST11", "DOCHZWOL", "AAA", "BBB", "PIT597", "PIT5104",
               "G21"});
    // Mixed types are inserted in list order between two Money runs.
    f.insert(f.end(), {text("H384", 20), money("H385"), date("H386"), money("ZDROWIE"), money("ZDROWIEW"),
                       text("ODLICZ1", 30), boolean("Automat")});
    appendAll(f, FieldType::Money, {"UBIEGWYN", "UBIEGBUD", "UBIEGINW", "STODSET"});
    // No auto-increment field, so no lookup index.
    return table("dane_mc", Scope::Company, std::move(f), {primary("LpSpolki;MC")});
}

// ---- company tables: VAT ---------------------------------------------------------------------

TableDef daneVAT()
{
    // MC is the key; the seed below supplies its twelve values.
    std::vector<FieldDef> f{smallInt("MC")};
    appendAll(f, FieldType::Money,
              {"Reman", "NaliczNadwyzka", "NaliczZFaktur", "STopodNET", "STopodVAT", "STmieszNET",
               "STmieszVAT", "POopodNET", "POopodVAT", "POmieszNET", "POmieszVAT", "STSprzedOpod",
               "STSprzedOgol", "ZakupyKasy", "Zaniechane", "ZwrotZaKasy", "ZwrotNaKonto"});
    // Okres is the last stored field.
    f.push_back(text("Okres", 1));

    TableDef def = table("daneVAT", Scope::Company, std::move(f), {primary("MC")});
    // One record per month is always there; the monthly dialog only edits them.
    def.seed = twelveMonths("MC", {}, QString());
    // The empty `others` list makes each seeded row a single value, the month, so the value
    // argument is never used.
    return def;
}

// ---- company tables: vehicles and transfers -------------------------------------------------

TableDef pojazdy()
{
    // NRREJ alone is the key; the index spells it NrRej.
    return table("pojazdy", Scope::Company,
                 {text("NRREJ", 8), text("MARKA", 20), text("WLASCICiel", 30), smallInt("POJEMNOSC")},
                 {primary("NrRej")});
}

TableDef pojazdydok()
{
    // The date-time DataZal ends the key, so two rows that differ only in it are kept apart.
    return table("pojazdydok", Scope::Company,
                 {smallInt("MC"), smallInt("DZIEN"), text("NRREJ", 8), text("NRDok", 20),
                  dateTime("DataZal"), text("Opis", 40), money("Netto"), money("VAT"), money("Brutto")},
                 {primary("MC;Dzien;NrRej;NrDok;DataZal")});
}

TableDef przejazdy()
{
    // Same key pattern as pojazdydok, with NRKOL in place of the document number.
    return table("przejazdy", Scope::Company,
                 {smallInt("MC"), smallInt("DZIEN"), text("NRREJ", 8), text("NRKOL", 2),
                  text("Start", 20), text("Stop", 20), smallInt("KM"), text("CEL", 40),
                  dateTime("DataZal")},
                 {primary("MC;Dzien;NrRej;NrKol;DataZal")});
}

TableDef trasy()
{
    // Start, Stop and DataZal form the key, so the same pair of places can be stored again under
    // another DataZal.
    return table("trasy", Scope::Company,
                 {text("Start", 20), text("Stop", 20), smallInt("KM"), text("CEL", 40),
                  dateTime("DataZal")},
                 {primary("Start;Stop;DataZal")});
}

TableDef przelewy()
{
    // The date-time Chronol leads the key, with NAZWA_WIE after it. Each side's index runs over
    // its NAZWA, ULICA, MIEJSC, NRBANK and KONTO fields and leaves out BANK and NRLK.
    return table("przelewy", Scope::Company,
                 {dateTime("Chronol"),
                  text("NAZWA_WIE", 80), text("ULICA_WIE", 40), text("MIEJSC_WIE", 28),
                  text("BANK_WIE", 28),  text("NRLK_WIE", 2),   text("NRBANK_WIE", 8),
                  text("KONTO_WIE", 35),
                  text("NAZWA_PLA", 80), text("ULICA_PLA", 40), text("MIEJSC_PLA", 28),
                  text("BANK_PLA", 28),  text("NRLK_PLA", 2),   text("NRBANK_PLA", 8),
                  text("KONTO_PLA", 35),
                  money("KWOTA"), date("DATA"), text("TRESC", 40), text("DOKUMENT", 1)},
                 {primary("Chronol;Nazwa_WIE"),
                  secondary("ixPlatnik", "Nazwa_PLA;Ulica_PLA;Miejsc_PLA;NrBank_PLA;Konto_PLA", CI),
                  secondary("ixWierzyciel", "Nazwa_WIE;Ulica_WIE;Miejsc_WIE;NrBank_WIE;Konto_WIE", CI),
                  secondary("ixDataReal", "Data;Nazwa_WIE", CI)});
}

// ---- the company record ---------------------------------------------------------------------

TableDef firma()
{
    // No indexes and no auto-increment field, so primaryIndex gives nullptr for this table and
    // lookupIndexes gives none.
    TableDef def = table(
        "firma", Scope::Company,
        {text("Nazwa", 80),        text("Wojewod", 20),     text("Powiat", 20),     text("Gmina", 20),
         text("Miejsce", 20),      text("Ulica", 20),       text("Dom", 10),        text("Lokal", 10),
         text("Poczta", 20),       text("Skrytka", 10),     text("Telefon", 20),    text("Fax", 20),
         text("Telex", 20),        text("Email", 40),       text("Organ", 60),      text("Rejestr", 60),
         date("DataRej"),          date("DataRozp"),        text("NumRej", 10),     text("USkod", 6),
         text("NIP", 13),          text("Pelnomocnik", 30), text("NazwaSkrot", 80), text("REGON", 20),
         text("RodzDzial", 60),    text("KGN", 20),         text("EKD", 20),        boolean("VAT"),
         boolean("Spolka"),        boolean("Ryczalt"),      integer("LpKsiegi"),    integer("NrFakt"),
         text("H", 10),            text("Bank", 30),        text("LK", 2),          text("NrBank", 8),
         text("NrKonta", 35),      text("Kod", 6),          boolean("Najem"),       text("WojewodProw", 20),
         text("PowiatProw", 20),   text("GminaProw", 20),   text("KodProw", 6),     text("MiejsceProw", 20),
         text("UlicaProw", 20),    text("DomProw", 10),     text("LokalProw", 10),  text("PocztaProw", 20),
         text("SkrytkaProw", 10),  text("USkodProw", 6)});
    // Every company has its one company record from the start, so everything that reads the
    // company's data finds it; a new company is a sole trader keeping the ledger, not (yet) a
    // VAT payer, and not in rental.
    def.seed.fields = QStringList{"VAT", "Spolka", "Ryczalt", "Najem"};
    // One seed row; only the four boolean fields get values, each the text "false".
    def.seed.rows.push_back(QStringList{"false", "false", "false", "false"});
    return def;
}

std::vector<TableDef> buildCatalogue()
{
    // The push order below fixes each table's id and the order tablesOf returns.
    std::vector<TableDef> all;
    // program-wide tables, then the backup archive and the program user's table
    all.push_back(ksiegi());
    all.push_back(organy());
    all.push_back(tabDoch());
    all.push_back(tabPoj());
    all.push_back(urzedy());
    all.push_back(archiwum());
    all.push_back(tab());
    // company tables, in the order re-indexing processes them, and the company record last
    all.push_back(asort());
    all.push_back(daneMc());
    all.push_back(daneVAT());
    all.push_back(fadok());
    all.push_back(fapoz());
    all.push_back(fapla());
    all.push_back(formulki());
    all.push_back(katRej());
    all.push_back(kontrah());
    all.push_back(oper());
    all.push_back(pojazdy());
    all.push_back(pojazdydok());
    all.push_back(przejazdy());
    all.push_back(przelewy());
    all.push_back(rejs());
    all.push_back(rejz());
    all.push_back(spolka());
    all.push_back(sumaMc());
    all.push_back(trasy());
    all.push_back(zdarzenia());
    all.push_back(zrodla());
    all.push_back(firma());
    // Ids are positions in this vector, so schemaCatalogue()[t.id] is t. Tables get their id only
    // here.
    for (size_t i = 0; i < all.size(); ++i)
        all[i].id = static_cast<int>(i);
    return all;
}

} // namespace

const std::vector<TableDef>& schemaCatalogue()
{
    // A function-local static, built on the first call and only once; C++ runs its initialisation
    // a single time even if first calls overlap. Pointers into it, as findTable and tablesOf
    // return, stay valid until exit.
    static const std::vector<TableDef> catalogue = buildCatalogue();
    return catalogue;
}

} // namespace store
