#pragma once

#include "translatorbase.h"

// Translates through the embedded interpreter: the program goes to "temp.py" in the
// work folder, is syntax-checked, and the conversion script writes "temp.c" beside it.
class AstTranslator : public TranslatorBase
{
    Q_OBJECT

public:
    explicit AstTranslator(QObject *p_parent = nullptr);

    void translate() override;
    QString result() const override;

    // The per-user folder of temp.py and temp.c (the application folder is read-only
    // when installed). Empty restores the default.
    static QString workFolder();
    static void setWorkFolder(const QString &p_folder);

private:
    void fail(const QString &p_message);
};
