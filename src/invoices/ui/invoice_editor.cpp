/*
 * Edits one invoice draft in a modal dialog: the header fields, the buyer and payer pages, the
 * items, the payment terms and the totals per rate. fillControls copies draft_.header() into the
 * widgets. Leaving a field watched by eventFilter runs its check or lookup, which may fill other
 * fields through takeContractor or takeEvent. Items and terms are changed through the reused
 * PozEdit and PlaEdit dialogs straight into draft_, after which RecalculateRateTotals,
 * RecalculatePayments, showItems and showTerms redraw the grids. OK reads the controls back,
 * normalises the header, checks the number and the terms and accepts; draft() hands the result
 * out.
 */
#include "invoices/ui/invoice_editor.h"

#include "invoices/invoice_numbers.h"
#include "invoices/ui/invoice_grid_cells.h"
#include "invoices/ui/invoice_item_editor.h"
#include "invoices/ui/payment_term_editor.h"
#include "invoices/ui/phrase_windows.h"
#include "ledger/ui/ledger_pickers.h"
#include "shell/amount_format.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/typed_date.h"
#include "shell/ui/browser_keys.h"
#include "shell/ui/date_field.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace invoices::ui {

using catalogues::ContractorOrder;
using shell::ui::messages;

namespace {

// Title of the yes/no questions asked before an item or a payment term is removed.
const QString Caution = QStringLiteral("UWAGA !!!");

} // namespace

