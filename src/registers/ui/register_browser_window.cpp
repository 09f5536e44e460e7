#include "registers/ui/register_browser_window.h"

#include "ledger/ledger_operations.h"
#include "ledger/ui/ledger_grid_model.h"
#include "ledger/ui/ledger_pickers.h"
#include "registers/register_amounts.h"
#include "registers/register_document.h"
#include "shell/program.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace registers::ui {

using ledger::ErrorCaption;
using ledger::InformationCaption;
using ledger::LedgerSearchField;
using ledger::PrintoutsNeedAMonthMessage;
using ledger::ui::LedgerGridModel;
using shell::ui::installBrowserKeys;
using shell::ui::messages;
using shell::ui::showRefusal;

namespace {

QPushButton* toolButton(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    QPushButton* b = shell::ui::button(parent, name, caption, hint);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The grid columns that both registers show, from the document number to the VAT of row ZC.
QStringList middleCaptions()
{
    return {QStringLiteral("Symbol rejestru"), QStringLiteral("Numer dowodu"), QStringLiteral("Nazwa kontrahenta"),
            QStringLiteral("NIP"), QStringLiteral("Symbol kontr."), QStringLiteral("Adres kontrahenta"),
            QStringLiteral("Opis zdarzenia gospodarczego"), QStringLiteral("Kod/konto"), QStringLiteral("Netto 22%"),
            QStringLiteral("VAT 22%"), QStringLiteral("Netto 7%"), QStringLiteral("VAT 7%"), QStringLiteral("Netto 0%"),
            QStringLiteral("Netto ZW"), QStringLiteral("Netto (A)"), QStringLiteral("VAT (A)"), QStringLiteral("Netto (B)"),
            QStringLiteral("VAT (B)"), QStringLiteral("Netto z ZC"), QStringLiteral("VAT z ZC")};
}
QStringList middleFields()
{
    return {QStringLiteral("SYMB_REJ"), QStringLiteral("NUMER_DOK"), QStringLiteral("NAZWA"), QStringLiteral("RODB"),
            QStringLiteral("SODB"),     QStringLiteral("ADRES"),     QStringLiteral("TRESC"), QStringLiteral("KONTO"),
            QStringLiteral("WART22"),   QStringLiteral("VAT22"),     QStringLiteral("WART07"), QStringLiteral("VAT07"),
            QStringLiteral("WART00"),   QStringLiteral("WARTZW"),    QStringLiteral("WART01"), QStringLiteral("VAT01"),
            QStringLiteral("WART02"),   QStringLiteral("VAT02"),     QStringLiteral("WARTZC"), QStringLiteral("VATZC")};
}
const QStringList TailCaptions{QStringLiteral("Sposób zapłaty"), QStringLiteral("Termin zapłaty"),
                               QStringLiteral("Zapłacono"),      QStringLiteral("Export ?"),
                               QStringLiteral("Firma"),          QStringLiteral("Korekta ?"),
                               QStringLiteral("Uwagi")};
const QStringList TailFields{QStringLiteral("ZAPLAT_SPO"), QStringLiteral("ZAPLAT_TER"), QStringLiteral("ZAPLAT_WAR"),
                             QStringLiteral("EXPORT"),     QStringLiteral("Firma"),      QStringLiteral("KOREKTA"),
                             QStringLiteral("UWAGI")};

QStringList gridCaptions(RegisterKind kind)
{
    if (kind == RegisterKind::Sales)
        return QStringList{QStringLiteral("Data wystawienia"), QStringLiteral("Data sprzedaży")} + middleCaptions() +
               QStringList{QStringLiteral("Sprzedaż"), QStringLiteral("Inne przychody")} + TailCaptions;
    return QStringList{QStringLiteral("Data wpływu"), QStringLiteral("Data wystawienia")} + middleCaptions() + TailCaptions;
}

QStringList gridFields(RegisterKind kind)
{
    if (kind == RegisterKind::Sales)
        return QStringList{QStringLiteral("DataWyst"), QStringLiteral("DataSprzed")} + middleFields() +
               QStringList{QStringLiteral("SPRZED_WYR"), QStringLiteral("SPRZED_USL")} + TailFields;
    return QStringList{QStringLiteral("DataKsieg"), QStringLiteral("DataWyst")} + middleFields() + TailFields;
}


} // namespace

RegisterBrowser::RegisterBrowser(shell::Program& program, RegisterKind kind, QWidget* parent)
    : QDialog(parent),
      program_(program),
      kind_(kind),
      model_(new LedgerGridModel(gridCaptions(kind), gridFields(kind), this))
{
    setWindowTitle(kind == RegisterKind::Sales ? SalesBrowserCaption : PurchaseBrowserCaption);
    setModal(false);
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    bar->addWidget(ComboBox1);
    bar->addWidget(new QLabel(QStringLiteral("Sortuj"), this));
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    for (const ledger::LedgerSortChoice& choice : registerSortChoices(kind))
        ComboBox2->addItem(choice.item);
    bar->addWidget(ComboBox2);

    DateEdit1 = new QDateEdit(this);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    DateEdit1->setCalendarPopup(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(20);
    ComboEdit1 = new QLineEdit(this);
    ComboEdit1->setObjectName(QStringLiteral("ComboEdit1"));
    ComboEdit1Button = new QToolButton(this);
    ComboEdit1Button->setText(QStringLiteral("..."));
    ComboEdit2 = new QLineEdit(this);
    ComboEdit2->setObjectName(QStringLiteral("ComboEdit2"));
    ComboEdit2Button = new QToolButton(this);
    ComboEdit2Button->setText(QStringLiteral("..."));
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    ComboBox3->addItems(program_.lists().PaymentMethodList);
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        bar->addWidget(w);
    ButSzuk = toolButton(this, QStringLiteral("ButSzuk"), QStringLiteral("Szukaj"), QString());
    InsertButton = toolButton(this, QStringLiteral("InsertButton"), QStringLiteral("Dopisz"),
                              QStringLiteral("Dopisanie dokumentu (klawisz INSERT)"));
    ModyfikacjaButton = toolButton(this, QStringLiteral("ModyfikacjaButton"), QStringLiteral("Zmień"),
                                   QStringLiteral("Modyfikacja dokumentu (klawisz SPACE)"));
    DeleteButton = toolButton(this, QStringLiteral("DeleteButton"), QStringLiteral("Usuń"),
                              QStringLiteral("Usunięcie dokumentu (klawisz DELETE)"));
    KsiegaButton = toolButton(this, QStringLiteral("KsiegaButton"), QStringLiteral("Księga"),
                              QStringLiteral("Przejście do księgi"));
    otherRegister_ = kind == RegisterKind::Sales
                         ? toolButton(this, QStringLiteral("REJZButton"), QStringLiteral("Zakupy"),
                                      QStringLiteral("Przejście do rejestru zakupów VAT"))
                         : toolButton(this, QStringLiteral("REJSButton"), QStringLiteral("Sprzedaż"),
                                      QStringLiteral("Przejście do rejestru sprzedaży VAT"));
    WydrukiButton = toolButton(this, QStringLiteral("WydrukiButton"), QStringLiteral("Wydruki"),
                               QStringLiteral("Zestawienia"));
    for (QPushButton* b : {ButSzuk, InsertButton, ModyfikacjaButton, DeleteButton, KsiegaButton, otherRegister_,
                           WydrukiButton})
        bar->addWidget(b);
    bar->addStretch(1);
    top->addLayout(bar);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* gridPage = new QWidget(PageControl1);
    auto* gridLayout = new QVBoxLayout(gridPage);
    DBGrid1 = new QTableView(gridPage);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(model_);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->verticalHeader()->hide();
    installBrowserKeys(DBGrid1, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); },
                       [this] { DeleteButtonClick(); });
    gridLayout->addWidget(DBGrid1, 1);
    PageControl2 = new QTabWidget(gridPage);
    buildDetailPages();
    gridLayout->addWidget(PageControl2);
    PageControl1->addTab(gridPage, QStringLiteral("Pokaż rejestr jako &tabelę"));

