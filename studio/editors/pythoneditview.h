#pragma once

#include "codeeditview.h"

class TranslatorMgr;

// The window in which the program is written in Python (".zqpy" files). Its build
// translates the text to C first and hands the C to the download dialog.
class pythonEditView : public codeEditView
{
    Q_OBJECT

public:
    explicit pythonEditView(QWidget *p_parent = nullptr);
    ~pythonEditView() override;

    TranslatorMgr *translatorMgr() const { return m_translatorMgr; }

public slots:
    void OnPyToCResult(int exitcode);

protected:
    FunctionTree *createApiTree() override;
    QWidget *createOutputPane() override;
    QsciLexer *createLexer() override;
    void clearOutput() override;
    void setCompileWidget(const QStringList &p_lines) override;
    QString insertionText(const QString &p_code) override;
    void compileAndDownload(const QString &p_name) override;
    QString fileSuffix() const override;
    void applyBranding() override;

private:
    TranslatorMgr *m_translatorMgr = nullptr;
    QString m_pendingName;
};
