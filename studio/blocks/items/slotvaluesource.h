#pragma once

#include <QString>
#include <QStringList>

// What a block's slots show for values they do not hold themselves: the program's
// variables (an empty variable slot takes the first) and the LED tables' pictures.
// The built-in source knows no variables and reads the LED tables.
class SlotValueSource
{
public:
    virtual ~SlotValueSource() = default;

    // The program's variable names, in list order.
    virtual QStringList variableNames() const;
    // The LED row text of a symbol id; "" when there is none.
    virtual QString ledSymbolRows(const QString &p_id) const;
    // The row texts of an emoticon's last frame (left, right); none when it is unknown.
    virtual QStringList ledEmoticonEyes(const QString &p_key) const;

    static const SlotValueSource &builtIn();
};