TFoFaktEdit::TFoFaktEdit(shell::Program& program, InvoiceDraft draft, QWidget* parent)
    : QDialog(parent), program_(program), draft_(std::move(draft))
{
    setObjectName(QStringLiteral("TFoFaktEdit"));
    setWindowTitle(InvoiceEditorCaption);
    auto* top = new QVBoxLayout(this);
    buildHeader(this, top);

    // Items, with the description of the current one and their buttons.
    auto* itemsBox = new QVBoxLayout;
    itemsBox->addWidget(new QLabel(QStringLiteral("Pozycje faktury:"), this));
    // Eleven columns, one per header label; showInvoiceItems fills the rows.
    Pozycje = new QTableWidget(0, 11, this);
    Pozycje->setObjectName(QStringLiteral("Pozycje"));
    Pozycje->setHorizontalHeaderLabels({QStringLiteral("Symbol"), QStringLiteral("J.m."), QStringLiteral("Ilość"),
                                        QStringLiteral("Cena netto"), QStringLiteral("Wartość netto"), QStringLiteral("% VAT"),
                                        QStringLiteral("Wartość VAT"), QStringLiteral("Cena brutto"),
                                        QStringLiteral("Wartość brutto"), QStringLiteral("SWW/PKWiU"),
                                        QStringLiteral("Wylicz cenę ?")});
    shell::ui::setUpGrid(Pozycje);
    auto* itemsRow = new QHBoxLayout;
    itemsRow->addWidget(Pozycje, 4);
    auto* itemSide = new QVBoxLayout;
    ButPozDopisz = shell::ui::button(this, QStringLiteral("ButPozDopisz"), QStringLiteral("Dopisz"),
                                     QStringLiteral("Dopisanie pozycji faktury"));
    ButPozZmien = shell::ui::button(this, QStringLiteral("ButPozZmien"), QStringLiteral("Zmień"),
                                    QStringLiteral("Zmiana pozycji faktury"));
    ButPozUsun = shell::ui::button(this, QStringLiteral("ButPozUsun"), QStringLiteral("Usuń"),
                                   QStringLiteral("Usunięcie pozycji faktury"));
    auto* itemButtons = new QHBoxLayout;
    for (QPushButton* b : {ButPozDopisz, ButPozZmien, ButPozUsun})
        itemButtons->addWidget(b);
    itemSide->addLayout(itemButtons);
    // Holds the BNAZ text of the current item, which showCurrentItem refreshes; Tab leaves the box
    // instead of typing a tab.
    PozycjaOpis = new QPlainTextEdit(this);
    PozycjaOpis->setObjectName(QStringLiteral("PozycjaOpis"));
    PozycjaOpis->setReadOnly(true);
    PozycjaOpis->setTabChangesFocus(true);
    itemSide->addWidget(PozycjaOpis, 1);
    itemsRow->addLayout(itemSide, 1);
    itemsBox->addLayout(itemsRow, 1);
    top->addLayout(itemsBox, 1);

    // Totals per rate beside the payment terms.
    auto* bottom = new QHBoxLayout;
    // Seven fixed rows for the totals per rate; the grid takes no focus, so Tab skips it.
    Stawki = new QTableWidget(7, 4, this);
    Stawki->setObjectName(QStringLiteral("Stawki"));
    Stawki->setHorizontalHeaderLabels({QStringLiteral("% VAT"), QStringLiteral("Suma netto"), QStringLiteral("Suma VAT"),
                                       QStringLiteral("Suma brutto")});
    shell::ui::setUpGrid(Stawki);
    Stawki->setFocusPolicy(Qt::NoFocus);
    // The height fits the header, seven rows and 4 more pixels, so all seven rows show at once.
    Stawki->setFixedHeight(Stawki->horizontalHeader()->sizeHint().height() + 7 * Stawki->verticalHeader()->defaultSectionSize() + 4);
    bottom->addWidget(Stawki, 1);
    auto* payments = new QVBoxLayout;
    auto* paymentsHead = new QHBoxLayout;
    paymentsHead->addWidget(new QLabel(QStringLiteral("Sposoby zapłaty:"), this));
    paymentsHead->addStretch(1);
    ButPlaDopisz = shell::ui::button(this, QStringLiteral("ButPlaDopisz"), QStringLiteral("Dopisz"),
                                     QStringLiteral("Dopisanie sposobu/terminu zapłaty"));
    ButPlaZmien = shell::ui::button(this, QStringLiteral("ButPlaZmien"), QStringLiteral("Zmień"),
                                    QStringLiteral("Zmiana sposobu/terminu zapłaty"));
    ButPlaUsun = shell::ui::button(this, QStringLiteral("ButPlaUsun"), QStringLiteral("Usuń"),
                                   QStringLiteral("Usunięcie sposobu/terminu zapłaty"));
    for (QPushButton* b : {ButPlaDopisz, ButPlaZmien, ButPlaUsun})
        paymentsHead->addWidget(b);
    payments->addLayout(paymentsHead);
    Platnosci = new QTableWidget(0, 4, this);
    Platnosci->setObjectName(QStringLiteral("Platnosci"));
    Platnosci->setHorizontalHeaderLabels({QStringLiteral("Sposób"), QStringLiteral("Dni"), QStringLiteral("Wartość"),
                                          QStringLiteral("Termin")});
    shell::ui::setUpGrid(Platnosci);
    // Sized from Stawki's height, less the button row and 26 pixels; this line must stay after
    // Stawki's setFixedHeight, which gives that height.
    Platnosci->setFixedHeight(Stawki->height() - paymentsHead->sizeHint().height() - 26);
    payments->addWidget(Platnosci);
    auto* paymentSums = new QHBoxLayout;
    SumaPlatnosci = new QLabel(this);
    SumaPlatnosci->setObjectName(QStringLiteral("SumaPlatnosci"));
    Nieprzypisano = new QLabel(this);
    Nieprzypisano->setObjectName(QStringLiteral("Nieprzypisano"));
    paymentSums->addWidget(new QLabel(QStringLiteral("Suma sposobów zapłaty"), this));
    paymentSums->addWidget(SumaPlatnosci);
    paymentSums->addSpacing(16);
    paymentSums->addWidget(new QLabel(QStringLiteral("Nieprzypisano do zapłaty"), this));
    paymentSums->addWidget(Nieprzypisano);
    paymentSums->addStretch(1);
    payments->addLayout(paymentSums);
    bottom->addLayout(payments, 1);
    top->addLayout(bottom);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);
    resize(1280, 690);

    // Both sub-editors are made once and reused; each run calls prepare before exec.
    PozEdit = new TFoFaktPozEdit(program_, draft_.rateList(), this);
    PlaEdit = new TFoFaktPlaEdit(program_.lists().PaymentMethodList, this);

    // The pickers are std::function members; each click handler returns early when its picker is
    // empty.
    chooseContractor = [this](ContractorOrder order, const QString& text) {
        return ledger::ui::pickContractor(program_, this, order, text);
    };
    chooseEvent = [this](const QString& code) {
        return ledger::ui::pickEvent(program_, this, code, ledger::SalesRegisterContext);
    };
    // Opens the phrase list with the typed text in its search field; a cancelled list gives
    // nothing, which FormulkaButtonClick takes as no choice.
    choosePhrase = [this](const QString& text) -> std::optional<SelectedPhrase> {
        TFoFormulki list(program_, this);
        list.Edit1->setText(text);
        if (list.exec() != QDialog::Accepted)
            return std::nullopt;
        return list.selected();
    };

    // Only these fields are watched: leaving them, or entering ID, runs the checks in eventFilter.
    for (QWidget* w : std::initializer_list<QWidget*>{ID, NrFa, DataWyst, OdbNIP, OdbSymb, PlaNIP, PlaSymb, ZdarzKod,
                                                      ComboBox2, Formulka})
        w->installEventFilter(this);
    // Keys in the two grids call the same add, change and remove handlers as the buttons.
    shell::ui::installBrowserKeys(Pozycje, [this] { ButPozDopiszClick(); }, [this] { ButPozZmienClick(); },
                                  [this] { ButPozUsunClick(); });
    shell::ui::installBrowserKeys(Platnosci, [this] { ButPlaDopiszClick(); }, [this] { ButPlaZmienClick(); },
                                  [this] { ButPlaUsunClick(); });
    // Moving the current item refreshes its description, and a double click opens the change
    // editor.
    connect(Pozycje, &QTableWidget::currentCellChanged, this, &TFoFaktEdit::showCurrentItem);
    connect(Pozycje, &QTableWidget::cellDoubleClicked, this, &TFoFaktEdit::ButPozZmienClick);
    connect(Platnosci, &QTableWidget::cellDoubleClicked, this, &TFoFaktEdit::ButPlaZmienClick);
    connect(ButPozDopisz, &QPushButton::clicked, this, &TFoFaktEdit::ButPozDopiszClick);
    connect(ButPozZmien, &QPushButton::clicked, this, &TFoFaktEdit::ButPozZmienClick);
    connect(ButPozUsun, &QPushButton::clicked, this, &TFoFaktEdit::ButPozUsunClick);
    connect(ButPlaDopisz, &QPushButton::clicked, this, &TFoFaktEdit::ButPlaDopiszClick);
    connect(ButPlaZmien, &QPushButton::clicked, this, &TFoFaktEdit::ButPlaZmienClick);
    connect(ButPlaUsun, &QPushButton::clicked, this, &TFoFaktEdit::ButPlaUsunClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoFaktEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);

    // The fields in the order a bookkeeper types an invoice; Ctrl+Tab turns to the payer's page.
    shell::ui::chainTabs({ID, NrFa, DataWyst, DataSprz, OdbNIP, OdbSymb, OdbNazwa, OdbNazwa2, OdbAdres, ButPlat, PlaNIP,
                          PlaSymb, PlaNazwa, PlaNazwa2, PlaAdres, Firma, Eksport, KsiegujVAT, ZdarzKod, ZdarzOpis,
                          ZdarzOpisDruk, ComboBox2, Zam, Trans, Formulka, Zaplacono, ZaplatyButtonFresh, Pozycje,
                          ButPozDopisz, ButPozZmien, ButPozUsun, PozycjaOpis, Platnosci, ButPlaDopisz, ButPlaZmien, ButPlaUsun, ButOK,
                          ButAN});
    shell::ui::turnPagesWithKeys(Strony);

    ButOK->setEnabled(false);
    // Fills the controls from the draft last, once every widget and connection exists.
    fillControls();
}

