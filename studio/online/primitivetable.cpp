/*
 * Builds the table that links block ids to behaviour and dispatches blocks through it.
 * Initialisation creates the families, lets them register and then adds the two blocks that send
 * values to the canvas. Those blocks run on script threads and reach the canvas only through
 * posted events.
 */
#include "primitivetable.h"

#include "blecommthread.h"
#include "onlineevents.h"
#include "primitives.h"
#include "trtext.h"

#include <QCoreApplication>

QMap<int, PrimitiveFn> PrimitiveTable;
std::vector<std::unique_ptr<primitives::Primitives>> PrimitiveFamilies;

namespace primitives {

namespace {

constexpr int kShowValueId = 2000;
constexpr int kChartValueId = 2001;
constexpr int kZippaUltrasonicId = 1042;

void postToCanvas(bleCommThread *p_thread, QEvent *p_event)
{
    // Posting hands the event over to Qt; without a target it must be deleted here or it would
    // leak.
    if (QObject *target = p_thread->eventTarget())
        QCoreApplication::postEvent(target, p_event);
    else
        delete p_event;
}

}  // namespace

void initPrimitives()
{
    // A filled table marks the work as done, so a repeated call changes nothing, even after
    // releasePrimitives, which leaves the entries in place.
    if (!PrimitiveTable.isEmpty())
        return;
    for (const FamilyFactory &factory : familyFactories())
        PrimitiveFamilies.emplace_back(factory());
    for (const auto &family : PrimitiveFamilies)
        family->registerPrimitives();
    // Inserted last, so these two replace any family entry with the same id.
    PrimitiveTable.insert(kShowValueId, showValue);
    PrimitiveTable.insert(kChartValueId, chartValue);
}

void releasePrimitives()
{
    PrimitiveFamilies.clear();
}

// An id without an entry is skipped and yields 0; a null thread falls back to the direct lookup.
double dispatch(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    // The thread remembers the entries it has used: a map lookup on every block costs
    // more than most primitives.
    const PrimitiveFn *function = p_thread ? p_thread->primitive(p_block->id) : findPrimitive(p_block->id);
    return function ? (*function)(p_block, p_thread) : 0.0;
}

const PrimitiveFn *findPrimitive(int p_id)
{
    const auto entry = PrimitiveTable.constFind(p_id);
    return entry == PrimitiveTable.constEnd() ? nullptr : &entry.value();
}

double showValue(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const float value = p_thread->argValue(p_block, 1);
    QString text = QString::asprintf("%.2f", double(value));
    const ScriptBlock *reporter = p_block->args.size() > 1 ? p_block->args.at(1).block : nullptr;
    // Applies only when the reporter sits directly in argument 1; exactly 500 is still shown as a
    // number.
    if (reporter && reporter->id == kZippaUltrasonicId && value > 500.0f)
        text = TRText::instance()->text(QStringLiteral("k_out_of_range"));
    postToCanvas(p_thread, new online::ShowValueEvent(online::kShowValueEvent, std::make_tuple(p_block->source, text)));
    // The pause keeps a tight loop from flooding the GUI thread with events.
    p_thread->sleepMs(10);
    return 0.0;
}

double chartValue(const ScriptBlock *p_block, bleCommThread *p_thread)
{
    const float value = p_thread->argValue(p_block, 1);
    postToCanvas(p_thread,
                 new online::ChartValueEvent(online::kChartValueEvent, std::make_tuple(p_block->source, value)));
    p_thread->sleepMs(10);
    return 0.0;
}

}  // namespace primitives
