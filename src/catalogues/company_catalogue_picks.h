#pragma once
// The company data takes its two tax offices and its registration body from the program-wide
// catalogues: the window offers only their records, so a changed office code or body must be one
// the catalogues hold.

#include "store/record.h"

namespace shell {
class Program;
}

namespace catalogues {

// Refuses (shell::InputRefusal naming the field) a changed `USkod` or `USkodProw` that no tax
// office has, and a changed `Organ`/`Rejestr` pair that no registration body has. A value left as
// stored, or emptied, is not looked up (an office deleted since stays named, as in the window).
void checkCompanyCataloguePicks(shell::Program& program, const store::Record& stored, const store::Record& typed);

} // namespace catalogues
