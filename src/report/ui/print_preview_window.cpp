/*
 * The single print preview window. instance_ tracks it, and because the window deletes itself on
 * close, instance_ becomes null then. request creates the window when there is none and loads a
 * document. setDocument copies the document and passes its final page count to pageAvailable,
 * which sets the caption, clamps the shown page and hands that page to the PageView. Toolbar
 * actions change the zoom, move between pages through goToPage, print through choosePrinter and
 * paintDocument, or save through choosePdfPath and writePdf. showPreview waits in a local event
 * loop until the window is destroyed or the application quits.
 */
#include "report/ui/print_preview_window.h"

#include "report/painting.h"
#include "report/ui/page_view.h"
#include "shell/ui/messages.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace report::ui {

// A QPointer is cleared when its window is deleted, so current() and request see null once the
// preview has been closed.
QPointer<TFoPokaz> TFoPokaz::instance_;

// Both hooks are static and replaceable; by default this runs the modal print dialog and reports
// whether it was accepted.
std::function<bool(QPrinter&, QWidget*)> TFoPokaz::choosePrinter = [](QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
};

std::function<QString(QWidget*, const QString&)> TFoPokaz::choosePdfPath = [](QWidget* parent,
                                                                             const QString& suggestedName) {
    return QFileDialog::getSaveFileName(parent, QStringLiteral("Zapis wydruku w pliku PDF"), suggestedName,
                                        QStringLiteral("Pliki PDF (*.pdf)"));
};

namespace {

QAction* addButton(QToolBar* bar, QStyle::StandardPixmap picture, const QString& hint)
{
    QAction* action = bar->addAction(bar->style()->standardIcon(picture), hint);
    action->setToolTip(hint);
    return action;
}

QAction* addTextButton(QToolBar* bar, const QString& text, const QString& hint)
{
    QAction* action = bar->addAction(text);
    action->setToolTip(hint);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action)))
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return action;
}

// Characters not allowed in file names become '_': "Zestaw A/B" gives "Zestaw A_B.pdf", and a
// blank title gives "wydruk.pdf".
QString fileNameOf(const QString& title)
{
    QString name = title.trimmed();
    for (const QChar c : QStringLiteral("\\/:*?\"<>|"))
        name.replace(c, QLatin1Char('_'));
    return (name.isEmpty() ? QStringLiteral("wydruk") : name) + QStringLiteral(".pdf");
}

} // namespace

TFoPokaz::TFoPokaz(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("TFoPokaz"));
    // Closing deletes the window, which clears instance_ and emits destroyed, ending showPreview's
    // loop.
    setAttribute(Qt::WA_DeleteOnClose);

    view = new PageView(this);
    setCentralWidget(view);

    QToolBar* bar = addToolBar(QStringLiteral("Podgląd"));
    bar->setMovable(false);
    actWholePage = addButton(bar, QStyle::SP_FileDialogContentsView, QStringLiteral("Podgląd całej strony"));
    actZoom100 = addButton(bar, QStyle::SP_FileDialogDetailedView, QStringLiteral("Powiększenie do 100%"));
    actPageWidth = addButton(bar, QStyle::SP_ToolBarHorizontalExtensionButton,
                             QStringLiteral("Powiększenie do szerokości okna"));
    auto* zoomGroup = new QActionGroup(this);
    // The group makes the three zoom buttons exclusive. PageWidth starts checked, matching
    // PageView's default mode.
    for (QAction* a : {actWholePage, actZoom100, actPageWidth}) {
        a->setCheckable(true);
        zoomGroup->addAction(a);
    }
    actPageWidth->setChecked(true);
    bar->addSeparator();
    actFirst = addButton(bar, QStyle::SP_MediaSkipBackward, QStringLiteral("Pierwsza strona"));
    actPrior = addButton(bar, QStyle::SP_ArrowLeft, QStringLiteral("Poprzednia strona"));
    actNext = addButton(bar, QStyle::SP_ArrowRight, QStringLiteral("Następna strona"));
    actLast = addButton(bar, QStyle::SP_MediaSkipForward, QStringLiteral("Ostatnia strona"));
    bar->addSeparator();
    actPrint = addTextButton(bar, QStringLiteral("Drukuj..."), QStringLiteral("Drukowanie wg ustawionych parametrów"));
    actPdf = addTextButton(bar, QStringLiteral("Zapisz PDF..."), QStringLiteral("Zapisanie wydruku w pliku PDF"));
    actExit = addTextButton(bar, QStringLiteral("&Wyjście"), QStringLiteral("Zamknięcie okna"));
    // Esc closes the preview as it closes every dialog; Alt+W as the button's caption says.
    actExit->setShortcut(QKeySequence(Qt::Key_Escape));
    // Window context lets Esc work wherever the focus is within the preview.
    actExit->setShortcutContext(Qt::WindowShortcut);

    auto zoomTo = [this](ZoomMode mode) {
        view->setZoomMode(mode);
        showPageStatus();
    };
    connect(actWholePage, &QAction::triggered, this, [zoomTo] { zoomTo(ZoomMode::WholePage); });
    connect(actZoom100, &QAction::triggered, this, [zoomTo] { zoomTo(ZoomMode::Percent100); });
    connect(actPageWidth, &QAction::triggered, this, [zoomTo] { zoomTo(ZoomMode::PageWidth); });
    connect(actFirst, &QAction::triggered, this, [this] { goToPage(1); });
    // goToPage clamps, so "previous" on page 1 and "next" on the last page stay where they are.
    connect(actPrior, &QAction::triggered, this, [this] { goToPage(page_ - 1); });
    connect(actNext, &QAction::triggered, this, [this] { goToPage(page_ + 1); });
    connect(actLast, &QAction::triggered, this, [this] { goToPage(lastPage_); });
    connect(actPrint, &QAction::triggered, this, &TFoPokaz::print);
    connect(actPdf, &QAction::triggered, this, &TFoPokaz::savePdf);
    connect(actExit, &QAction::triggered, this, &QWidget::close);

    // A click on the status bar puts the page status back, for instance after setDocument cleared
    // it.
    statusBar()->installEventFilter(this);
}

