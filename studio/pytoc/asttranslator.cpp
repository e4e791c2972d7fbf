/*
 * Runs a whole conversion on the calling thread: write temp.py, remove the old temp.c, check the
 * syntax, convert. A step that fails stores its message in m_error, emits endSignal(1) and ends
 * the run. The C text stays on disk and result() reads it when called, so it has to be fetched
 * before the next translation or a change of work folder. That folder is one setting for the whole
 * process, used by the line-based translator too.
 */
#include "asttranslator.h"

#include "pythonscript.h"
#include "wholefilewriter.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
QString g_workFolder;
}

AstTranslator::AstTranslator(QObject *p_parent)
    : TranslatorBase(p_parent)
{
}

QString AstTranslator::workFolder()
{
    if (!g_workFolder.isEmpty())
        return g_workFolder;
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/python");
}

void AstTranslator::setWorkFolder(const QString &p_folder)
{
    g_workFolder = p_folder;
}

void AstTranslator::fail(const QString &p_message)
{
    m_error = p_message.toUtf8();
    qWarning().noquote() << "pytoc error :" << errorText();
    emit endSignal(1);
}

void AstTranslator::translate()
{
    if (!acceptsCodeSize())
        return;
    const QString folder = workFolder();
    const QString source = folder + QStringLiteral("/temp.py");
    const QString target = folder + QStringLiteral("/temp.c");
    QString error;
    // When mkpath fails, nothing is written and error stays empty, which is how the message below
    // tells the two failures apart.
    if (!QDir().mkpath(folder) || !WholeFileWriter::writeFile(source, m_code.toUtf8(), &error)) {
        fail(tr("无法写入文件 %1: %2").arg(source, error.isEmpty() ? tr("无法创建文件夹") : error));
        return;
    }
    // A result left by an earlier run must never stand for this one.
    if (QFile::exists(target) && !QFile::remove(target)) {
        fail(tr("无法删除文件 %1").arg(target));
        return;
    }
    PythonScript *python = PythonScript::instance();
    if (!python || !python->isReady()) {
        fail(tr("Python 解释器不可用"));
        return;
    }
    if (!python->compileSource(source)) {
        // Already UTF-8, so it is stored as it is instead of going through fail().
        m_error = python->stdErrBuffer;
        qInfo().noquote() << "compileSource error :" << errorText();
        emit endSignal(1);
        return;
    }
    QString message;
    if (!python->pytocConvert(source, message)) {
        fail(message);
        return;
    }
    // The old file was removed above, so one found here comes from this run.
    if (!QFile::exists(target)) {
        fail(tr("转换没有生成文件 %1").arg(target));
        return;
    }
    emit endSignal(0);
}

QString AstTranslator::result() const
{
    QFile file(workFolder() + QStringLiteral("/temp.c"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
