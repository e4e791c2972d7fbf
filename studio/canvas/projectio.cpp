#include "projectio.h"

#include "blockcatalog.h"
#include "commonhelper.h"
#include "mainthreadstack.h"
#include "programdocument.h"
#include "projectformat.h"
#include "scriptspane.h"
#include "trtext.h"
#include "wholefilewriter.h"

#include <QtDebug>

ProjectIO::ProjectIO(ScriptsPane *p_canvas, QObject *p_parent) : QObject(p_parent), m_canvas(p_canvas) {}

QString ProjectIO::appName()
{
    return TRText::instance()->text(QStringLiteral("k_zelvorine_tessera"));
}

bool ProjectIO::writeProjectJson(QByteArray &p_out)
{
    // A save records the items as they are, even after an edit no change mark saw.
    m_canvas->document()->markStale();
    p_out.append(m_canvas->document()->documentBytes(appName()));
    return true;
}

bool ProjectIO::saveProjectFile(const QString &p_path, const QByteArray &p_actions)
{
    QByteArray program;
    if (!writeProjectJson(program))
        return false;
    // A file the studio could not open again is not written: the old one stays.
    if (!readableAgain(program, p_actions)) {
        m_errorText = tr("程序太大,保存后无法再打开,文件没有保存");
        return false;
    }
    if (!zipProject(p_path, program, p_actions))
        return false;
    m_canvas->document()->markClean();
    return true;
}

bool ProjectIO::readProjectJson(const QByteArray &p_bytes)
{
    // The view paints and hit-tests a stack with one nested call per block it holds:
    // a stack deeper than the main thread's stack takes would crash the studio once
    // shown. Such a document, and one of more blocks or comments than the canvas
    // holds, is refused before any of it is built.
    Program program;
    if (!ProjectFormat::read(p_bytes, program, &m_errorText, readBounds()))
        return false;
    // Blocks of the other style would be built without their slots and mouths, and the
    // next save would drop what those held: such a program is refused whole.
    if (!fitsBlockStyle(program, CommonHelper::instance()->m_blockStyle)) {
        m_errorText = tr("该文件使用图标积木,当前积木样式无法打开");
        qWarning() << "project refused: icon blocks under block style" << CommonHelper::instance()->m_blockStyle;
        return false;
    }
    // An accepted document replaces the program; the canvas rebuilds from it.
    m_canvas->document()->resetProgram(std::move(program));
    return true;
}

bool ProjectIO::readableAgain(const QByteArray &p_program, const QByteArray &p_actions) const
{
    if (p_program.size() > kMaxEntrySize || p_actions.size() > kMaxEntrySize) {
        qWarning() << "project not saved: its entries take" << p_program.size() << "and" << p_actions.size()
                   << "bytes, a reader takes" << kMaxEntrySize;
        return false;
    }
    const int code = ProjectFormat::checkBounds(m_canvas->document()->program(), readBounds());
    if (code != ProjectFormat::Accepted) {
        qWarning() << "project not saved: a reader would refuse it with code" << code;
        return false;
    }
    return true;
}

ProjectFormat::Bounds ProjectIO::readBounds()
{
    ProjectFormat::Bounds bounds;
    bounds.nesting = MainThreadStack::maxNesting();
    return bounds;
}

bool ProjectIO::fitsBlockStyle(const Program &p_program, int p_blockStyle)
{
    // Only the stacked style is selected at start-up; icon blocks are built by the other one.
    if (p_blockStyle != 1)
        return true;
    for (const ProgramBlock *block : p_program.allBlocks()) {
        const BlockSpec spec = BlockCatalog::specOf(block->opcode);
        if (!spec.isEmpty() && spec.first().startsWith(QLatin1Char('{')))
            return false;
    }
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
