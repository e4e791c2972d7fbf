#pragma once

#include "scriptblock.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

// An immutable copy of the scripts of one online run: built on the GUI thread,
// then shared read-only by the script threads, which outlive no copy they use.
class ScriptProgram
{
public:
    using MenuLookup = std::function<QStringList(const QString &)>;
    static constexpr int kIdFromOpcode = -2;

    // Menus default to the block catalogue's.
    explicit ScriptProgram(MenuLookup p_menus = MenuLookup());

    // A new block; its id is the catalogue's id of the opcode unless given.
    ScriptBlock *newBlock(const QString &p_opcode, int p_id = kIdFromOpcode, const QString &p_spec = QString());
    // A literal slot; its literal value and menu position are worked out here.
    void addLiteral(ScriptBlock *p_block, const QString &p_kind, const QVariant &p_value,
                    const QString &p_menuName = QStringLiteral("null"), const QString &p_token = QString());
    void addReporter(ScriptBlock *p_block, const ScriptBlock *p_reporter, const QString &p_token = QString());
    // An argument that is neither a block nor a slot.
    void addEmptyArg(ScriptBlock *p_block);
    void addTop(const ScriptBlock *p_top);
    // Once every top is added: marks the set and change blocks of variables that only
    // one script writes, so their changes skip the atomic read-modify-write. A
    // variable written in a procedure counts as written by several scripts.
    void markSoleWriters();

    const QList<const ScriptBlock *> &tops() const { return m_tops; }
    // The top-level procedure definitions ("procDef"), in canvas order.
    QList<const ScriptBlock *> procedures() const;
    int blockCount() const { return int(m_blocks.size()); }

    QStringList menuOptions(const QString &p_menuName) const;
    // Value of a literal slot by kind: menu 1-based position, number, boolean, "l" integer; else 0.
    static float literalValue(const QString &p_kind, const QVariant &p_value, const QStringList &p_options);
    // 0-based position of the value among the options, -1 when absent, 0 for the "null" menu.
    static int menuPosition(const QString &p_menuName, const QVariant &p_value, const QStringList &p_options);

private:
    MenuLookup m_menus;
    std::deque<ScriptBlock> m_blocks;
    QList<const ScriptBlock *> m_tops;
};
