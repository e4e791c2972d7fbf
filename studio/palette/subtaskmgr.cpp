#include "subtaskmgr.h"

#include "blockcatalog.h"
#include "blockids.h"
#include "commonhelper.h"
#include "mainwindowhooks.h"
#include "scriptspane.h"
#include "zvblock.h"

#include <QMessageBox>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

namespace {
constexpr int kFirstHatId = 401;
constexpr int kHatCount = 15;
constexpr int kFirstNewTask = 2;
} // namespace

SubtaskMgr *SubtaskMgr::instance()
{
    static SubtaskMgr manager;
    return &manager;
}

SubtaskMgr::SubtaskMgr()
{
    for (int k = 1; k <= kHatCount; ++k) {
        const QString opcode = blockOpcode(kFirstHatId - 1 + k);
        m_hats.insert(opcode);
        m_functionNames.insert(opcode, QStringLiteral("user_task%1").arg(k));
    }
    m_prefix = blockOpcode(kFirstHatId);
    m_prefix.chop(1);
}

bool SubtaskMgr::isSubtaskHat(const QString &p_opcode) const
{
    return m_hats.contains(p_opcode);
}

QString SubtaskMgr::taskFunctionName(const QString &p_opcode)
{
    return instance()->m_functionNames[p_opcode];
}

int SubtaskMgr::taskNumber(const QString &p_opcode) const
{
    if (!p_opcode.startsWith(m_prefix))
        return 0;
    return p_opcode.mid(m_prefix.size()).toInt();
}

QMap<QString, ZVBlockBase *> SubtaskMgr::subtaskHatScripts() const
{
    QMap<QString, ZVBlockBase *> scripts;
    ScriptsPane *canvas = ScriptsPane::current();
    if (!canvas)
        return scripts;
    for (ZVBlockBase *top : canvas->scripts())
        if (m_hats.contains(top->m_opcode))
            scripts.insert(top->m_opcode, top);
    return scripts;
}

QList<ZVBlockBase *> SubtaskMgr::subtaskScripts() const
{
    const QMap<QString, ZVBlockBase *> hats = subtaskHatScripts();
    QStringList opcodes = hats.keys();
    std::sort(opcodes.begin(), opcodes.end(),
              [this](const QString &p_a, const QString &p_b) { return taskNumber(p_a) < taskNumber(p_b); });
    QList<ZVBlockBase *> scripts;
    for (const QString &opcode : qAsConst(opcodes))
        scripts.append(hats.value(opcode));
    return scripts;
}

int SubtaskMgr::taskCount() const
{
    const QMap<QString, ZVBlockBase *> hats = subtaskHatScripts();
    int highest = 0;
    for (auto it = hats.cbegin(); it != hats.cend(); ++it)
        highest = std::max(highest, taskNumber(it.key()));
    if (highest != 0)
        return std::clamp(highest, 0, kMaxTaskCount);
    if (ScriptsPane *canvas = ScriptsPane::current())
        for (ZVBlockBase *top : canvas->scripts())
            if (BlockCatalog::categoryIdOf(top->m_opcode) == 21)
                return 1;
    return 0;
}

int SubtaskMgr::usedTaskNames(const QString &p_program) const
{
    // Every whole-word user_taskN counts: "user_task12" is task 12, not task 1.
    static const QRegularExpression name(QStringLiteral("\\buser_task(\\d+)\\b"));
    int highest = 0;
    auto matches = name.globalMatch(p_program);
    while (matches.hasNext()) {
        const int number = matches.next().captured(1).toInt();
        if (number >= 1 && number <= kHatCount)
            highest = std::max(highest, number);
    }
    return std::clamp(highest, 0, kMaxTaskCount);
}

QString SubtaskMgr::nextFreeSubtaskName() const
{
    const QMap<QString, ZVBlockBase *> hats = subtaskHatScripts();
    if (hats.size() >= kMaxNewTasks)
        return QString();
    for (int n = kFirstNewTask; n <= kMaxTaskCount; ++n) {
        const QString opcode = blockOpcode(kFirstHatId - 1 + n);
        if (!hats.contains(opcode))
            return opcode;
    }
    return QString();
}

void SubtaskMgr::addSubtaskScript()
{
    ScriptsPane *canvas = ScriptsPane::current();
    const QString opcode = nextFreeSubtaskName();
    if (opcode.isEmpty()) {
        QWidget *parent = CommonHelper::mainWindow() ? CommonHelper::mainWindow()->dialogParent() : nullptr;
        QMessageBox::information(parent, tr("提示"), tr("该事件最多只能创建%1个").arg(kMaxNewTasks), QMessageBox::Ok);
        return;
    }
    if (!canvas)
        return;
    ZVBlock *hat = ZVBlock::createByOpcode(opcode);
    if (!hat)
        return;
    canvas->attachItem(hat);
    const QPointF scenePos(200 + QRandomGenerator::global()->bounded(200), 50);
    hat->setPos(hat->parentItem() ? hat->parentItem()->mapFromScene(scenePos) : scenePos);
    ScriptsPane::notifyScriptsChanged();
}

void SubtaskMgr::animateNewScript(const QString &p_opcode)
{
    ScriptsPane *canvas = ScriptsPane::current();
    ZVBlockBase *top = subtaskHatScripts().value(p_opcode);
    if (!canvas || !top)
        return;
    canvas->centerOn(top);
    if (QGraphicsScene *scene = top->scene())
        scene->removeItem(top);
    canvas->attachItem(top);
    auto *animation = new QPropertyAnimation(top, "scale", this);
    animation->setStartValue(1.0);
    animation->setEndValue(1.4);
    animation->setDuration(100);
    connect(animation, &QPropertyAnimation::finished, this, &SubtaskMgr::onAnimationfinished);
    animation->start();
}

void SubtaskMgr::onAnimationfinished()
{
    auto *animation = qobject_cast<QPropertyAnimation *>(sender());
    if (!animation)
        return;
    animation->deleteLater();
    if (auto *block = qobject_cast<ZVBlockBase *>(animation->targetObject()))
        block->setScale(1);
}
