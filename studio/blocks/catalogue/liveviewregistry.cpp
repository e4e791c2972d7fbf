/*
 * Keeps one record per view, pairing the interface pointer to hand out with a QPointer that tells
 * whether the object still lives. A new registration replaces the earlier one.
 */
#include "liveviewregistry.h"

namespace {

template <class Interface>
struct Record {
    QPointer<QObject> object;
    Interface *view = nullptr;

    // Destruction clears just the QPointer, so view may still hold the old address and must not be
    // returned untested.
    Interface *get() const { return object.isNull() ? nullptr : view; }
    void set(QObject *p_object, Interface *p_view)
    {
        object = p_object;
        // Registering a null object empties the record.
        view = p_object ? p_view : nullptr;
    }
};

Record<BlockCanvasView> s_scriptsPane;
Record<BlockKeyView> s_chartBar;
Record<BlockKeyView> s_debugView;

} // namespace

void LiveViewRegistry::setScriptsPane(QObject *p_object, BlockCanvasView *p_view)
{
    s_scriptsPane.set(p_object, p_view);
}

void LiveViewRegistry::setChartBar(QObject *p_object, BlockKeyView *p_view)
{
    s_chartBar.set(p_object, p_view);
}

void LiveViewRegistry::setDebugView(QObject *p_object, BlockKeyView *p_view)
{
    s_debugView.set(p_object, p_view);
}

BlockCanvasView *LiveViewRegistry::scriptsPane()
{
    return s_scriptsPane.get();
}

BlockKeyView *LiveViewRegistry::chartBar()
{
    return s_chartBar.get();
}

BlockKeyView *LiveViewRegistry::debugView()
{
    return s_debugView.get();
}
