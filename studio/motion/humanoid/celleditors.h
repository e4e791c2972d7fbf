#pragma once

#include <QRegularExpression>

// The patterns the humanoid editor's cell editors accept, whole text only.
namespace celleditors {
// 1 to 10 CJK characters, or 1 to 20 ASCII letters, digits and underscores.
const QRegularExpression &pageNamePattern();
// -149.99 to 149.99 with at most two decimals, or -150 and 150.
const QRegularExpression &anglePattern();
// A page number from 0 to 128.
const QRegularExpression &pageNumberPattern();
}  // namespace celleditors