    SinglePage = new QWidget(PageControl1);
    SinglePage->setObjectName(QStringLiteral("SinglePage"));
    SinglePage->setFocusPolicy(Qt::StrongFocus);
    installBrowserKeys(SinglePage, [this] { InsertButtonClick(); }, [this] { ModyfikacjaButtonClick(); },
                       [this] { DeleteButtonClick(); });
    buildSinglePage();
    PageControl1->addTab(SinglePage, QStringLiteral("Pokaż pojedynczy &wpis do rejestru"));
    top->addWidget(PageControl1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = new QPushButton(QStringLiteral("OK"), this);
    ButOK->setObjectName(QStringLiteral("ButOK"));
    ButOK->setDefault(true);
    buttons->addWidget(ButOK);
    top->addLayout(buttons);

    connect(ComboBox1, &QComboBox::activated, this, &RegisterBrowser::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &RegisterBrowser::ComboBox2Change);
    connect(ButSzuk, &QPushButton::clicked, this, &RegisterBrowser::ButSzukClick);
    connect(InsertButton, &QPushButton::clicked, this, &RegisterBrowser::InsertButtonClick);
    connect(ModyfikacjaButton, &QPushButton::clicked, this, &RegisterBrowser::ModyfikacjaButtonClick);
    connect(DeleteButton, &QPushButton::clicked, this, &RegisterBrowser::DeleteButtonClick);
    connect(KsiegaButton, &QPushButton::clicked, this, &RegisterBrowser::KsiegaButtonClick);
    connect(otherRegister_, &QPushButton::clicked, this, &RegisterBrowser::otherRegisterButtonClick);
    connect(WydrukiButton, &QPushButton::clicked, this, &RegisterBrowser::WydrukiButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &RegisterBrowser::ButOKClick);
    connect(DBGrid1, &QTableView::doubleClicked, this, &RegisterBrowser::ModyfikacjaButtonClick);
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &RegisterBrowser::showCurrent);
    connect(model_, &QAbstractItemModel::modelReset, this, &RegisterBrowser::showCurrent);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        showCurrent();
        focusGrid();
    });
    chooseContractor = [this](catalogues::ContractorOrder order, const QString& text) {
        return ledger::ui::pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) { return ledger::ui::pickEvent(program_, this, code); };
    connect(ComboEdit1Button, &QToolButton::clicked, this, [this] {
        const int choice = ComboBox2->currentIndex();
        const auto order = choice == 3   ? catalogues::ContractorOrder::Nip
                           : choice == 4 ? catalogues::ContractorOrder::Symbol
                                         : catalogues::ContractorOrder::Name;
        if (!chooseContractor)
            return;
        if (const auto chosen = chooseContractor(order, ComboEdit1->text()))
            ComboEdit1->setText(order == catalogues::ContractorOrder::Nip      ? chosen->nip
                                : order == catalogues::ContractorOrder::Symbol ? chosen->symbol
                                                                               : chosen->name);
    });
    connect(ComboEdit2Button, &QToolButton::clicked, this, [this] {
        if (!chooseEvent)
            return;
        if (const auto chosen = chooseEvent(ComboEdit2->text()))
            ComboEdit2->setText(ComboBox2->currentIndex() == 6 ? chosen->code : chosen->description);
    });
}

