#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QTranslator;

// The UI language: chosen at start-up, installed as a translation catalogue, and
// changed through the language submenu (the change takes effect after a restart).
// Ids: 1 simplified Chinese, 2 English, 3 traditional Chinese, 4 French, 5 Korean.
class Language : public QObject
{
    Q_OBJECT
public:
    enum Id { ChineseSimplified = 1, English = 2, ChineseTraditional = 3, French = 4, Korean = 5 };

    static Language *instance();

    // Chooses the language (configuration, installer, then p_locale) and installs it.
    void init(const QLocale &p_locale = QLocale::system());
    void loadTranslator(int p_id);
    void createMenu(QMenu *p_menu);
    void checkMenuEntry(int p_id);
    // Stores p_id and offers a restart; the running studio keeps its language.
    void changeLanguage(int p_id);
    // The parent of the restart question: the main window, which sets itself.
    void setDialogParent(QWidget *p_parent) { m_dialogParent = p_parent; }

    int languageId() const { return m_languageId; }

    // The start-up choice without installing anything.
    static int startupLanguageId(const QLocale &p_locale);
    // Resource path of the catalogue of p_id; English for an id without its own.
    static QString catalogueFile(int p_id);
    // The name of Qt's own catalogue for the language, empty where Qt's texts stand as they are.
    static QString qtCatalogueName(int p_id);

public slots:
    void onChineseS();
    void onEnglish();
    void onChineseT();
    void onFrench();
    void onKorean();

private:
    Language() = default;

    QTranslator *m_translator = nullptr;
    QTranslator *m_qtTranslator = nullptr;
    int m_languageId = English;
    // Guarded: the menu owns the actions and may go before this process-wide object.
    QMap<int, QPointer<QAction>> m_menuActions;
    QPointer<QWidget> m_dialogParent;
};
