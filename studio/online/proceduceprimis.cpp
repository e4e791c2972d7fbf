#include "proceduceprimis.h"

#include "blecommthread.h"
#include "primitivetable.h"
#include "scriptblock.h"

#include <QCoreApplication>
#include <QVarLengthArray>

namespace primitives {

namespace {

// The argument's kind token is "%" and the letter.
bool isKind(const QString &p_token, char p_letter)
{
    return p_token.size() == 2 && p_token.at(0) == QLatin1Char('%') && p_token.at(1) == QLatin1Char(p_letter);
}

double callProcedure(const ScriptBlock *p_call, bleCommThread *p_thread)
{
    const int count = p_call->args.size();
    const ScriptBlock *definition = p_thread->definitionOf(p_call);
    if (!definition || !definition->next || definition->paramNames.size() != count)
        return 0.0;
    if (p_thread->callDepth() >= bleCommThread::kMaxCallDepth) {
        p_thread->abortScript(QCoreApplication::translate("ProceducePrimis", "过程调用层数过多，脚本已停止"));
        return 0.0;
    }
    // Values by parameter position, all taken in the caller's frame: 1 or 0 for
    // "%b", a float for "%n".
    struct Bound
    {
        int index;
        bool isBool;
        float value;
    };
    QVarLengthArray<Bound, 4> bound;
    for (int index = 0; index < count; ++index) {
        const ScriptArg &arg = p_call->args.constData()[index];
        // As argBool and argValue take them.
        if (isKind(arg.token, 'b'))
            bound.append({index, true, p_thread->evalItem(arg) > 0.9f ? 1.0f : 0.0f});
        else if (isKind(arg.token, 'n'))
            bound.append({index, false, p_thread->evalItem(arg)});
    }
    p_thread->pushFrame(QString());
    for (const Bound &value : qAsConst(bound))
        p_thread->setLocal(definition->paramNames.at(value.index), value.value, value.isBool);
    p_thread->runBlocks(definition->next);
    p_thread->popFrame();
    return 0.0;
}

double parameterValue(const ScriptBlock *p_reporter, bleCommThread *p_thread)
{
    // Outside any call, or for a parameter that was not bound: 0.
    const bleCommThread::Frame::Local *local = p_thread->findLocal(p_reporter->spec);
    return local ? double(local->value) : 0.0;
}

}  // namespace

ProceducePrimis::ProceducePrimis(QObject *p_parent) : Primitives(p_parent) {}

void ProceducePrimis::registerPrimitives()
{
    PrimitiveTable.insert(bleCommThread::kCallId, callProcedure);
    PrimitiveTable.insert(bleCommThread::kParameterId, parameterValue);
}

}  // namespace primitives