void TFoFaktEdit::buildHeader(QWidget* parent, QVBoxLayout* top)
{
    auto* identity = new QHBoxLayout;
    ID = shell::ui::upperEdit(parent, QStringLiteral("ID"), SeriesWidth);
    ID->setMaximumWidth(fontMetrics().averageCharWidth() * 6);
    NrFa = new QLineEdit(parent);
    NrFa->setObjectName(QStringLiteral("NrFa"));
    // Whole numbers from -999999999 to 999999999 only; readControls turns the text into BNRFAK.
    NrFa->setValidator(new QIntValidator(-999999999, 999999999, NrFa));
    NrFa->setMaximumWidth(fontMetrics().averageCharWidth() * 14);
    DataWyst = new shell::ui::DateField(parent, QStringLiteral("DataWyst"), shell::ui::DateField::Kind::Required);
    DataSprz = new shell::ui::DateField(parent, QStringLiteral("DataSprz"), shell::ui::DateField::Kind::Required);
    identity->addWidget(new QLabel(QStringLiteral("ID"), parent));
    identity->addWidget(ID);
    identity->addWidget(new QLabel(QStringLiteral("Numer"), parent));
    identity->addWidget(NrFa);
    identity->addSpacing(16);
    identity->addWidget(new QLabel(QStringLiteral("Daty:"), parent));
    identity->addWidget(new QLabel(QStringLiteral("wystawienia"), parent));
    identity->addWidget(DataWyst);
    identity->addWidget(new QLabel(QStringLiteral("sprzedaży"), parent));
    identity->addWidget(DataSprz);
    identity->addStretch(1);
    top->addLayout(identity);

    auto* middle = new QHBoxLayout;
    Strony = new QTabWidget(parent);
    Strony->setObjectName(QStringLiteral("Strony"));
    // Builds one contractor page whose field names come from the prefix, so "Odb" gives OdbNIP,
    // OdbSymb, OdbNazwa and so on. It returns the grid so the buyer's page can take ButPlat in row
    // 4.
    const auto contractorPage = [&](const QString& title, QLineEdit*& nip, QToolButton*& nipButton, QLineEdit*& symbol,
                                    QToolButton*& symbolButton, QLineEdit*& name, QLineEdit*& name2, QLineEdit*& address,
                                    const QString& prefix) {
        auto* page = new QWidget(Strony);
        auto* grid = new QGridLayout(page);
        nip = shell::ui::upperEdit(page, prefix + QStringLiteral("NIP"), NipWidth);
        nipButton = shell::ui::pickerButton(page, prefix + QStringLiteral("NIPButton"));
        symbol = shell::ui::upperEdit(page, prefix + QStringLiteral("Symb"), SymbolWidth);
        symbolButton = shell::ui::pickerButton(page, prefix + QStringLiteral("SymbButton"));
        name = shell::ui::textEdit(page, prefix + QStringLiteral("Nazwa"), NameWidth);
        name2 = shell::ui::textEdit(page, prefix + QStringLiteral("Nazwa2"), NameWidth);
        // A contractor's address may be longer than what is typed here: the box holds the field's width.
        address = shell::ui::textEdit(page, prefix + QStringLiteral("Adres"), NameWidth);
        grid->addWidget(new QLabel(QStringLiteral("NIP"), page), 0, 0);
        auto* nipRow = new QHBoxLayout;
        nipRow->addWidget(nip);
        nipRow->addWidget(nipButton);
        nipRow->addSpacing(12);
        nipRow->addWidget(new QLabel(QStringLiteral("Symbol"), page));
        nipRow->addWidget(symbol);
        nipRow->addWidget(symbolButton);
        grid->addLayout(nipRow, 0, 1);
        grid->addWidget(new QLabel(QStringLiteral("Nazwa"), page), 1, 0);
        grid->addWidget(name, 1, 1);
        grid->addWidget(name2, 2, 1);
        grid->addWidget(new QLabel(QStringLiteral("Adres"), page), 3, 0);
        grid->addWidget(address, 3, 1);
        Strony->addTab(page, title);
        return grid;
    };
    QGridLayout* buyer = contractorPage(QStringLiteral("Odbiorca"), OdbNIP, OdbNIPButton, OdbSymb, OdbSymbButton, OdbNazwa,
                                        OdbNazwa2, OdbAdres, QStringLiteral("Odb"));
    // Strony->widget(0) is the buyer's page, added just above, so the button lives on that page.
    ButPlat = shell::ui::button(Strony->widget(0), QStringLiteral("ButPlat"), QStringLiteral("Do płatnika"));
    buyer->addWidget(ButPlat, 4, 1, Qt::AlignLeft);
    contractorPage(QStringLiteral("Płatnik"), PlaNIP, PlaNIPButton, PlaSymb, PlaSymbButton, PlaNazwa, PlaNazwa2, PlaAdres,
                   QStringLiteral("Pla"));
    middle->addWidget(Strony, 1);

    auto* right = new QGridLayout;
    Firma = new QCheckBox(QStringLiteral("&Firma"), parent);
    Firma->setObjectName(QStringLiteral("Firma"));
    Eksport = new QCheckBox(QStringLiteral("&Eksport"), parent);
    Eksport->setObjectName(QStringLiteral("Eksport"));
    ZdarzKod = shell::ui::upperEdit(parent, QStringLiteral("ZdarzKod"), EventCodeWidth);
    ZdarzKodButton = shell::ui::pickerButton(parent, QStringLiteral("ZdarzKodButton"));
    ZdarzOpis = shell::ui::textEdit(parent, QStringLiteral("ZdarzOpis"), EventDescriptionWidth);
    ZdarzOpisDruk = new QCheckBox(QStringLiteral("drukuj opis na fakturze"), parent);
    ZdarzOpisDruk->setObjectName(QStringLiteral("ZdarzOpisDruk"));
    // An editable column choice limited to two characters; ComboBox2Exit refuses any text that is
    // not in InvoiceColumns.
    ComboBox2 = new QComboBox(parent);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setEditable(true);
    ComboBox2->addItems(InvoiceColumns);
    ComboBox2->lineEdit()->setMaxLength(2);
    ComboBox2->setMinimumContentsLength(3);
    Zam = new QPlainTextEdit(parent);
    Zam->setObjectName(QStringLiteral("Zam"));
    Zam->setTabChangesFocus(true);
    // Two text lines high.
    Zam->setFixedHeight(fontMetrics().lineSpacing() * 2 + 12);
    Trans = shell::ui::textEdit(parent, QStringLiteral("Trans"), DeliveryWidth);
    Formulka = shell::ui::upperEdit(parent, QStringLiteral("Formulka"), PhraseSymbolWidth);
    FormulkaButton = shell::ui::pickerButton(parent, QStringLiteral("FormulkaButton"));
    Zaplacono = shell::ui::amountEdit(parent, QStringLiteral("Zaplacono"));
    // A checkable "=" button: while it is down, Zaplacono follows the invoice's gross total
    // through ZaplatyButtonFreshClick and RecalculateRateTotals.
    ZaplatyButtonFresh = new QToolButton(parent);
    ZaplatyButtonFresh->setObjectName(QStringLiteral("ZaplatyButtonFresh"));
    ZaplatyButtonFresh->setCheckable(true);
    ZaplatyButtonFresh->setText(QStringLiteral("="));
    ZaplatyButtonFresh->setToolTip(QStringLiteral("Zapłacono = wartość brutto faktury"));
    KsiegujVAT = new QCheckBox(QStringLiteral("Księgować do rejestru sprzedaży"), parent);
    KsiegujVAT->setObjectName(QStringLiteral("KsiegujVAT"));

    int row = 0;
    auto* flags = new QHBoxLayout;
    flags->addWidget(Firma);
    flags->addWidget(Eksport);
    flags->addStretch(1);
    flags->addWidget(KsiegujVAT);
    right->addLayout(flags, row++, 0, 1, 2);
    right->addWidget(new QLabel(QStringLiteral("Kod,opis zdarzenia:"), parent), row, 0);
    auto* eventRow = new QHBoxLayout;
    eventRow->addWidget(ZdarzKod);
    eventRow->addWidget(ZdarzKodButton);
    eventRow->addWidget(ZdarzOpis, 1);
    right->addLayout(eventRow, row++, 1);
    auto* eventRow2 = new QHBoxLayout;
    eventRow2->addWidget(ZdarzOpisDruk);
    eventRow2->addStretch(1);
    eventRow2->addWidget(new QLabel(QStringLiteral("Do kolumny:"), parent));
    eventRow2->addWidget(ComboBox2);
    right->addLayout(eventRow2, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Zamówienie:"), parent), row, 0);
    right->addWidget(Zam, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Spos.dostawy"), parent), row, 0);
    right->addWidget(Trans, row++, 1);
    right->addWidget(new QLabel(QStringLiteral("Formułka"), parent), row, 0);
    auto* lastRow = new QHBoxLayout;
    lastRow->addWidget(Formulka);
    lastRow->addWidget(FormulkaButton);
    lastRow->addStretch(1);
    lastRow->addWidget(new QLabel(QStringLiteral("Zapłacono"), parent));
    lastRow->addWidget(Zaplacono);
    lastRow->addWidget(ZaplatyButtonFresh);
    right->addLayout(lastRow, row++, 1);
    middle->addLayout(right, 1);
    top->addLayout(middle);

    // Each picker button passes its field's text and the order the list is sorted by; false marks
    // the buyer, true the payer.
    connect(OdbNIPButton, &QToolButton::clicked, this, [this] { contractorButton(OdbNIP, false, ContractorOrder::Nip); });
    connect(OdbSymbButton, &QToolButton::clicked, this, [this] { contractorButton(OdbSymb, false, ContractorOrder::Symbol); });
    connect(PlaNIPButton, &QToolButton::clicked, this, [this] { contractorButton(PlaNIP, true, ContractorOrder::Nip); });
    connect(PlaSymbButton, &QToolButton::clicked, this, [this] { contractorButton(PlaSymb, true, ContractorOrder::Symbol); });
    connect(ButPlat, &QPushButton::clicked, this, &TFoFaktEdit::ButPlatClick);
    connect(ZdarzKodButton, &QToolButton::clicked, this, &TFoFaktEdit::ZdarzKodButtonClick);
    connect(FormulkaButton, &QToolButton::clicked, this, &TFoFaktEdit::FormulkaButtonClick);
    connect(ZaplatyButtonFresh, &QToolButton::toggled, this, &TFoFaktEdit::ZaplatyButtonFreshClick);

    // Any change but of the names and addresses enables OK.
    for (QLineEdit* e : {ID, NrFa, static_cast<QLineEdit*>(DataWyst), static_cast<QLineEdit*>(DataSprz), OdbNIP, OdbSymb,
                         PlaNIP, PlaSymb, ZdarzKod, ZdarzOpis, Trans, Formulka, Zaplacono})
        connect(e, &QLineEdit::textChanged, this, &TFoFaktEdit::changed);
    for (QCheckBox* c : {Firma, Eksport, ZdarzOpisDruk, KsiegujVAT})
        connect(c, &QCheckBox::toggled, this, &TFoFaktEdit::changed);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &TFoFaktEdit::changed);
    // Cuts the order text to OrderWidth characters, so a paste longer by 5 keeps only the first
    // OrderWidth. setPlainText emits textChanged once more, and that call finds the text short
    // enough. setPlainText also moves the cursor to the start, hence the move to the end.
    connect(Zam, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Zam->toPlainText();
        if (text.size() > OrderWidth) {
            Zam->setPlainText(text.left(OrderWidth));
            Zam->moveCursor(QTextCursor::End);
        }
        changed();
    });
}

