#include "projectio.h"

#include "canvasservices.h"
#include "commonhelper.h"
#include "programitems.h"
#include "programdocument.h"
#include "scriptspane.h"
#include "tesseracomment.h"
#include "trtext.h"
#include "wholefilewriter.h"
#include "zvblockbase.h"

#include <QtDebug>

ProjectIO::ProjectIO(ScriptsPane *p_canvas, QObject *p_parent) : QObject(p_parent), m_canvas(p_canvas) {}

QString ProjectIO::appName()
{
    return TRText::instance()->text(QStringLiteral("k_zelvorine_tessera"));
}

bool ProjectIO::writeProjectJson(QByteArray &p_out)
{
    m_canvas->recordProgram();
    p_out.append(m_canvas->document()->documentBytes(appName()));
    return true;
}

bool ProjectIO::readProjectJson(const QByteArray &p_bytes)
{
    ProgramDocument *document = m_canvas->document();
    if (!document->open(p_bytes, &m_errorText))
        return false;

    // The document is acceptable: only now does the canvas let the current program go.
    m_canvas->clear();
    const Program program = document->program();
    CommonHelper::instance()->setControllerType(program.controllerType, true);
    if (program.programName)
        m_canvas->setProgramName(*program.programName);
    if (program.sceneSize.width() >= 0 && program.sceneSize.height() >= 0)
        m_canvas->setSceneSize(program.sceneSize.width(), program.sceneSize.height());
    if (const auto &fromJson = CanvasServices::instance().variablesFromJson)
        fromJson(program.variables);

    const QList<ZVBlockBase *> scripts = ProgramItems::buildScripts(program, true);
    ZVBlockBase *clearedHat = m_canvas->startHat();
    for (ZVBlockBase *top : scripts) {
        m_canvas->attachItem(top);
        ZVBlockBase *hat = m_canvas->startHat();
        if (hat && hat->m_opcode == top->m_opcode) {
            // A later hat of the same kind takes over; only the cleared canvas's own hat is deleted.
            if (hat == clearedHat) {
                delete hat;
                clearedHat = nullptr;
            }
            m_canvas->setStartHat(top);
        }
    }
    const QList<QGraphicsItem *> comments = ProgramItems::buildComments(program, true);
    for (QGraphicsItem *comment : comments)
        m_canvas->attachItem(comment);
    const QList<ZVBlockBase *> blocks = ZVBlockBase::collectAllBlocks(scripts);
    for (QGraphicsItem *item : comments)
        static_cast<TesseraComment *>(item)->attachToBlockIndex(blocks);
    return true;
}

bool ProjectIO::zipProject(const QString &p_path, const QByteArray &p_program, const QByteArray &p_actions)
{
    // The archive is built in memory so the file is only ever replaced whole.
    const QByteArray archive = ProjectArchive::build(p_program, p_actions);
    if (archive.isEmpty()) {
        qWarning() << "project archive could not be built";
        return false;
    }
    WholeFileWriter file(p_path);
    if (!file.write(archive)) {
        qWarning() << "project save failed, the old file is kept:" << p_path << file.errorString();
        return false;
    }
    return true;
}