RegisterBrowser::~RegisterBrowser() = default;

void RegisterBrowser::buildDetailPages()
{
    const bool sales = kind_ == RegisterKind::Sales;
    auto* documentPage = new QWidget(PageControl2);
    auto* d = new QGridLayout(documentPage);
    d->addWidget(new QLabel(QStringLiteral("Opis zdarzenia"), documentPage), 0, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:KONTO")), 0, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:TRESC")), 0, 2, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("Kontrahent:"), documentPage), 1, 0);
    d->addWidget(new QLabel(QStringLiteral("NIP"), documentPage), 1, 1);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:RODB")), 1, 2);
    d->addWidget(new QLabel(QStringLiteral("Symbol"), documentPage), 1, 3);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SODB")), 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Nazwa kontrahenta"), documentPage), 2, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NAZWA")), 2, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Adres kontrahenta"), documentPage), 3, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:ADRES")), 3, 1, 1, 4);
    d->addWidget(new QLabel(QStringLiteral("Numer dowodu"), documentPage), 4, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:NUMER_DOK")), 4, 1);
    d->addWidget(new QLabel(QStringLiteral("Symbol rejestru"), documentPage), 4, 2);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:SYMB_REJ")), 4, 3);
    d->addWidget(new QLabel(QStringLiteral("Firma"), documentPage), 5, 0);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:Firma")), 5, 1);
    d->addWidget(new QLabel(QStringLiteral("Eksport"), documentPage), 5, 2);
    d->addWidget(addDetail(documentPage, QStringLiteral("grid:EXPORT")), 5, 3);
    PageControl2->addTab(documentPage, QStringLiteral("Opis &dowodu księgowego"));

    // The rows against net, VAT and gross; the purchase register adds its three flags per row.
    auto* amountsPage = new QWidget(PageControl2);
    auto* amounts = new QHBoxLayout(amountsPage);
    auto* table = new QGridLayout;
    const QStringList heads = sales ? QStringList{QStringLiteral("NETTO"), QStringLiteral("VAT"), QStringLiteral("BRUTTO")}
                                    : QStringList{QStringLiteral("NETTO"), QStringLiteral("VAT"), QStringLiteral("BRUTTO"),
                                                  QStringLiteral("ST"), QStringLiteral("OP"), QStringLiteral("ZW")};
    for (int c = 0; c < heads.size(); ++c)
        table->addWidget(new QLabel(heads[c], amountsPage), 0, c + 1);
    // The additional rates are labelled when the window opens, with the program's rates then.
    const QStringList rowCaptions{QStringLiteral("22%"), QStringLiteral("7%"), QStringLiteral("0%"), QStringLiteral("ZW"),
                                  QString(), QString(), QStringLiteral("Zaniech.część")};
    const QStringList fixedAsset{QStringLiteral("ST22"), QStringLiteral("ST07"), QStringLiteral("ST00"),
                                 QStringLiteral("STZW"), QStringLiteral("ST01"), QStringLiteral("ST02"),
                                 QStringLiteral("STZC")};
    int row = 1;
    for (size_t i = 0; i < vatRows().size(); ++i, ++row) {
        const VatRow& vat = vatRows()[i];
        auto* caption = new QLabel(rowCaptions[int(i)], amountsPage);
        if (i == size_t(RowA))
            rateALabel_ = caption;
        else if (i == size_t(RowB))
            rateBLabel_ = caption;
        table->addWidget(caption, row, 0);
        table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.net), row, 1);
        if (!vat.vat.isEmpty()) {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.vat), row, 2);
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.gross), row, 3);
        } else {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.net + QStringLiteral("#2")), row, 3);
        }
        if (!sales) {
            table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + fixedAsset[int(i)]), row, 4);
            if (!vat.taxedFlag.isEmpty()) {
                table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.taxedFlag), row, 5);
                table->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + vat.exemptFlag), row, 6);
            }
        }
    }
    table->addWidget(new QLabel(QStringLiteral("RAZEM"), amountsPage), row, 0);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_Net")), row, 1);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_VAT")), row, 2);
    table->addWidget(addDetail(amountsPage, QStringLiteral("grid:Sum_Brut")), row, 3);
    amounts->addLayout(table);

    auto* booked = new QGridLayout;
    booked->addWidget(new QLabel(sales ? QStringLiteral("ZAKSIĘGOWANO DO KOLUMN KSIĘGI:")
                                       : QStringLiteral("ZAKSIĘGOWANO DO KSIĘGI:"),
                                 amountsPage),
                      0, 0, 1, 2);
    const std::vector<std::pair<QString, QString>> columns =
        sales ? std::vector<std::pair<QString, QString>>{{QStringLiteral("7. Sprzedaż towarów i usług"), QStringLiteral("SPRZED_WYR")},
                                                         {QStringLiteral("8. Pozostałe przychody"), QStringLiteral("SPRZED_USL")},
                                                         {QStringLiteral("Nie księgowano"), QStringLiteral("NieKsieg")}}
              : std::vector<std::pair<QString, QString>>{{QStringLiteral("10. Towary"), QStringLiteral("TOWARY")},
                                                         {QStringLiteral("11. Uboczne"), QStringLiteral("UBOCZNE")},
                                                         {QStringLiteral("12. Reklama"), QStringLiteral("REKLAMA")},
                                                         {QStringLiteral("13. Płace"), QStringLiteral("PLACE")},
                                                         {QStringLiteral("14. Koszty"), QStringLiteral("KOSZTY")},
                                                         {QStringLiteral("16. Pusta"), QStringLiteral("PUSTA")},
                                                         {QStringLiteral("Nie księgowano"), QStringLiteral("NieKsieg")}};
    int line = 1;
    for (const auto& [caption, field] : columns) {
        booked->addWidget(new QLabel(caption, amountsPage), line, 0);
        booked->addWidget(addDetail(amountsPage, QStringLiteral("grid:") + field), line, 1);
        ++line;
    }
    booked->addWidget(new QLabel(QStringLiteral("Korekta"), amountsPage), line, 0);
    booked->addWidget(addDetail(amountsPage, QStringLiteral("grid:KOREKTA")), line, 1);
    amounts->addLayout(booked);
    PageControl2->addTab(amountsPage, QStringLiteral("&Księgowane kwoty"));

    auto* otherPage = new QWidget(PageControl2);
    auto* o = new QGridLayout(otherPage);
    o->addWidget(new QLabel(QStringLiteral("Uwagi"), otherPage), 0, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:UWAGI")), 0, 1, 1, 3);
    o->addWidget(new QLabel(QStringLiteral("Źródło dowodu"), otherPage), 1, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:Zrodlo")), 1, 1);
    o->addWidget(new QLabel(QStringLiteral("Reszta płatna"), otherPage), 2, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_SPO")), 2, 1);
    o->addWidget(new QLabel(QStringLiteral("do dnia"), otherPage), 2, 2);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_TER")), 2, 3);
    o->addWidget(new QLabel(QStringLiteral("Zapłacono"), otherPage), 3, 0);
    o->addWidget(addDetail(otherPage, QStringLiteral("grid:ZAPLAT_WAR")), 3, 1);
    PageControl2->addTab(otherPage, QStringLiteral("&Inne informacje"));
}

void RegisterBrowser::buildSinglePage()
{
    const bool sales = kind_ == RegisterKind::Sales;
    auto* s = new QGridLayout(SinglePage);
    int row = 0;
    auto single = [&](const QString& caption, const QStringList& fields) {
        s->addWidget(new QLabel(caption, SinglePage), row, 0);
        int column = 1;
        for (const QString& field : fields)
            s->addWidget(addDetail(SinglePage, QStringLiteral("single:") + field), row, column++);
        ++row;
    };
    single(sales ? QStringLiteral("Dzień wystawienia") : QStringLiteral("Dzień wpływu"), {QStringLiteral("DzienKsieg")});
    single(QStringLiteral("Symbol rejestru"), {QStringLiteral("SYMB_REJ")});
    single(QStringLiteral("Nr dowodu"), {QStringLiteral("NUMER_DOK")});
    if (sales)
        single(QStringLiteral("Data sprzedaży"), {QStringLiteral("DataSprzed")});
    else
        single(QStringLiteral("Data wystawienia"), {QStringLiteral("DataWyst")});
    single(QStringLiteral("NIP"), {QStringLiteral("RODB")});
    single(QStringLiteral("Symbol"), {QStringLiteral("SODB")});
    single(QStringLiteral("Nazwa"), {QStringLiteral("NAZWA")});
    single(QStringLiteral("Adres"), {QStringLiteral("ADRES")});
    single(QStringLiteral("Firma / Eksport / Korekta"),
           {QStringLiteral("Firma"), QStringLiteral("EXPORT"), QStringLiteral("KOREKTA")});
    single(QStringLiteral("Kod,opis zdarzenia"), {QStringLiteral("KONTO"), QStringLiteral("TRESC")});
    single(QStringLiteral("22 %"), {QStringLiteral("WART22"), QStringLiteral("VAT22"), QStringLiteral("Brut22")});
    single(QStringLiteral("7 %"), {QStringLiteral("WART07"), QStringLiteral("VAT07"), QStringLiteral("Brut07")});
    single(QStringLiteral("0 %"), {QStringLiteral("WART00")});
    single(QStringLiteral("ZW"), {QStringLiteral("WARTZW")});
    single(QStringLiteral("Dod.A"), {QStringLiteral("WART01"), QStringLiteral("VAT01"), QStringLiteral("Brut01")});
    single(QStringLiteral("Dod.B"), {QStringLiteral("WART02"), QStringLiteral("VAT02"), QStringLiteral("Brut02")});
    single(QStringLiteral("Zaniech.część"), {QStringLiteral("WARTZC"), QStringLiteral("VATZC"), QStringLiteral("BrutZC")});
    single(QStringLiteral("RAZEM"), {QStringLiteral("Sum_Net"), QStringLiteral("Sum_VAT"), QStringLiteral("Sum_Brut")});
    if (sales) {
        single(QStringLiteral("7. Sprzedaż"), {QStringLiteral("SPRZED_WYR")});
        single(QStringLiteral("8. Pozostałe"), {QStringLiteral("SPRZED_USL")});
    } else {
        single(QStringLiteral("10. Towary"), {QStringLiteral("TOWARY")});
        single(QStringLiteral("11. Uboczne"), {QStringLiteral("UBOCZNE")});
        single(QStringLiteral("12. Reklama"), {QStringLiteral("REKLAMA")});
        single(QStringLiteral("13. Płace"), {QStringLiteral("PLACE")});
        single(QStringLiteral("14. Koszty"), {QStringLiteral("KOSZTY")});
        single(QStringLiteral("16. Pusta"), {QStringLiteral("PUSTA")});
    }
    single(QStringLiteral("Nie księgować"), {QStringLiteral("NieKsieg")});
    single(QStringLiteral("Uwagi"), {QStringLiteral("UWAGI")});
    single(QStringLiteral("Reszta płatna"), {QStringLiteral("ZAPLAT_SPO")});
    single(QStringLiteral("dni - do"), {QStringLiteral("ZAPLAT_TER")});
    single(QStringLiteral("Zapłacono"), {QStringLiteral("ZAPLAT_WAR")});
    s->setRowStretch(row, 1);
}

QLabel* RegisterBrowser::addDetail(QWidget* page, const QString& key)
{
    auto* label = new QLabel(page);
    label->setObjectName(key);
    label->setFrameShape(QFrame::StyledPanel);
    details_[key] = label;
    return label;
}

QLabel* RegisterBrowser::rateLabel(int row) const
{
    return row == RowA ? rateALabel_ : row == RowB ? rateBLabel_ : nullptr;
}

QLabel* RegisterBrowser::detail(const QString& key) const
{
    const auto it = details_.find(key);
    return it == details_.end() ? nullptr : it->second;
}

int RegisterBrowser::selectedMonth() const
{
    return std::max(ComboBox1->currentIndex(), 0);
}

std::optional<store::Record> RegisterBrowser::currentDocument() const
{
    const store::Record* document = model_->entry(DBGrid1->currentIndex().row());
    return document ? std::optional<store::Record>(*document) : std::nullopt;
}

void RegisterBrowser::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (view_)
        return; // shown again while open
    const shell::ProgramParameters& parameters = program_.parameters();
    rateALabel_->setText(QStringLiteral("Dod.A (") + ratePercentText(parameters.ParamVAT1) + QStringLiteral("%)"));
    rateBLabel_->setText(QStringLiteral("Dod.B (") + ratePercentText(parameters.ParamVAT2) + QStringLiteral("%)"));
    const int month = program_.state().CurrentMonth;
    ComboBox1->clear();
    ComboBox1->addItems(ledger::ledgerMonthItems(program_.lists().MonthNameList));
    ComboBox1->setCurrentIndex(month);
    ComboBox2->setCurrentIndex(0);
    DateEdit1->setDate(QDate(std::max(program_.state().WorkingYear, 1), std::max(month, 1), 1));
    try {
        view_ = std::make_unique<RegisterView>(program_, kind_, month);
        view_->setSortChoice(0);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
        view_.reset();
    }
    ComboBox2Change();
    model_->setCursor(view_ ? &view_->cursor() : nullptr);
    fitPageToGrid();
    reload(std::nullopt);
}

void RegisterBrowser::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) { // minimizing keeps the view; closing lets it go
        model_->setCursor(nullptr);
        view_.reset();
    }
    QDialog::hideEvent(event);
}

