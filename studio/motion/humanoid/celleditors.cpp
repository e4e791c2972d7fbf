/*
 * Supplies the input patterns as shared objects, each built on first use and then returned by
 * reference.
 */
#include "celleditors.h"

namespace celleditors {

const QRegularExpression &pageNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[一-龥]{1,10}$|^[\\dA-Za-z_]{1,20}$"));
    return pattern;
}

const QRegularExpression &anglePattern()
{
    // 150 has its own branch because the first one ends at 149.99.
    static const QRegularExpression pattern(
        QStringLiteral("^-?((1[0-4][0-9])|(\\d{1,2}))((\\.\\d{1,2})?)|(-?150)$"));
    return pattern;
}

const QRegularExpression &pageNumberPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^(12[0-8]|1[01][0-9]|[1-9]?[0-9])$"));
    return pattern;
}

}  // namespace celleditors
