/*
 * Keeps the current context in one static pointer, which the destructor clears so that deletion by
 * the owning view leaves nothing dangling.
 */
#include "eventcontext.h"

namespace {
EventContext *s_current = nullptr;
}

EventContext::~EventContext()
{
    if (s_current == this)
        s_current = nullptr;
}

EventContext *EventContext::begin(QObject *p_view)
{
    delete s_current;
    s_current = new EventContext(p_view);
    return s_current;
}

EventContext *EventContext::current()
{
    return s_current;
}
