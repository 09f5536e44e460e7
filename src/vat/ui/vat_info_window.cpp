/*
 * Shows the VAT-7 settlement of one month as a grid of labels keyed by box number. The constructor
 * builds three groups of figure labels into Boxes and remembers the two rate captions. present()
 * loads the month list, sets the rates and computes. ComputeVat7 recomputes into figures_ on month
 * change, "Odśwież", activation and after the monthly data dialog, then showFigures writes every
 * label from it. A failed computation empties figures_ and shows the reason in MessageLabel. The
 * declaration dialog and the tax transfer both read figures_, so they act on the last computation
 * shown.
 */
#include "vat/ui/vat_info_window.h"

#include "registers/register_printouts.h"
#include "shell/amount_format.h"
#include "shell/company_catalogue.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"
#include "transfers/ui/payment_form_dialog.h"
#include "vat/ui/vat7_print_dialog.h"
#include "vat/ui/vat_month_data_window.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace vat::ui {

namespace {

// Plain label helper; bold is used for column and block headings.
QLabel* caption(QWidget* parent, const QString& text, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    if (bold)
        label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

} // namespace

TInfoVAT::TInfoVAT(shell::Program& program, QWidget* parent) : QDialog(parent), program_(program)
{
    setObjectName(QStringLiteral("InfoVAT"));
    setWindowTitle(QStringLiteral("Informacja o podatku VAT"));
    setModal(false);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(12);

    // Creates one right-aligned figure label and records it in Boxes under its box number, so
    // showFigures later fills it without knowing where it sits.
    const auto figure = [this](QWidget* owner, int box) {
        auto* label = new QLabel(owner);
        label->setObjectName(QStringLiteral("Box%1").arg(box));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Wide enough for a nine-digit negative amount plus a small margin, so figures do not
        // resize the grid as they change.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-99 999 999 zł")) + 8);
        Boxes[box] = label;
        return label;
    };
    // A grid of rows: a caption, then a net and a tax figure (0: none).
    struct Row {
        QString caption;
        int net;
        int tax;
    };
    // Lays the rows out from `firstRow` down and returns the next free row, which lets callers
    // stack further blocks under them; a box number of 0 leaves that cell empty.
    const auto figureGrid = [&](QGroupBox* group, int firstRow, const std::vector<Row>& rows, QGridLayout* grid) {
        int at = firstRow;
        for (const Row& row : rows) {
            QLabel* label = caption(group, row.caption);
            grid->addWidget(label, at, 0);
            if (row.net)
                grid->addWidget(figure(group, row.net), at, 1);
            if (row.tax)
                grid->addWidget(figure(group, row.tax), at, 2);
            ++at;
        }
        return at;
    };

    auto* output = new QGroupBox(QStringLiteral("VAT NALEŻNY"), this);
    auto* outputGrid = new QGridLayout(output);
    outputGrid->addWidget(caption(output, QStringLiteral("NETTO"), true), 0, 1, Qt::AlignCenter);
    outputGrid->addWidget(caption(output, QStringLiteral("VAT"), true), 0, 2, Qt::AlignCenter);
    figureGrid(output, 1,
               {{QStringLiteral(" ZW i całk.zaniechane"), 19, 0},
                {QStringLiteral(" 0% eksport"), 20, 0},
                {QStringLiteral(" 0% kraj"), 22, 0},
                {QString(), 25, 26},
                {QString(), 28, 29},
                {QStringLiteral(" 7%"), 30, 31},
                {QStringLiteral(" 22%"), 32, 33},
                {QStringLiteral(" Częściowo zaniechane"), 34, 35},
                {QStringLiteral(" Od spisu z natury"), 0, 36},
                {QStringLiteral("RAZEM "), 37, 38}},
               outputGrid);
    // Header is row 0, so the two rows without captions (boxes 25/26 and 28/29) land on rows 4 and
    // 5; their caption labels are kept to be filled with the current rates in present().
    RateALabel = qobject_cast<QLabel*>(outputGrid->itemAtPosition(4, 0)->widget());
    RateBLabel = qobject_cast<QLabel*>(outputGrid->itemAtPosition(5, 0)->widget());
    // Rows 1 to 10 hold the figures, so row 11 takes the spare height and keeps them packed at the
    // top.
    outputGrid->setRowStretch(11, 1);

    auto* input = new QGroupBox(QStringLiteral("VAT NALICZONY"), this);
    auto* inputGrid = new QGridLayout(input);
    inputGrid->addWidget(caption(input, QStringLiteral("Przeniesienia"), true), 0, 0);
    inputGrid->addWidget(caption(input, QStringLiteral("VAT"), true), 0, 2, Qt::AlignCenter);
    // Two rows starting at 1 return 3, where the first purchases block begins.
    int row = figureGrid(input, 1,
                         {{QStringLiteral(" Kwota nadwyżki z poprzedniej deklaracji"), 0, 39},
                          {QStringLiteral(" Podatek o którym mowa w art.14 ust.3 ust"), 0, 40}},
                         inputGrid);
    // Each call adds a heading row, then four rows using eight consecutive boxes, and moves `row`
    // past them: the first call fills rows 3 to 7 with boxes 41 to 48 and leaves row at 8, the
    // second rows 8 to 12 with boxes 49 to 56 and leaves 13.
    const auto purchases = [&](const QString& title, int firstBox) {
        inputGrid->addWidget(caption(input, title, true), row, 0);
        inputGrid->addWidget(caption(input, QStringLiteral("NETTO"), true), row, 1, Qt::AlignCenter);
        inputGrid->addWidget(caption(input, QStringLiteral("VAT"), true), row, 2, Qt::AlignCenter);
        row = figureGrid(input, row + 1,
                         {{QStringLiteral("ST opodatkowane"), firstBox, firstBox + 1},
                          {QStringLiteral("ST mieszane"), firstBox + 2, firstBox + 3},
                          {QStringLiteral("POZ opodatkowane"), firstBox + 4, firstBox + 5},
                          {QStringLiteral("POZ mieszane"), firstBox + 6, firstBox + 7}},
                         inputGrid);
    };
    purchases(QStringLiteral("Nie rozliczone zakupy z poprzednich miesięcy"), 41);
    purchases(QStringLiteral("Zakupy z bieżącego miesiąca wraz z korektami"), 49);
    inputGrid->addWidget(caption(input, QStringLiteral("Podatek naliczony - do odliczenia"), true), row, 0);
    figureGrid(input, row + 1,
               {{QStringLiteral("Za zakupy środków trwałych"), 0, 57},
                {QStringLiteral("Za zakupy pozostałe"), 0, 58},
                {QStringLiteral("RAZEM do odliczenia "), 0, 59}},
               inputGrid);

    auto* result = new QGroupBox(this);
    auto* resultGrid = new QGridLayout(result);
    figureGrid(result, 0,
               {{QStringLiteral(" Nadwyżka podatku należnego nad naliczonym"), 0, 60},
                {QStringLiteral(" Kwota wydatkowana na zakup kas fiskalnych, do odliczenia w danym miesiącu"), 0, 61},
                {QStringLiteral(" Kwota podatku objęta zaniechaniem poboru"), 0, 62},
                {QStringLiteral(" Kwota podlegająca wpłacie do Urzędu Skarbowego "), 0, 63},
                {QStringLiteral(" Kwota wydatkowana na zakup kas fiskalnych, przysługująca do zwrotu w danym miesiącu"),
                 0, 65},
                {QStringLiteral(" Nadwyżka podatku naliczonego nad należnym"), 0, 66}},
               resultGrid);
    resultGrid->setColumnStretch(0, 1);
    // Box 63 exists by now because the result grid above created it; it is the amount to pay.
    Boxes[63]->setStyleSheet(QStringLiteral("font-weight: bold;"));

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));

    ButDaneMC = shell::ui::button(this, QStringLiteral("ButDaneMC"), QStringLiteral("Dane MC"),
                                  QStringLiteral("Dane miesięczne do deklaracji VAT-7"));
    ButOdswiez = shell::ui::button(this, QStringLiteral("ButOdswiez"), QStringLiteral("Odśwież"));
    ButDeklaracja = shell::ui::button(this, QStringLiteral("ButDeklaracja"), QStringLiteral("Deklaracja VAT-7"));
    ButPrzelew = shell::ui::button(this, QStringLiteral("ButPrzelew"), QStringLiteral("Przelew podatku"));
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(caption(this, QStringLiteral("Miesiąc rozliczeniowy"), true));
    top->addWidget(ComboBox1);
    top->addStretch();
    layout->addLayout(top);
    auto* blocks = new QHBoxLayout;
    blocks->addWidget(output);
    blocks->addWidget(input);
    layout->addLayout(blocks);
    layout->addWidget(result);
    layout->addWidget(MessageLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButDaneMC);
    buttons->addWidget(ButOdswiez);
    buttons->addWidget(ButDeklaracja);
    buttons->addWidget(ButPrzelew);
    buttons->addStretch();
    buttons->addWidget(ButOK);
    layout->addLayout(buttons);

    // Default monthly data action: a modal dialog on the combo's month index, 0 for the first
    // month.
    showMonthData = [this](int monthIndex) {
        TDaneVAT dialog(program_, monthIndex, this);
        dialog.exec();
    };
    // A negative index means the combo has no current item, and there is no month to compute.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            ComputeVat7();
    });
    connect(ButOdswiez, &QPushButton::clicked, this, &TInfoVAT::ComputeVat7);
    connect(ButDaneMC, &QPushButton::clicked, this, &TInfoVAT::ButDaneMCClick);
    connect(ButDeklaracja, &QPushButton::clicked, this, &TInfoVAT::ButDeklaracjaClick);
    connect(ButPrzelew, &QPushButton::clicked, this, &TInfoVAT::ButPrzelewClick);
    connect(ButOK, &QPushButton::clicked, this, &QWidget::hide);
}

