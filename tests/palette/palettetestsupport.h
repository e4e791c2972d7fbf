#pragma once

#include "../canvas/canvastestsupport.h"
#include "arglinkage.h"
#include "argvalidator.h"
#include "blockanimetion.h"
#include "blockcatalog.h"
#include "blockjson.h"
#include "canvascontext.h"
#include "canvasshell.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "config.h"
#include "paletteservices.h"
#include "scriptspane.h"
#include "trtext.h"
#include "variables.h"
#include "zvblock.h"
#include "zvblockbase.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <QtTest>

#include <memory>

// Start-up as main() does it for the editor: the canvas's, then the palette lists.
inline void initPaletteForTest()
{
    initCanvasForTest();
    CommonHelper::instance()->setControllerType(1, false);
    CommandList::instance()->setType(1);
}

// A shown canvas with the palette's services (no drag picture, no category column) and no variables.
struct PaletteFixture : CanvasShell
{
    void showToast(const QString &p_text) override { toasts << p_text; }
    void showCritical(const QString &, const QString &p_text) override { toasts << p_text; }

    PaletteFixture()
    {
        Variables::instance()->clear();
        window = new QWidget();
        window->resize(1400, 900);
        pane = new ScriptsPane(window);
        services = std::make_unique<PaletteServices>(pane, nullptr, nullptr);
        pane->context().setShell(this);
        pane->context().setPalette(services.get());
        pane->setGeometry(0, 0, 1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    ~PaletteFixture() override
    {
        delete window;
        Variables::instance()->clear();
    }

    // A block of the catalogue, on the canvas at a scene point.
    ZVBlockBase *place(const QString &p_opcode, const QPointF &p_at = QPointF(300, 300))
    {
        ZVBlockBase *block = ZVBlock::createByOpcode(p_opcode);
        pane->attachItem(block);
        block->setPos(p_at);
        return block;
    }
    // A stack from compact block JSON, keeping its ids, on the canvas.
    ZVBlockBase *placeJson(const QString &p_json, const QPointF &p_at = QPointF(300, 300))
    {
        ZVBlockBase *top = blockStackFromJsonText(p_json);
        if (!top)
            return nullptr;
        pane->attachItem(top);
        top->setPos(p_at);
        top->fixStackLayout();
        return top;
    }
    QString save()
    {
        QByteArray bytes;
        pane->saveProject(bytes);
        return QString::fromUtf8(bytes);
    }
    // The program without layout: each stack's block JSON, sorted by top id.
    QString program()
    {
        QStringList stacks;
        for (ZVBlockBase *top : pane->scripts())
            if (top != pane->startHat())
                stacks << blockStackToJsonText(top);
        stacks.sort();
        return stacks.join(QLatin1Char('\n'));
    }

    QWidget *window = nullptr;
    ScriptsPane *pane = nullptr;
    std::unique_ptr<PaletteServices> services;
    QStringList toasts;
};

inline bool isFlashing(ZVBlockBase *p_block)
{
    BlockAnimetion *animation = p_block->animation();
    return animation && animation->isRunning();
}

// Closes the next modal box the code under test opens (polling, as it may be
// opened from a posted call) and records the texts of its labels.
inline void closeNextModal(QString *p_text)
{
    auto *timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, p_text] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        QStringList texts;
        for (QLabel *label : modal->findChildren<QLabel *>())
            texts << label->text();
        if (p_text)
            *p_text = texts.join(QLatin1Char('|'));
        modal->close();
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
}

// Block JSON with "@N" standing for testId(N).
inline QString withIds(QString p_json)
{
    for (int i = 40; i >= 1; --i)
        p_json.replace(QStringLiteral("\"@%1\"").arg(i), QLatin1Char('"') + testId(i) + QLatin1Char('"'));
    return QString::fromUtf8(QJsonDocument::fromJson(p_json.toUtf8()).toJson(QJsonDocument::Compact));
}

inline ZVBlockBase *byId(int p_n)
{
    return ZVBlockBase::blockById(testId(p_n));
}
