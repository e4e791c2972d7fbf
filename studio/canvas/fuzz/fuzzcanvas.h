#pragma once
// What the canvas fuzzers set up once the application exists: the text and block tables,
// and a canvas whose refusals open no message box.
#include "arglinkage.h"
#include "argvalidator.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "scriptspane.h"
#include "trtext.h"

#include <QStandardPaths>

inline ScriptsPane *makeFuzzCanvas()
{
    QStandardPaths::setTestModeEnabled(true);
    TRText::instance()->init();
    ArgValidator::registerAll();
    BlockCatalog::init();
    ArgLinkage::initRegistry();
    registerBlockFactory();
    struct Quiet : CanvasShell
    {
        void showCritical(const QString &, const QString &) override {}
    };
    static Quiet shell;
    auto *pane = new ScriptsPane();
    pane->context().setShell(&shell);
    return pane;
}