void TInfoVAT::present()
{
    {
        // Blocking the combo's signals keeps clear and refill from running a settlement per
        // change; the single ComputeVat7 below does it.
        const QSignalBlocker quiet(ComboBox1); // the settlement follows once, below
        ComboBox1->clear();
        ComboBox1->addItems(program_.lists().MonthNameList);
        // CurrentMonth counts from 1 and the combo from 0.
        ComboBox1->setCurrentIndex(program_.state().CurrentMonth - 1);
    }
    // The rates as the parameters hold them, not cut.
    const shell::ProgramParameters& parameters = program_.parameters();
    RateALabel->setText(QStringLiteral(" Dod.A (") + registers::printedRate(parameters.ParamVAT1) + QStringLiteral("%)"));
    RateBLabel->setText(QStringLiteral(" Dod.B (") + registers::printedRate(parameters.ParamVAT2) + QStringLiteral("%)"));
    ComputeVat7();
    show();
    raise();
    activateWindow();
}

void TInfoVAT::ComputeVat7()
{
    // Without an open company or a chosen month the previous figures and message are left as they
    // are.
    if (!program_.state().CompanyOpen || ComboBox1->currentIndex() < 0)
        return;
    // A refusal is written on the screen rather than in a box: the screen works the settlement
    // out again each time it is activated, also after a box has closed.
    try {
        // The combo index is turned back into a month number counting from 1.
        figures_ = vat::ComputeVat7(program_, ComboBox1->currentIndex() + 1);
        MessageLabel->setText(figures_.message.trimmed());
    } catch (const shell::CatalogueRefusal& refusal) {
        // An empty settlement replaces the old one, so the labels, the declaration and the
        // transfer do not show stale figures.
        figures_ = Vat7Figures{};
        MessageLabel->setText(refusal.message());
    } catch (const std::exception& e) {
        figures_ = Vat7Figures{};
        MessageLabel->setText(QString::fromUtf8(e.what()));
    }
    showFigures();
}