void TFoFaktEdit::fillControls()
{
    const store::Record& h = draft_.header();
    ID->setText(h.text(QStringLiteral("BID")));
    NrFa->setText(QString::number(h.integer(QStringLiteral("BNRFAK"))));
    DataWyst->setDate(h.date(QStringLiteral("BDATA")));
    DataSprz->setDate(h.date(QStringLiteral("BDATAS")));
    // Each line edit is paired with its header field; readControls and focusField use the same
    // names.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {OdbNIP, "BODBNIP"},       {OdbSymb, "BODB"},       {OdbNazwa, "BODBNAZWA"}, {OdbNazwa2, "BODBNAZWA2"},
        {OdbAdres, "BODBADRES"},   {PlaNIP, "BPLANIP"},     {PlaSymb, "BPLA"},       {PlaNazwa, "BPLANAZWA"},
        {PlaNazwa2, "BPLANAZWA2"}, {PlaAdres, "BPLAADRES"}, {ZdarzKod, "BZDARZ"},    {ZdarzOpis, "BZDARZOPIS"},
        {Trans, "BTRANS"},         {Formulka, "BFORM"}};
    for (const auto& [field, name] : texts) {
        field->setText(h.text(QString::fromLatin1(name)));
        // Marked unmodified so the leave handlers that test isModified, such as ZdarzKodExit and
        // FormulkaExit, treat the loaded values as untouched.
        field->setModified(false);
    }
    Firma->setChecked(h.boolean(QStringLiteral("BFIRMA")));
    Eksport->setChecked(h.boolean(QStringLiteral("BEXPORT")));
    ZdarzOpisDruk->setChecked(h.boolean(QStringLiteral("BZDARZOPISDRUK")));
    Zam->setPlainText(h.text(QStringLiteral("BZAM")));
    shell::ui::showAmount(Zaplacono, h.money(QStringLiteral("BZAPLAT")));
    ComboBox2->setCurrentText(h.text(QStringLiteral("BDOKOL")));
    KsiegujVAT->setChecked(h.boolean(QStringLiteral("BKSIEGVAT")));
    {
        // Blocked so loading the state does not run ZaplatyButtonFreshClick, which would overwrite
        // the loaded BZAPLAT with the gross total.
        const QSignalBlocker block(ZaplatyButtonFresh);
        ZaplatyButtonFresh->setChecked(draft_.paidFollowsGross());
    }
    // The series, number and issue date can be changed only while inserting.
    const bool insert = draft_.mode() == EditorMode::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{ID, NrFa, DataWyst})
        w->setEnabled(insert);
    Strony->setCurrentIndex(0);
}

