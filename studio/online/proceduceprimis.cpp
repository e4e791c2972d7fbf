#include "proceduceprimis.h"

#include "blecommthread.h"
#include "primitivetable.h"
#include "scriptblock.h"

#include <QCoreApplication>
#include <QPair>
#include <QVector>

namespace primitives {

namespace {

const ScriptBlock *definitionOf(const ScriptBlock *p_call, bleCommThread *p_thread)
{
    for (const ScriptBlock *definition : p_thread->procedures()) {
        if (definition->spec == p_call->spec)
            return definition;
    }
    return nullptr;
}

double callProcedure(const ScriptBlock *p_call, bleCommThread *p_thread)
{
    const int count = p_call->args.size();
    const ScriptBlock *definition = definitionOf(p_call, p_thread);
    if (!definition || !definition->next || definition->paramNames.size() != count)
        return 0.0;
    if (p_thread->callDepth() >= bleCommThread::kMaxCallDepth) {
        p_thread->abortScript(QCoreApplication::translate("ProceducePrimis", "过程调用层数过多，脚本已停止"));
        return 0.0;
    }
    QVector<QPair<QString, QVariant>> bound;
    for (int index = 0; index < count; ++index) {
        const QString &token = p_call->args.at(index).token;
        if (token == QLatin1String("%b"))
            bound.append({definition->paramNames.at(index), QVariant(p_thread->argBool(p_call, index))});
        else if (token == QLatin1String("%n"))
            bound.append({definition->paramNames.at(index), QVariant(p_thread->argValue(p_call, index))});
    }
    p_thread->pushFrame(QString());
    for (const auto &pair : bound)
        p_thread->setLocal(pair.first, pair.second);
    p_thread->runBlocks(definition->next);
    p_thread->popFrame();
    return 0.0;
}

double parameterValue(const ScriptBlock *p_reporter, bleCommThread *p_thread)
{
    const QVariant value = p_thread->localValue(p_reporter->spec);
    if (value.type() == QVariant::Bool)
        return value.toBool() ? 1.0 : 0.0;
    return double(value.toFloat());
}

}  // namespace

ProceducePrimis::ProceducePrimis(QObject *p_parent) : Primitives(p_parent) {}

void ProceducePrimis::registerPrimitives()
{
    PrimitiveTable.insert(1, callProcedure);
    PrimitiveTable.insert(2, parameterValue);
}

}  // namespace primitives
