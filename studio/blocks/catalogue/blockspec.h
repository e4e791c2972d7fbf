#pragma once

#include <QStringList>

// One block definition record: label line (or, for icon blocks, a JSON text),
// type letter, category id as decimal text, opcode, then the default argument texts.
// A separator record has exactly three fields: "--", "" and the category id.
using BlockSpec = QStringList;

namespace spec_field {
enum : int {
    Label = 0,
    Type = 1,
    Category = 2,
    Opcode = 3,
    FirstDefault = 4,
};
}
