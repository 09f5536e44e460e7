// The product list with its dialog and statistics, the phrase list with its dialog, and the
// invoicing parameters dialog, worked as a user works them; and the main window's three entries
// that open them.

#include "invoices/invoice_fixture.h"
#include "invoices/invoicing_parameters.h"
#include "invoices/phrases.h"
#include "invoices/products.h"
#include "invoices/ui/asort_windows.h"
#include "invoices/ui/fo_param_fakt.h"
#include "invoices/ui/formulki_windows.h"
#include "mainwindow/main_form.h"
#include "support/message_recorder.h"
#include "support/window_driving.h"
#include "support/window_rules.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace invoices;
using invoices::ui::TFoAsort;
using invoices::ui::TFoAsortEdit;
using invoices::ui::TFoFormulki;
using invoices::ui::TFoFormulkiEdit;
using invoices::ui::TFoParamFakt;

namespace {

class InvoicingWindows : public InvoiceTest {
protected:
    MessageRecorder recorder;

    QString folder() const { return const_cast<InvoicingWindows*>(this)->program.state().CompanyFolder; }
    QByteArray parametersFile() const
    {
        QFile f(invoicingParametersPath(folder()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeDefaultParameters() { ASSERT_TRUE(writeInvoicingParameters(folder(), {}).isEmpty()); }
    QString lastMessage() const { return recorder.shown.empty() ? QString() : recorder.shown.back().text; }
};

// The Tab key goes from the search field through the buttons to the grid, the text beside it
// and the closing buttons.
TEST_F(InvoicingWindows, TheListsKeepTheirTabOrder)
{
    const auto walk = [](QWidget* window, QWidget* first, int count) {
        window->show();
        window->activateWindow();
        EXPECT_TRUE(waitUntil([&] { return window->isActiveWindow(); }));
        first->setFocus();
        return tabWalk(count).join(QLatin1Char(' ')).toStdString();
    };
    writeDefaultParameters();
    TFoAsort products(program);
    EXPECT_EQ(walk(&products, products.Edit1, 10), "Edit1 ButSzukaj ButDopisz ButZmien ButUsun ButParam DBGrid1 Opis ButOK ButAN");
    products.hide();
    TFoFormulki phrases(program);
    EXPECT_EQ(walk(&phrases, phrases.Edit1, 10), "Edit1 ButSzukaj ButDopisz ButZmien ButUsun DBGrid1 Tresc ButOK ButAN Edit1");
}

} // namespace