void RegisterBrowser::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    fitPageToGrid();
}

void RegisterBrowser::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && view_) {
        // Other windows (invoicing) may have changed the register meanwhile.
        const std::optional<store::Record> document = currentDocument();
        reload(document ? std::optional<int64_t>(document->rowId()) : std::nullopt);
        focusGrid();
    }
}

void RegisterBrowser::fitPageToGrid()
{
    const int rowHeight = std::max(DBGrid1->verticalHeader()->defaultSectionSize(), 1);
    model_->setPageRows(DBGrid1->viewport()->height() / rowHeight + 1);
}

void RegisterBrowser::focusGrid()
{
    if (PageControl1->currentWidget() == SinglePage)
        SinglePage->setFocus();
    else
        DBGrid1->setFocus();
}

void RegisterBrowser::reload(std::optional<int64_t> rowId)
{
    try {
        model_->reload();
        const int row = rowId ? model_->rowOf(*rowId) : -1;
        if (model_->rowCount() > 0)
            DBGrid1->setCurrentIndex(model_->index(std::max(row, 0), 0));
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    showCurrent();
}

void RegisterBrowser::showCurrent()
{
    const std::optional<store::Record> document = currentDocument();
    for (const auto& [key, label] : details_) {
        const QString field = key.section(QLatin1Char(':'), 1).section(QLatin1Char('#'), 0, 0);
        label->setText(document ? ledger::ui::recordFieldText(*document, field) : QString());
    }
}

void RegisterBrowser::ComboBox1Change()
{
    if (view_) {
        view_->setMonth(selectedMonth());
        reload(std::nullopt);
    }
    focusGrid();
}

void RegisterBrowser::ComboBox2Change()
{
    const int choice = std::max(ComboBox2->currentIndex(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, Edit1, ComboEdit1, ComboEdit1Button, ComboEdit2,
                                                      ComboEdit2Button, ComboBox3})
        w->hide();
    switch (registerSortChoices(kind_)[static_cast<size_t>(choice)].search) {
    case LedgerSearchField::Date: DateEdit1->show(); break;
    case LedgerSearchField::Text: Edit1->show(); break;
    case LedgerSearchField::Contractor:
        ComboEdit1->show();
        ComboEdit1Button->show();
        break;
    case LedgerSearchField::Event:
        ComboEdit2->show();
        ComboEdit2Button->show();
        break;
    case LedgerSearchField::PaymentMethod: ComboBox3->show(); break;
    }
    if (view_ && view_->sortChoice() != choice) {
        view_->setSortChoice(choice);
        reload(std::nullopt);
    }
}

void RegisterBrowser::ButSzukClick()
{
    if (!view_)
        return;
    QVariant value;
    switch (registerSortChoices(kind_)[static_cast<size_t>(view_->sortChoice())].search) {
    case LedgerSearchField::Date: value = DateEdit1->date(); break;
    case LedgerSearchField::Text: value = Edit1->text(); break;
    case LedgerSearchField::Contractor: value = ComboEdit1->text(); break;
    case LedgerSearchField::Event: value = ComboEdit2->text(); break;
    case LedgerSearchField::PaymentMethod: value = ComboBox3->currentText(); break;
    }
    std::optional<store::Record> found;
    try {
        found = view_->search(value);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(found ? std::optional<int64_t>(found->rowId()) : std::nullopt);
    focusGrid();
}

void RegisterBrowser::InsertButtonClick()
{
    if (!view_)
        return;
    const int month = selectedMonth();
    try {
        ledger::bookingDate(program_.state().WorkingYear, month, 1); // a month and a working year are needed
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    }
    std::optional<int64_t> stored;
    try {
        stored = insertDocument(month);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(stored);
    focusGrid();
}

void RegisterBrowser::ModyfikacjaButtonClick()
{
    const std::optional<store::Record> document = currentDocument();
    if (!document)
        return;
    std::optional<int64_t> stored = document->rowId();
    try {
        checkDocumentModifiable(*document);
        stored = modifyDocument(*document);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(stored);
    focusGrid();
}

void RegisterBrowser::DeleteButtonClick()
{
    const std::optional<store::Record> document = currentDocument();
    if (!document)
        return;
    const int row = DBGrid1->currentIndex().row();
    try {
        checkDocumentDeletable(*document);
        deleteDocument(*document);
    } catch (const shell::CatalogueRefusal& refusal) {
        showRefusal(this, refusal);
        return;
    } catch (const store::StoreError& e) {
        messages().error(this, ErrorCaption, e.message());
    }
    reload(std::nullopt);
    if (model_->rowCount() > 0) {
        while (row >= model_->rowCount() && model_->canFetchMore({}))
            model_->fetchMore({});
        DBGrid1->setCurrentIndex(model_->index(std::min(row, model_->rowCount() - 1), 0));
    }
    focusGrid();
}

void RegisterBrowser::KsiegaButtonClick()
{
    ButOKClick();
    if (showLedger)
        showLedger();
}

void RegisterBrowser::otherRegisterButtonClick()
{
    ButOKClick();
    if (showOtherRegister)
        showOtherRegister();
}

void RegisterBrowser::WydrukiButtonClick()
{
    const int month = selectedMonth();
    if (month == 0) {
        messages().information(this, InformationCaption, PrintoutsNeedAMonthMessage);
        return;
    }
    if (showPrintouts)
        showPrintouts(month - 1);
}

void RegisterBrowser::ButOKClick()
{
    hide();
}

} // namespace registers::ui
