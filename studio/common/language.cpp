/*
 * Picks the UI language at start-up, installs its translators and lets the user change it from a
 * submenu. The id falls through from the configuration to the installer's value to the locale, and
 * loadTranslator then installs the matching catalogue together with Qt's own. languageRows ties an
 * id to its files, menu text and slot, so the lookups and the submenu share one table. A slot
 * leads to changeLanguage, which stores the id for the next start. createMenu ticks the entry of
 * m_languageId, so init has to run before it.
 */
#include "language.h"

#include "commonhelper.h"
#include "config.h"
#include "installerlanguage.h"

#include <QApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

// Resources of a static library are registered only when asked for by name.
static void registerLanguageResources()
{
    // loadTranslator calls this on every run, before it opens a ":/languages" path; the flag
    // limits the registration to the first.
    static bool registered = false;
    if (!registered) {
        Q_INIT_RESOURCE(languages);
        registered = true;
    }
}

namespace {

struct LanguageRow
{
    int id;
    const char *catalogue;
    const char *menuText; // shown untranslated, so users find their own language
    void (Language::*slot)();
    const char *qtCatalogue; // Qt's own texts (standard buttons, file dialogs); none for English
};

// In the submenu's order.
const LanguageRow languageRows[] = {
    {Language::ChineseSimplified, ":/languages/tessera_zh_cn.qm", "简体中文", &Language::onChineseS, "qtbase_zh_CN"},
    {Language::ChineseTraditional, ":/languages/tessera_zh_tw.qm", "繁體中文", &Language::onChineseT, "qtbase_zh_TW"},
    {Language::English, ":/languages/tessera_en.qm", "English", &Language::onEnglish, nullptr},
    {Language::French, ":/languages/tessera_fr.qm", "Français", &Language::onFrench, "qtbase_fr"},
    {Language::Korean, ":/languages/tessera_ko.qm", "한국어", &Language::onKorean, "qtbase_ko"},
};

struct WindowsLanguage
{
    int windowsId;
    int languageId;
};

const WindowsLanguage windowsLanguages[] = {
    {2052, Language::ChineseSimplified},
    {1033, Language::English},
    {1028, Language::ChineseTraditional},
    {1036, Language::French},
    {1042, Language::Korean},
};

int languageOfLocale(const QLocale &p_locale)
{
    switch (p_locale.language()) {
    case QLocale::Chinese:
        switch (p_locale.country()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Singapore:
        case QLocale::Macau:
            return Language::ChineseTraditional;
        default:
            return Language::ChineseSimplified;
        }
    case QLocale::French:
        return Language::French;
    case QLocale::Korean:
        return Language::Korean;
    default:
        return Language::English;
    }
}

} // namespace

Language *Language::instance()
{
    static Language language;
    return &language;
}

void Language::init(const QLocale &p_locale)
{
    loadTranslator(startupLanguageId(p_locale));
}

// The first source with an answer wins. A configured value is returned without a check against the
// known ids: the text "4" gives French, while text that is no number gives 0, for which
// catalogueFile falls back to English.
int Language::startupLanguageId(const QLocale &p_locale)
{
    const QString configured = Config::getString(QString::fromLatin1(CONFIG_ID_LANG));
    qDebug().noquote() << "CONFIG_ID_LANG :" << configured;
    if (!configured.isEmpty())
        return configured.toInt(nullptr, 10);

    const int installer = InstallerLanguage::value().toString().toInt(nullptr, 10);
    qDebug().noquote() << "Installer Language:" << installer;
    // An installer value of 1036 matches the French row and gives 4. A value that is missing or
    // not a number becomes 0, which matches no row, so the locale decides.
    for (const WindowsLanguage &row : windowsLanguages) {
        if (row.windowsId == installer)
            return row.languageId;
    }
    return languageOfLocale(p_locale);
}

QString Language::catalogueFile(int p_id)
{
    for (const LanguageRow &row : languageRows) {
        if (row.id == p_id)
            return QString::fromLatin1(row.catalogue);
    }
    // The recursion ends after one step because English has a row of its own; removing that row
    // would make it endless.
    return catalogueFile(English);
}

void Language::loadTranslator(int p_id)
{
    registerLanguageResources();
    m_languageId = p_id;
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        m_translator = nullptr;
    }
    m_translator = new QTranslator(this);
    if (!m_translator->load(catalogueFile(p_id)))
        qDebug() << "load translator file error";
    // Installed even when empty, so there is always exactly one of ours.
    QCoreApplication::installTranslator(m_translator);

    // The old Qt catalogue goes before the early return below, otherwise a change from French to
    // English would leave French standard buttons behind.
    if (m_qtTranslator) {
        QCoreApplication::removeTranslator(m_qtTranslator);
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
    const QString qtCatalogue = qtCatalogueName(p_id);
    if (qtCatalogue.isEmpty())
        return;
    m_qtTranslator = new QTranslator(this);
    // Qt asks the translator installed last first, so ours is consulted for texts this one lacks.
    if (m_qtTranslator->load(qtCatalogue, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(m_qtTranslator);
    } else {
        qDebug() << "Qt's catalogue not found:" << qtCatalogue;
        delete m_qtTranslator;
        m_qtTranslator = nullptr;
    }
}

QString Language::qtCatalogueName(int p_id)
{
    for (const LanguageRow &row : languageRows) {
        // English has a null name here, which becomes an empty string and makes loadTranslator
        // stop before it creates a Qt translator.
        if (row.id == p_id)
            return QString::fromLatin1(row.qtCatalogue);
    }
    return QString();
}

void Language::createMenu(QMenu *p_menu)
{
    QMenu *submenu = p_menu->addMenu(tr("选择语言"));
    m_menuActions.clear();
    for (const LanguageRow &row : languageRows) {
        QAction *action = submenu->addAction(QString::fromUtf8(row.menuText));
        connect(action, &QAction::triggered, this, row.slot);
        m_menuActions.insert(row.id, action);
    }
    checkMenuEntry(m_languageId);
}

void Language::checkMenuEntry(int p_id)
{
    // The entries form no exclusive group, so every live one is set on each call; ticking id 4
    // also unticks the others. An action deleted along with its menu has left a null pointer and
    // is skipped.
    for (auto it = m_menuActions.cbegin(); it != m_menuActions.cend(); ++it) {
        if (!it.value())
            continue;
        it.value()->setCheckable(true);
        it.value()->setChecked(it.key() == p_id);
    }
}

void Language::changeLanguage(int p_id)
{
    // Saved before the question is asked, because the restarted process reads its language from
    // the configuration. After a No the new choice still applies at the next start, while
    // m_languageId keeps naming the running language.
    Config::setString(QString::fromLatin1(CONFIG_ID_LANG), QStringLiteral("%1").arg(p_id));
    Config::save();
    checkMenuEntry(p_id);

    const auto answer = QMessageBox::information(m_dialogParent.data(), tr("提示"), tr("切换语言需要重启软件,现在重启"),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer == QMessageBox::Yes)
        CommonHelper::restartApplication();
}

void Language::onChineseS()
{
    changeLanguage(ChineseSimplified);
}

void Language::onEnglish()
{
    changeLanguage(English);
}

void Language::onChineseT()
{
    changeLanguage(ChineseTraditional);
}

void Language::onFrench()
{
    changeLanguage(French);
}

void Language::onKorean()
{
    changeLanguage(Korean);
}
