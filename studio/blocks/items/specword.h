#pragma once

#include <QString>

// One word of a block's definition line as the block tells it apart: a slot ("%b", "%n",
// "%s", or "%d.", "%m.", "%c.", "%l." followed by a menu name), an icon ("@" and the
// icon's name) or, any other word, a label.
struct SpecWord
{
    enum Kind { Label, Slot, Icon };
    Kind kind = Label;
    // A slot's kind letter, whether its text is edited in place, and its menu name.
    QString slotKind;
    bool editable = false;
    QString menuName;
    // An icon's name.
    QString iconName;
};

SpecWord classifySpecWord(const QString &p_token);
