#pragma once

#include <QObject>
#include <QPointer>

class BlockCanvasView;
class BlockKeyView;

// The process-wide script canvas, chart bar and debug view, as the argument rules
// see them. Each view registers itself when constructed; a destroyed view reads
// as absent (the record is a QPointer), never as a dangling pointer.
class LiveViewRegistry
{
public:
    template <class View>
    static void setScriptsPane(View *p_view) { setScriptsPane(p_view, p_view); }
    template <class View>
    static void setChartBar(View *p_view) { setChartBar(p_view, p_view); }
    template <class View>
    static void setDebugView(View *p_view) { setDebugView(p_view, p_view); }

    static void setScriptsPane(QObject *p_object, BlockCanvasView *p_view);
    static void setChartBar(QObject *p_object, BlockKeyView *p_view);
    static void setDebugView(QObject *p_object, BlockKeyView *p_view);

    // Null before the view exists and after it is destroyed.
    static BlockCanvasView *scriptsPane();
    static BlockKeyView *chartBar();
    static BlockKeyView *debugView();
};
