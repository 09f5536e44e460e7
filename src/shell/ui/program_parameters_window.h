#pragma once
// The program parameters window "Parametry ogólne": the start password, the working year, the
// default voivodeship and the four tax figures. "&Zapisz" makes the typed values current and
// writes "Param.par"; "&Anuluj" makes them current for this run only, without writing.
//
// The password field never shows a stored password: it starts empty and an empty field keeps the
// password as it is. Typing a new one replaces it; typing only spaces removes it.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace shell {
class Program;
struct ProgramParameters;
}

namespace shell::ui {

class TFoParam : public QDialog {
    Q_OBJECT
public:
    explicit TFoParam(Program& program, QWidget* parent = nullptr);

    QGroupBox* GroupProgram; // "Parametry programu"
    QLineEdit* ParamHas;     // "Hasło wejścia do programu"
    QLineEdit* ParamRok;     // "Rok ewidencyjny", mask "0000"
    QComboBox* ParamWoj;     // "Domyślne województwo"
    QGroupBox* GroupTax;     // "Parametry podatkowe"
    QLineEdit* ParamKwo;     // "Podatek od kwoty wolnej od podatku"
    QLineEdit* ParamVAT;     // "Próg przejścia na VAT"
    QLineEdit* ParamVAT1;    // "1 dodatkowa stawka VAT w %"
    QLineEdit* ParamVAT2;    // "2 dodatkowa stawka VAT w %"
    QPushButton* ButZapisz;
    QPushButton* ButAnuluj;

    // Shows the current parameters in the fields.
    void fillFromProgram();
    void ButZapiszClick();
    void reject() override; // "&Anuluj", Esc

private:
    // The parameters as typed; false (with a message, the field focused) when something does not read.
    bool gather(ProgramParameters& parameters, bool reportProblems);

    Program& program_;
};

} // namespace shell::ui
