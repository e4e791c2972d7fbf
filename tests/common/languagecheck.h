#pragma once

// Is a text a pupil reads in the language the studio is set to? The studio's source texts are
// Simplified Chinese; English, French and Korean show no Han character at all, and Traditional
// Chinese shows no source text its catalogue translates otherwise and no character only the
// Simplified texts use.

#include "language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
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

// What the Traditional Chinese catalogue says about the source texts.
struct TraditionalCatalogue
{
    QSet<QString> untranslated; // source texts whose translation differs (or is missing)
    QSet<QChar> simplifiedOnly; // Han characters of the sources no translation uses
    bool read = false;
};

inline TraditionalCatalogue readTraditionalCatalogue()
{
    TraditionalCatalogue catalogue;
    QFile file(qEnvironmentVariable("TF_SOURCE_DIR") + QStringLiteral("/studio/common/translations/tessera_zh_tw.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QSet<QChar> sourceChars;
    QSet<QChar> translationChars;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
            for (const QChar c : source) {
                if (isHan(c))
                    sourceChars.insert(c);
            }
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QStringLiteral("type")) == QLatin1String("unfinished");
            const QString translation = xml.readElementText();
            for (const QChar c : translation) {
                if (isHan(c))
                    translationChars.insert(c);
            }
            if (unfinished || translation.isEmpty() || translation != source)
                catalogue.untranslated.insert(source);
        }
    }
    catalogue.simplifiedOnly = sourceChars - translationChars;
    catalogue.read = !xml.hasError() && !catalogue.untranslated.isEmpty();
    return catalogue;
}

// Empty when p_text reads in the language under test, else why not.
inline QString foreignTo(const QString &p_text)
{
    if (languageUnderTest() != Language::ChineseTraditional)
        return hasHan(p_text) ? QStringLiteral("Han characters") : QString();
    static const TraditionalCatalogue catalogue = readTraditionalCatalogue();
    Q_ASSERT_X(catalogue.read, "languagecheck", "the Traditional Chinese catalogue is not readable");
    for (QString line : p_text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (catalogue.untranslated.contains(line))
            return QStringLiteral("a Simplified source text");
    }
    for (const QChar c : p_text) {
        if (catalogue.simplifiedOnly.contains(c))
            return QStringLiteral("Simplified character %1").arg(c);
    }
    return QString();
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
