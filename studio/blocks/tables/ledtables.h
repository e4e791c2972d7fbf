#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A frame of an emoticon: the LED row texts of the left eye, then the right eye.
using LedEyeFrame = QPair<QString, QString>;

struct LedEmoticon
{
    QString name; // UI text key, also the value of an "emoticon" argument
    QString text; // display name, taken when the table is built
    QList<LedEyeFrame> frames; // the last frame is the still image
};

struct LedSymbolEntry
{
    QString id; // "1" to "53", the value of a "symbol" argument
    QString character;
    QString rows;
};

// The built-in emoticon and symbol tables. Built on the GUI thread at start-up
// (after the UI texts), then only read, also from the online script threads.
void initLedEmoticons();
void initLedSymbols();
LedEmoticon ledEmoticonEntry(const QString &p_name);
LedSymbolEntry ledSymbolEntry(const QString &p_id);
const QList<LedEmoticon> &ledEmoticons();
const QList<LedSymbolEntry> &ledSymbols();

// Row data of the tables, in table order (ledemoticonrows.cpp, ledsymbolrows.cpp).
struct LedEmoticonFrameRow
{
    const char *name; // null: a further frame of the emoticon above
    const char *left;
    const char *right;
};
struct LedSymbolRow
{
    const char *id;
    const char *character;
    bool translated; // the character is a UI text key
    const char *rows;
};
extern const LedEmoticonFrameRow kLedEmoticonRows[];
extern const int kLedEmoticonRowCount;
extern const LedSymbolRow kLedSymbolRows[];
extern const int kLedSymbolRowCount;