TFoPokaz* TFoPokaz::current()
{
    return instance_.data();
}

TFoPokaz* TFoPokaz::request(const Document& document)
{
    // An existing window is reused; a new one has no parent.
    if (!instance_)
        instance_ = new TFoPokaz;
    instance_->setDocument(document);
    instance_->showMaximized();
    instance_->raise();
    instance_->activateWindow();
    return instance_.data();
}

void TFoPokaz::setDocument(const Document& document)
{
    document_ = document;
    // Resetting both lets pageAvailable start the new document at page 1, or at 0 when it has no
    // pages.
    lastPage_ = 0;
    page_ = 0;
    statusBar()->clearMessage();
    pageAvailable(document_.pageCount(), EngineState::Finished);
}

void TFoPokaz::pageAvailable(int pageNumber, EngineState state)
{
    // A finished three-page report titled "Lista" gets the caption "Lista - Stron:3 ZAKOŃCZONO".
    QString caption = document_.title + QStringLiteral(" - Stron:") + QString::number(pageNumber);
    switch (state) {
    case EngineState::Ready:
        caption += QStringLiteral(" GOTÓW");
        break;
    case EngineState::Busy:
        caption += QStringLiteral(" ZAJĘTY");
        break;
    case EngineState::Finished:
        caption += QStringLiteral(" ZAKOŃCZONO");
        break;
    }
    setWindowTitle(caption);
    // Capped at the pages actually held, so news of a page not yet in document_ can never lead to
    // indexing past it.
    lastPage_ = std::min(pageNumber, document_.pageCount());
    if (page_ == 0 && lastPage_ > 0)
        page_ = 1;
    // When the count shrinks, the shown page moves back to the new last one; with no pages, page_
    // stays 0 and the view gets null.
    if (page_ > lastPage_)
        page_ = lastPage_;
    view->setPage(page_ > 0 ? &document_.pages[static_cast<size_t>(page_ - 1)] : nullptr, document_.pageSizeMm());
}

void TFoPokaz::goToPage(int page)
{
    // With no pages nothing is shown, yet the status still reads "Strona 0 / 0".
    if (lastPage_ > 0) {
        page_ = std::clamp(page, 1, lastPage_);
        view->setPage(&document_.pages[static_cast<size_t>(page_ - 1)], document_.pageSizeMm());
    }
    showPageStatus();
}

void TFoPokaz::showPageStatus()
{
    statusBar()->showMessage(QStringLiteral("Strona ") + QString::number(page_) + QStringLiteral(" / ") +
                             QString::number(lastPage_));
}

bool TFoPokaz::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == statusBar() && event->type() == QEvent::MouseButtonPress)
        showPageStatus();
    return QMainWindow::eventFilter(watched, event);
}

void TFoPokaz::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageOrientation(document_.orientation == Orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    // A copy count of zero or below becomes one.
    printer.setCopyCount(std::max(1, document_.copies));
    printer.setDocName(document_.title);
    if (!choosePrinter(printer, this))
        return;
    // Set again after the dialog, so the printer paints in full-page mode whatever the dialog left
    // set.
    printer.setFullPage(true);
    if (!paintDocument(printer, document_))
        shell::ui::messages().error(this, QStringLiteral("Błąd"), QStringLiteral("Nie udało się wydrukować raportu."));
}

void TFoPokaz::savePdf()
{
    // The name suggested comes from the title; an empty path means the user cancelled.
    const QString path = choosePdfPath(this, fileNameOf(document_.title));
    if (path.isEmpty())
        return;
    if (!writePdf(document_, path))
        shell::ui::messages().error(this, QStringLiteral("Błąd"),
                                    QStringLiteral("Nie można zapisać pliku ") + path + QStringLiteral("."));
}

void showPreview(const Document& document)
{
    QPointer<TFoPokaz> window = TFoPokaz::request(document);
    QEventLoop loop;
    QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    // The loop is entered only while the window exists, since otherwise no destroyed signal would
    // come to end it.
    if (window)
        loop.exec();
}

} // namespace report::ui