void TFoFaktEdit::readControls()
{
    store::Record& h = draft_.header();
    h.setText(QStringLiteral("BID"), ID->text());
    // QString::toInt gives 0 for empty or non-numeric text.
    h.setInteger(QStringLiteral("BNRFAK"), NrFa->text().toInt());
    h.setDate(QStringLiteral("BDATA"), DataWyst->date());
    h.setDate(QStringLiteral("BDATAS"), DataSprz->date());
    const std::pair<QLineEdit*, const char*> texts[] = {
        {OdbNIP, "BODBNIP"},       {OdbSymb, "BODB"},       {OdbNazwa, "BODBNAZWA"}, {OdbNazwa2, "BODBNAZWA2"},
        {OdbAdres, "BODBADRES"},   {PlaNIP, "BPLANIP"},     {PlaSymb, "BPLA"},       {PlaNazwa, "BPLANAZWA"},
        {PlaNazwa2, "BPLANAZWA2"}, {PlaAdres, "BPLAADRES"}, {ZdarzKod, "BZDARZ"},    {ZdarzOpis, "BZDARZOPIS"},
        {Trans, "BTRANS"},         {Formulka, "BFORM"}};
    for (const auto& [field, name] : texts)
        h.setText(QString::fromLatin1(name), field->text());
    h.setBoolean(QStringLiteral("BFIRMA"), Firma->isChecked());
    h.setBoolean(QStringLiteral("BEXPORT"), Eksport->isChecked());
    h.setBoolean(QStringLiteral("BZDARZOPISDRUK"), ZdarzOpisDruk->isChecked());
    h.setText(QStringLiteral("BZAM"), Zam->toPlainText());
    h.setMoney(QStringLiteral("BZAPLAT"), shell::ui::amountIn(Zaplacono));
    h.setText(QStringLiteral("BDOKOL"), ComboBox2->currentText());
    h.setBoolean(QStringLiteral("BKSIEGVAT"), KsiegujVAT->isChecked());
}

const InvoiceDraft& TFoFaktEdit::draft()
{
    // After acceptance, ButOKClick has already read the controls and replaced the header with its
    // normalised form, and reading again would overwrite that; so only a dialog that was not
    // accepted reads its controls here.
    if (result() != QDialog::Accepted)
        readControls();
    return draft_;
}

void TFoFaktEdit::changed()
{
    if (!filling_)
        ButOK->setEnabled(true);
}

void TFoFaktEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Totals and grids are drawn on every show; the first row of each grid becomes current, or no
    // row when the grid is empty.
    RecalculateRateTotals();
    RecalculatePayments();
    showItems(Pozycje->rowCount() > 0 ? 0 : -1);
    showTerms(Platnosci->rowCount() > 0 ? 0 : -1);
    ButOK->setEnabled(true); // the values the editor was prepared with count as changes
    // A new invoice starts at the series; an existing one starts at the sale date, the first field
    // it may change.
    if (draft_.mode() == EditorMode::Insert)
        ID->setFocus();
    else
        DataSprz->setFocus();
}

// ---- series, number and dates -------------------------------------------------------------

void TFoFaktEdit::IDExit()
{
    // Only a new invoice gets a proposed number, the next one for the series as capitalCode gives
    // it.
    if (draft_.mode() != EditorMode::Insert)
        return;
    try {
        NrFa->setText(QString::number(InvoiceNumbering(program_).NextInvoiceNumber(shell::capitalCode(ID->text()))));
        // A fresh proposal clears the refusal that ButOKClick may have set.
        numberRefused_ = false;
    } catch (const store::StoreError& e) {
        // On a store error the number field keeps what it held.
        messages().error(this, QStringLiteral("Błąd"), e.message());
    }
}

bool TFoFaktEdit::NrFaExit()
{
    if (draft_.mode() != EditorMode::Insert)
        return true;
    InvoiceNumbering numbering(program_);
    // Checks the pair of series and number; an empty message means the number may be used.
    const QString message =
        InvoiceNumbering::messageOf(numbering.check({shell::capitalCode(ID->text()), NrFa->text().toInt()}));
    if (message.isEmpty())
        return true;
    messages().information(this, windowTitle(), message);
    NrFa->setFocus();
    // A refused number is replaced by the next one for the series, after the message and with
    // focus back on NrFa.
    NrFa->setText(QString::number(numbering.NextInvoiceNumber(shell::capitalCode(ID->text()))));
    return false;
}

void TFoFaktEdit::DataWystExit()
{
    // A valid issue date is copied into the sale date, overwriting any sale date typed earlier; an
    // invalid one leaves the sale date as it is.
    if (DataWyst->date().isValid())
        DataSprz->setDate(DataWyst->date());
}

// ---- buyer and payer ----------------------------------------------------------------------

