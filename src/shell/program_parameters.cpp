#include "shell/program_parameters.h"

namespace shell {

int ProgramParameters::workingYear() const
{
    bool ok = false;
    const int year = ParamRok.trimmed().toInt(&ok);
    return ok ? year : 0;
}

} // namespace shell
