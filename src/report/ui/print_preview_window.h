#pragma once
// The print preview window: every printout is shown here before it is printed. There is at most
// one; a further request shows its report in the window already open. The window opens
// maximized and without a close box; "&Wyjście" (or Esc) closes and frees it.

#include "report/page_model.h"
#include "report/report.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>

class QAction;
class QActionGroup;
class QPrinter;

namespace report::ui {

class PageView;

class TFoPokaz : public QMainWindow {
    Q_OBJECT
public:
    // Shows `document` in the preview window, opening the window when there is none, and
    // returns it at once.
    static TFoPokaz* request(const Document& document);
    // The window when one is open, otherwise null.
    static TFoPokaz* current();

    // The engine's news of a page: the caption tells the page count and the engine's state, and
    // the page becomes the last one that may be shown.
    void pageAvailable(int pageNumber, EngineState state);

    int currentPage() const { return page_; }
    int lastPage() const { return lastPage_; }
    const Document& document() const { return document_; }

    // How "Drukuj..." chooses the printer: the printer dialog unless replaced; false cancels.
    static std::function<bool(QPrinter&, QWidget*)> choosePrinter;
    // How the PDF button asks for the file name: a save dialog unless replaced; empty cancels.
    static std::function<QString(QWidget*, const QString& suggestedName)> choosePdfPath;

    PageView* view;
    QAction* actWholePage; // "Podgląd całej strony"
    QAction* actZoom100;   // "Powiększenie do 100%"
    QAction* actPageWidth; // "Powiększenie do szerokości okna"
    QAction* actFirst;     // "Pierwsza strona"
    QAction* actPrior;     // "Poprzednia strona"
    QAction* actNext;      // "Następna strona"
    QAction* actLast;      // "Ostatnia strona"
    QAction* actPrint;     // "Drukuj..."
    QAction* actPdf;       // saves the report as a PDF file
    QAction* actExit;      // "Wyjście"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFoPokaz(QWidget* parent = nullptr);
    void setDocument(const Document& document);
    void goToPage(int page);
    void showPageStatus();
    void print();
    void savePdf();

    static QPointer<TFoPokaz> instance_;

    Document document_;
    int page_ = 0;
    int lastPage_ = 0;
};

// Shows the document in the preview and returns only when the preview window has been closed
// or the program is ending; events keep being handled meanwhile, so the rest of the program
// stays usable. A printout frees its report after this returns.
void showPreview(const Document& document);

} // namespace report::ui