void TFoFaktEdit::takeContractor(const catalogues::SelectedContractor& c, bool payer)
{
    // Starts with the buyer's five fields and swaps in the payer's. Both arrays list NIP, symbol,
    // name, second name and address, in the same order as the values below.
    QLineEdit* fields[5] = {OdbNIP, OdbSymb, OdbNazwa, OdbNazwa2, OdbAdres};
    if (payer) {
        QLineEdit* payerFields[5] = {PlaNIP, PlaSymb, PlaNazwa, PlaNazwa2, PlaAdres};
        std::copy(std::begin(payerFields), std::end(payerFields), std::begin(fields));
    }
    const QString values[5] = {c.nip, c.symbol, c.name, c.secondName, c.address};
    for (int i = 0; i < 5; ++i) {
        fields[i]->setText(values[i]);
        fields[i]->setModified(false);
    }
    if (payer) {
        // Only a payer brings its payment method and days into the draft; a buyer's are not taken.
        draft_.payerMethod = c.paymentMethod;
        draft_.payerDays = c.paymentDays;
        ZdarzKod->setFocus();
        return;
    }
    // A buyer sets the Firma and Eksport flags and then turns to the payer's page.
    Firma->setChecked(c.business);
    Eksport->setChecked(c.exportContractor);
    Strony->setCurrentIndex(1);
    if (!c.payerSymbol.trimmed().isEmpty()) {
        // The buyer's payer is looked up as if its symbol had been typed and left.
        PlaSymb->setText(c.payerSymbol);
        PlaSymb->setModified(true);
        PlaSymb->setFocus();
        contractorExit(PlaSymb, true, ContractorOrder::Symbol);
        ZdarzKod->setFocus();
    } else {
        // With no payer symbol, focus waits on the payer's NIP for one to be typed or picked.
        PlaNIP->setFocus();
    }
}

void TFoFaktEdit::contractorExit(QLineEdit* field, bool payer, ContractorOrder order)
{
    // leaveContractorField does the lookup for the field being left; a contractor it returns fills
    // the buyer's or the payer's page.
    if (const std::optional<catalogues::SelectedContractor> chosen =
            ledger::ui::leaveContractorField(program_, this, field, order, chooseContractor, ZdarzKod))
        takeContractor(*chosen, payer);
}

void TFoFaktEdit::contractorButton(QLineEdit* field, bool payer, ContractorOrder order)
{
    if (!chooseContractor)
        return;
    if (const std::optional<catalogues::SelectedContractor> chosen = chooseContractor(order, field->text()))
        takeContractor(*chosen, payer);
}

void TFoFaktEdit::ButPlatClick()
{
    // Copies only the five text fields; draft_.payerMethod and payerDays keep what takeContractor
    // last stored.
    PlaNIP->setText(OdbNIP->text());
    PlaSymb->setText(OdbSymb->text());
    PlaNazwa->setText(OdbNazwa->text());
    PlaNazwa2->setText(OdbNazwa2->text());
    PlaAdres->setText(OdbAdres->text());
    for (QLineEdit* e : {PlaNIP, PlaSymb, PlaNazwa, PlaNazwa2, PlaAdres})
        e->setModified(false);
    Strony->setCurrentIndex(1);
    ZdarzKod->setFocus();
}

// ---- business event, column, phrase, paid amount --------------------------------------------

void TFoFaktEdit::takeEvent(const ledger::SelectedEvent& event)
{
    ZdarzKod->setText(event.code);
    ZdarzKod->setModified(false);
    ZdarzOpis->setText(event.description);
    // Only the sales columns 0, 7 and 8 go into the column box; an event with any other column
    // leaves the box as it was.
    if (event.column == 0 || event.column == 7 || event.column == 8)
        ComboBox2->setCurrentText(QString::number(event.column));
    Pozycje->setFocus();
}

bool TFoFaktEdit::ZdarzKodExit()
{
    const QString text = ZdarzKod->text();
    const QString code = text.trimmed().toUpper();
    // The stock-taking codes are refused after trimming and upper-casing, so " rem-p" is refused
    // too, whether typed now or loaded. Focus stays on the field.
    if (code == QLatin1String("REM-P") || code == QLatin1String("REM-K")) {
        messages().error(this, windowTitle(), ledger::StockTakingInRegisterMessage);
        ZdarzKod->setFocus();
        return false;
    }
    // An empty code, or one not typed since the last check, passes without a lookup.
    if (text.trimmed().isEmpty() || !ZdarzKod->isModified())
        return true;
    // Cleared before the lookup, so a later leave without typing does not look the code up again,
    // even after a store error.
    ZdarzKod->setModified(false);
    std::optional<store::Record> found;
    try {
        found = ledger::BusinessEvents(program_).nearest(text);
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return true;
    }
    const int column = found ? found->integer(QStringLiteral("DoKol")) : -1;
    // A code passes only when the nearest event's Konto equals the text exactly as typed and its
    // column is 0, 7 or 8; a typed "70" whose nearest event is "700" opens the picker.
    if (!found || found->text(QStringLiteral("Konto")) != text || (column != 0 && column != 7 && column != 8)) {
        messages().information(this, windowTitle(), ledger::WrongSalesColumnMessage);
        // The picker opens but the result is still true; a cancelled picker leaves the typed code
        // in place.
        ZdarzKodButtonClick();
        return true;
    }
    takeEvent(ledger::SelectedEvent{found->text(QStringLiteral("Konto")), found->text(QStringLiteral("TRESC")), column});
    return true;
}

void TFoFaktEdit::ZdarzKodButtonClick()
{
    if (!chooseEvent)
        return;
    if (const std::optional<ledger::SelectedEvent> chosen = chooseEvent(ZdarzKod->text()))
        takeEvent(*chosen);
}

bool TFoFaktEdit::ComboBox2Exit()
{
    // The trimmed text must equal one of the InvoiceColumns entries; anything else warns and keeps
    // focus on the box.
    if (InvoiceColumns.contains(ComboBox2->currentText().trimmed()))
        return true;
    messages().warning(this, windowTitle(), WrongColumnMessage);
    ComboBox2->setFocus();
    return false;
}

void TFoFaktEdit::FormulkaButtonClick()
{
    if (!choosePhrase)
        return;
    if (const std::optional<SelectedPhrase> chosen = choosePhrase(Formulka->text())) {
        // A chosen phrase leaves its symbol marked unmodified, so FormulkaExit does not look it up
        // again.
        Formulka->setText(chosen->Symbol);
        Formulka->setModified(false);
        Zaplacono->setFocus();
    } else {
        Formulka->setFocus();
    }
}

