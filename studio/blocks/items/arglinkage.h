#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

class BlockArgBase;
class ZVBlockBase;

// One reaction of a block to one of its arguments.
struct ArgLink
{
    int index = 0;
    std::function<void(const ArgLink &, BlockArgBase *, ZVBlockBase *)> onChange;
    std::function<void(const ArgLink &, BlockArgBase *, int, ZVBlockBase *)> onSetUp;
};

// The links of one (opcode, argument index), shared with the start-up registry.
class ArgLinkage : public QObject
{
    Q_OBJECT
public:
    using Registry = QMap<QString, QMap<int, QList<ArgLink>>>;

    static void initRegistry();
    static const Registry &registry();
    // Null when the opcode has no links for the argument.
    static ArgLinkage *create(const QString &p_opcode, int p_index);

    void apply(BlockArgBase *p_slot, int p_stage, ZVBlockBase *p_block);
    void notify(BlockArgBase *p_slot, ZVBlockBase *p_block);

private:
    explicit ArgLinkage(const QList<ArgLink> &p_links);

    const QList<ArgLink> &m_links;
};
