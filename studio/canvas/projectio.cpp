#include "projectio.h"

#include "programdocument.h"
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
    m_canvas->recordProgram();
    p_out.append(m_canvas->document()->documentBytes(appName()));
    return true;
}

bool ProjectIO::readProjectJson(const QByteArray &p_bytes)
{
    // An accepted document replaces the program; the canvas rebuilds from it.
    return m_canvas->document()->open(p_bytes, &m_errorText);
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
