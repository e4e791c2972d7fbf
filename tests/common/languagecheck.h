#pragma once

// Is a text a pupil reads in the language the studio is set to? The studio's source texts are
// Simplified Chinese; English, French and Korean show no Han character at all, and Traditional
// Chinese shows no source text its catalogue translates otherwise and no character only the
// Simplified texts use.

#include "config.h"
#include "language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QStringList>
#include <QTabBar>
#include <QWidget>
#include <QXmlStreamReader>

namespace languagecheck {

inline bool isHan(QChar p_c)
{
    const ushort u = p_c.unicode();
    return (u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF);
}

inline bool hasHan(const QString &p_text)
{
    for (const QChar c : p_text) {
        if (isHan(c))
            return true;
    }
    return false;
}

// The language a test runs in, from TF_TEST_LANGUAGE (en, fr, ko, zh_tw; English by default).
inline int languageUnderTest()
{
    const QByteArray name = qgetenv("TF_TEST_LANGUAGE");
    if (name == "fr")
        return Language::French;
    if (name == "ko")
        return Language::Korean;
    if (name == "zh_tw")
        return Language::ChineseTraditional;
    return Language::English;
}

inline QString languageName()
{
    const QByteArray name = qgetenv("TF_TEST_LANGUAGE");
    return name.isEmpty() ? QStringLiteral("en") : QString::fromLatin1(name);
}

// A catalogue of the studio's texts: source text -> translation (empty when unfinished).
inline QHash<QString, QString> readCatalogue(const QString &p_language)
{
    QHash<QString, QString> catalogue;
    QFile file(qEnvironmentVariable("TF_SOURCE_DIR") + QStringLiteral("/studio/common/translations/tessera_%1.ts").arg(p_language));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            catalogue.insert(source, unfinished ? QString() : translation);
        }
    }
    return catalogue;
}

// What the catalogues say about the texts a pupil must not see in the language under test.
struct Catalogues
{
    QSet<QString> untranslated;  // Traditional Chinese: source texts translated otherwise (or not at all)
    QSet<QChar> simplifiedOnly;  // Traditional Chinese: Han characters of the sources no translation uses
    QSet<QString> english;       // Korean, Traditional Chinese: English texts translated otherwise
    bool read = false;
};

inline Catalogues readCatalogues()
{
    Catalogues result;
    const int language = languageUnderTest();
    if (language != Language::Korean && language != Language::ChineseTraditional)
        return result;
    const QHash<QString, QString> own = readCatalogue(languageName());
    const QHash<QString, QString> english = readCatalogue(QStringLiteral("en"));
    QSet<QChar> sourceChars;
    QSet<QChar> translationChars;
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        for (const QChar c : it.key()) {
            if (isHan(c))
                sourceChars.insert(c);
        }
        for (const QChar c : it.value()) {
            if (isHan(c))
                translationChars.insert(c);
        }
        if (it.value() != it.key())
            result.untranslated.insert(it.key());
        const QString inEnglish = english.value(it.key());
        if (!inEnglish.isEmpty() && inEnglish != it.value())
            result.english.insert(inEnglish);
    }
    // Words both catalogues give alike ("LED", "ID") are no sign of English.
    for (auto it = own.cbegin(); it != own.cend(); ++it)
        result.english.remove(it.value());
    if (language == Language::ChineseTraditional)
        result.simplifiedOnly = sourceChars - translationChars;
    else
        result.untranslated.clear();
    result.read = !own.isEmpty() && !english.isEmpty();
    return result;
}

// Empty when p_text reads in the language under test, else why not.
inline QString foreignTo(const QString &p_text)
{
    const int language = languageUnderTest();
    if (language != Language::ChineseTraditional && hasHan(p_text))
        return QStringLiteral("Han characters");
    if (language != Language::ChineseTraditional && language != Language::Korean)
        return QString();
    static const Catalogues catalogues = readCatalogues();
    Q_ASSERT_X(catalogues.read, "languagecheck", "the catalogues are not readable");
    for (QString line : p_text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (catalogues.untranslated.contains(line))
            return QStringLiteral("a Simplified source text");
        if (catalogues.english.contains(line))
            return QStringLiteral("an English text");
    }
    for (const QChar c : p_text) {
        if (catalogues.simplifiedOnly.contains(c))
            return QStringLiteral("Simplified character %1").arg(c);
    }
    return QString();
}

// The studio starts in the language under test, as a pupil's studio starts in the chosen one:
// called before the services start.
inline void chooseLanguageUnderTest()
{
    Config::init();
    Config::setString(QString::fromLatin1(CONFIG_ID_LANG), QString::number(languageUnderTest()));
    Config::save();
}

// The texts of p_window a pupil may read that are not in the language under test.
inline QStringList foreignTexts(QWidget *p_window)
{
    QStringList found;
    const auto note = [&found](const QObject *p_object, const QString &p_text) {
        if (p_text.isEmpty())
            return;
        const QString why = foreignTo(p_text);
        if (!why.isEmpty())
            found << QStringLiteral("%1 \"%2\": %3 (%4)")
                         .arg(QString::fromLatin1(p_object->metaObject()->className()), p_object->objectName(),
                              p_text.left(60), why);
    };
    note(p_window, p_window->windowTitle());
    for (QWidget *widget : p_window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        note(widget, widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget))
            note(label, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            note(button, button->text());
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            note(box, box->title());
        else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                note(combo, combo->itemText(i));
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                note(tabs, tabs->tabText(i));
        }
    }
    for (QMenu *menu : p_window->findChildren<QMenu *>()) {
        note(menu, menu->title());
        for (QAction *action : menu->actions())
            note(action, action->text());
    }
    found.removeDuplicates();
    return found;
}

} // namespace languagecheck