void TFoFaktEdit::FormulkaExit()
{
    // Nothing to check when the field is empty or has not been touched since the last check.
    if (Formulka->text().isEmpty() || !Formulka->isModified())
        return;
    Formulka->setModified(false);
    std::optional<Phrase> nearest;
    try {
        nearest = Phrases(program_).nearest(Formulka->text());
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    // An exact symbol moves on to the paid amount; a partial or unknown one opens the phrase list,
    // starting from the typed text.
    if (nearest && nearest->symbol == Formulka->text())
        Zaplacono->setFocus();
    else
        FormulkaButtonClick();
}

void TFoFaktEdit::ZaplatyButtonFreshClick(bool down)
{
    // Down stores the rule in the draft and copies the gross total at once; up leaves Zaplacono
    // holding its last value for typing.
    draft_.setPaidFollowsGross(down);
    if (down)
        shell::ui::showAmount(Zaplacono, draft_.grossTotal());
}

// ---- items and payment terms --------------------------------------------------------------

void TFoFaktEdit::RecalculateRateTotals()
{
    // The current item row is kept, because showItems rebuilds the grid.
    const int current = Pozycje->currentRow();
    draft_.RecalculateRateTotals();
    const std::vector<RateTotal>& rows = draft_.rateTotals();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const RateTotal& t = rows[size_t(r)];
        Stawki->setItem(r, 0, gridCell(t.Bstaw));
        Stawki->setItem(r, 1, gridCell(shell::groupedAmount(t.Bnetto), true));
        Stawki->setItem(r, 2, gridCell(shell::groupedAmount(t.Bvat), true));
        Stawki->setItem(r, 3, gridCell(shell::groupedAmount(t.Bbrutto), true));
    }
    // While the "=" button is down, every recalculation copies the new gross total into Zaplacono.
    if (draft_.paidFollowsGross())
        shell::ui::showAmount(Zaplacono, draft_.grossTotal());
    showItems(current);
}

void TFoFaktEdit::RecalculatePayments()
{
    SumaPlatnosci->setText(shell::groupedAmount(draft_.sumOfTerms()));
    const Money rest = draft_.unassigned();
    Nieprzypisano->setText(shell::groupedAmount(rest));
    // Red marks a gross value not yet spread over payment terms; a rest of zero or less shows
    // black.
    Nieprzypisano->setStyleSheet(rest > Money() ? QStringLiteral("color: red") : QStringLiteral("color: black"));
}

void TFoFaktEdit::showItems(int current)
{
    // Blocked so rebuilding the rows does not fire currentCellChanged midway; showCurrentItem is
    // called once at the end instead.
    const QSignalBlocker block(Pozycje);
    showInvoiceItems(Pozycje, draft_.items());
    // Clamps to the last row, so current 5 with 3 rows becomes 2. With no rows it becomes -1: no
    // row is current and the description is emptied.
    if (current >= Pozycje->rowCount())
        current = Pozycje->rowCount() - 1;
    Pozycje->setCurrentCell(current, 0);
    showCurrentItem();
}

void TFoFaktEdit::showCurrentItem()
{
    const int row = Pozycje->currentRow();
    // A row outside the items gives an empty description.
    PozycjaOpis->setPlainText(row >= 0 && row < static_cast<int>(draft_.items().size()) ? draft_.items()[size_t(row)].BNAZ
                                                                                        : QString());
}

void TFoFaktEdit::showTerms(int current)
{
    const std::vector<PaymentTerm>& terms = draft_.terms();
    // The rows are rebuilt from draft_.terms() on every call, and the current row is clamped as in
    // showItems.
    Platnosci->setRowCount(static_cast<int>(terms.size()));
    for (int r = 0; r < static_cast<int>(terms.size()); ++r) {
        const PaymentTerm& t = terms[size_t(r)];
        Platnosci->setItem(r, 0, gridCell(t.Zaplat));
        Platnosci->setItem(r, 1, gridCell(QString::number(t.DniPlat), true));
        Platnosci->setItem(r, 2, gridCell(shell::groupedAmount(t.WarPlat), true));
        Platnosci->setItem(r, 3, gridCell(shell::DateText(t.DatPlat)));
    }
    if (current >= Platnosci->rowCount())
        current = Platnosci->rowCount() - 1;
    Platnosci->setCurrentCell(current, 0);
}

void TFoFaktEdit::runItemEditor(std::optional<size_t> row)
{
    // A changed item starts from a copy of its row. A new item starts with the draft's first rate,
    // trimmed, and a quantity of one.
    InvoiceItem opening;
    if (row) {
        opening = draft_.items()[*row];
    } else {
        opening.BPODATEK = draft_.rateList().value(0).trimmed();
        opening.BIL = Quantity::whole(1);
    }
    // The second argument tells the editor whether the item is new.
    PozEdit->prepare(opening, !row);
    if (PozEdit->exec() == QDialog::Accepted) {
        // A refusal or a store error is shown in place of the change; OK is enabled only when the
        // draft call succeeds.
        try {
            const QDate today = now().date();
            if (row)
                draft_.changeItem(*row, PozEdit->typed(), today);
            else
                draft_.addItem(PozEdit->typed(), now(), today);
            changed();
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal);
        } catch (const store::StoreError& e) {
            messages().error(this, QStringLiteral("Błąd"), e.message());
        }
    }
    // Totals and grids are redrawn whether or not the editor was accepted.
    RecalculateRateTotals();
    RecalculatePayments();
    // Keeps the changed row current, or goes to the last row after an add: with three items, an
    // accepted add shows row 3 and a cancelled add shows row 2.
    showItems(row ? static_cast<int>(*row) : static_cast<int>(draft_.items().size()) - 1);
    Pozycje->setFocus();
}

void TFoFaktEdit::ButPozDopiszClick()
{
    runItemEditor(std::nullopt);
}

void TFoFaktEdit::ButPozZmienClick()
{
    const int row = Pozycje->currentRow();
    if (row >= 0 && row < static_cast<int>(draft_.items().size()))
        runItemEditor(size_t(row));
}

void TFoFaktEdit::ButPozUsunClick()
{
    const int row = Pozycje->currentRow();
    if (row < 0 || row >= static_cast<int>(draft_.items().size()))
        return;
    // Totals are redrawn even when the removal is declined; showItems clamps the row, so removing
    // the last row makes the new last row current.
    if (messages().askYesNo(this, Caution, QStringLiteral("Usunąć wybraną pozycję ?"))) {
        draft_.removeItem(size_t(row));
        changed();
    }
    RecalculateRateTotals();
    RecalculatePayments();
    showItems(row);
    Pozycje->setFocus();
}