void TInfoVAT::showFigures()
{
    // Every box label is rewritten, those without a figure included, as whole złoty.
    for (const auto& [box, label] : Boxes)
        label->setText(shell::wholeZlotyAmount(figures_.boxes[box]) + QStringLiteral(" zł"));
}

void TInfoVAT::ButDaneMCClick()
{
    // The settlement is recomputed afterwards even if no dialog is set, as the monthly data may
    // have changed.
    if (showMonthData)
        showMonthData(ComboBox1->currentIndex());
    ComputeVat7();
}

void TInfoVAT::ButDeklaracjaClick()
{
    // The callback reads figures_ each time, so the open declaration dialog follows later
    // recomputations on this screen.
    TParQRVAT76::open([this]() -> const Vat7Figures& { return figures_; }, this);
}

void TInfoVAT::ButPrzelewClick()
{
    transfers::TransferRecords& records = transfers::programTransfers();
    try {
        // On a store error nothing is shown but the message, and the payment form is not opened.
        prepareVat7Transfer(records, figures_);
    } catch (const store::StoreError& e) {
        shell::ui::messages().information(this, QStringLiteral("Informacja"), e.message());
        return;
    }
    // The payment-form window in its company-only mode: the VAT is the company's to pay.
    transfers::ui::TFoPrzelew::instance(records)->showFor(transfers::ui::TFoPrzelew::Mode::CompanyOnly);
}

void TInfoVAT::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only when this window gains activation; losing it does not recompute. Returning from any
    // other window brings fresh figures.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        ComputeVat7();
        ButDaneMC->setFocus();
    }
}

} // namespace vat::ui
