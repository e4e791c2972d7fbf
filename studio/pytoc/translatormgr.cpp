/*
 * Owns the translators and passes their endSignal on as its own. translate() remembers the id, so
 * errorText() and result() ask the translator used last; an unknown id changes nothing and emits
 * no signal.
 */
#include "translatormgr.h"

#include "asttranslator.h"
#include "pythontoc.h"

TranslatorMgr::TranslatorMgr(QObject *p_parent)
    : QObject(p_parent)
{
    m_translators.insert(1, new pythonToC());
    m_translators.insert(2, new AstTranslator(this));
    for (TranslatorBase *translator : qAsConst(m_translators))
        connect(translator, &TranslatorBase::endSignal, this, &TranslatorMgr::endSignal);
}

TranslatorMgr::~TranslatorMgr()
{
    // Created without a parent, so it is freed here; the other one goes with its parent.
    delete m_translators.value(1);
}

void TranslatorMgr::translate(const QString &p_code, int p_id)
{
    TranslatorBase *translator = m_translators.value(p_id);
    if (!translator)
        return;
    m_currentId = p_id;
    translator->setCode(p_code);
    translator->translate();
}

QString TranslatorMgr::errorText() const
{
    return m_translators.value(m_currentId)->errorText();
}

QString TranslatorMgr::result() const
{
    return m_translators.value(m_currentId)->result();
}