void TFoFaktEdit::runTermEditor(std::optional<size_t> row)
{
    // Called first so the sum labels match the draft while the editor is open.
    RecalculatePayments();
    const QDate today = now().date();
    // A new term comes from the draft for today's date; prepare also receives the gross total and
    // the sum of the terms so far.
    const PaymentTerm opening = row ? draft_.terms()[*row] : draft_.newTerm(today);
    PlaEdit->prepare(opening, !row, draft_.grossTotal(), draft_.sumOfTerms(), today);
    if (PlaEdit->exec() == QDialog::Accepted) {
        try {
            if (row)
                draft_.changeTerm(*row, PlaEdit->typed());
            else
                draft_.addTerm(PlaEdit->typed(), now());
            changed();
        } catch (const shell::CatalogueRefusal& refusal) {
            shell::ui::showRefusal(this, refusal);
        }
    }
    RecalculatePayments();
    showTerms(row ? static_cast<int>(*row) : static_cast<int>(draft_.terms().size()) - 1);
    Platnosci->setFocus();
}

void TFoFaktEdit::ButPlaDopiszClick()
{
    runTermEditor(std::nullopt);
}

void TFoFaktEdit::ButPlaZmienClick()
{
    const int row = Platnosci->currentRow();
    if (row >= 0 && row < static_cast<int>(draft_.terms().size()))
        runTermEditor(size_t(row));
}

void TFoFaktEdit::ButPlaUsunClick()
{
    const int row = Platnosci->currentRow();
    if (row < 0 || row >= static_cast<int>(draft_.terms().size()))
        return;
    if (messages().askYesNo(this, Caution, QStringLiteral("Usunąć wybrany sposób/termin zapłaty ?"))) {
        draft_.removeTerm(size_t(row));
        changed();
    }
    RecalculatePayments();
    showTerms(row);
    Platnosci->setFocus();
}

// ---- OK ------------------------------------------------------------------------------------

void TFoFaktEdit::focusField(const QString& field)
{
    // Maps header field names, as a refusal names them, to their widgets; the names are compared
    // without regard to case.
    const std::pair<const char*, QWidget*> fields[] = {
        {"BID", ID},           {"BNRFAK", NrFa},           {"BDATA", DataWyst},       {"BDATAS", DataSprz},
        {"BODBNIP", OdbNIP},   {"BODB", OdbSymb},          {"BODBNAZWA", OdbNazwa},   {"BODBNAZWA2", OdbNazwa2},
        {"BODBADRES", OdbAdres}, {"BPLANIP", PlaNIP},      {"BPLA", PlaSymb},         {"BPLANAZWA", PlaNazwa},
        {"BPLANAZWA2", PlaNazwa2}, {"BPLAADRES", PlaAdres}, {"BZDARZ", ZdarzKod},      {"BZDARZOPIS", ZdarzOpis},
        {"BZAM", Zam},         {"BTRANS", Trans},          {"BFORM", Formulka},       {"BZAPLAT", Zaplacono},
        {"BDOKOL", ComboBox2}};
    for (const auto& [name, widget] : fields)
        if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) {
            // A payer or buyer field first brings its page to the front, so the focus lands on a
            // visible widget.
            if (widget == PlaNIP || widget == PlaSymb || widget == PlaNazwa || widget == PlaNazwa2 || widget == PlaAdres)
                Strony->setCurrentIndex(1);
            else if (widget == OdbNIP || widget == OdbSymb || widget == OdbNazwa || widget == OdbNazwa2 || widget == OdbAdres)
                Strony->setCurrentIndex(0);
            widget->setFocus();
        }
}

void TFoFaktEdit::ButOKClick()
{
    // Cleared on every attempt so only this attempt's check decides whether the number is refused.
    numberRefused_ = false;
    // Invalid date fields stop the save here, before anything is read.
    if (!shell::ui::checkDateFields(this))
        return;
    readControls();
    try {
        // The header is replaced by its checked form; a refusal names its field, and that field
        // gets the focus.
        draft_.header() = invoiceHeaderInput(draft_.header());
    } catch (const shell::InputRefusal& refusal) {
        shell::ui::showRefusal(this, refusal);
        focusField(refusal.field());
        return;
    }
    InvoiceOkCheck check;
    try {
        // A store error during the check leaves the dialog open without accepting.
        check = checkInvoiceOk(draft_, InvoiceNumbering(program_));
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    // A number message does not stop the check here: the terms check below still runs, so both
    // messages can appear in one attempt.
    if (!check.numberMessage.isEmpty()) {
        messages().information(this, windowTitle(), check.numberMessage);
        numberRefused_ = true;
    }
    // Differing terms take the focus before a refused number; NrFa gets the focus only when the
    // terms agree.
    if (check.termsDiffer) {
        messages().information(this, windowTitle(), PaymentsDifferMessage);
        Platnosci->setFocus();
        return;
    }
    if (numberRefused_) {
        NrFa->setFocus();
        return;
    }
    accept();
}

bool TFoFaktEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Hidden or filling: the leave checks do not run, so focus moves made while the dialog is
    // built or filled cause no lookups.
    if (!isVisible() || filling_)
        return QDialog::eventFilter(watched, event);
    // Entering the series also proposes a number, so a new invoice has one as soon as ID gets
    // focus.
    if (event->type() == QEvent::FocusIn && watched == ID) {
        IDExit(); // entering the series proposes its number too
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing focus to a popup, or because another window becomes active (a message box or
        // picker opened by a check, for instance), does not count as leaving the field.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == ID)
                IDExit();
            else if (watched == NrFa)
                NrFaExit();
            else if (watched == DataWyst)
                DataWystExit();
            else if (watched == OdbNIP)
                contractorExit(OdbNIP, false, ContractorOrder::Nip);
            else if (watched == OdbSymb)
                contractorExit(OdbSymb, false, ContractorOrder::Symbol);
            else if (watched == PlaNIP)
                contractorExit(PlaNIP, true, ContractorOrder::Nip);
            else if (watched == PlaSymb)
                contractorExit(PlaSymb, true, ContractorOrder::Symbol);
            else if (watched == ZdarzKod)
                ZdarzKodExit();
            else if (watched == ComboBox2)
                ComboBox2Exit();
            else if (watched == Formulka)
                FormulkaExit();
        }
    }
    // The event always goes on to QDialog, so the field still receives its focus change.
    return QDialog::eventFilter(watched, event);
}

} // namespace invoices::ui
