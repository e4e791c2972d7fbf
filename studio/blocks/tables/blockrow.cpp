/*
 * Turns table rows into block records. append() runs each label through compose() before record()
 * lays out the fields, while appendVerbatim() hands the label over untouched; both build a local
 * list first and then add it to the caller's.
 */
#include "blockrow.h"

#include "blockids.h"
#include "trtext.h"

BlockRow BlockRow::separator(int p_category)
{
    return BlockRow{-1, "", p_category, QString(), QStringList()};
}

QString BlockRow::literal(const QString &p_text)
{
    QString markup = p_text;
    markup.replace(QLatin1Char('{'), QLatin1String("{{"));
    markup.replace(QLatin1Char('}'), QLatin1String("}}"));
    return markup;
}

QString BlockRow::compose(const QString &p_markup)
{
    QString text;
    const int length = p_markup.size();
    for (int i = 0; i < length; ++i) {
        const QChar c = p_markup.at(i);
        // Doubled braces are tested before keys, so "{{a}}" gives "{a}" without a lookup; a single
        // "}" falls through as plain text.
        if ((c == QLatin1Char('{') || c == QLatin1Char('}')) && i + 1 < length && p_markup.at(i + 1) == c) {
            text += c;
            ++i;
            continue;
        }
        if (c != QLatin1Char('{')) {
            text += c;
            continue;
        }
        const int end = p_markup.indexOf(QLatin1Char('}'), i + 1);
        if (end < 0) {
            // An unclosed key is a slip in a table; keep the rest as it stands.
            text += p_markup.mid(i);
            break;
        }
        text += TRText::instance()->text(p_markup.mid(i + 1, end - i - 1));
        // Continues after the closing brace; the UI text just added is not scanned for keys again.
        i = end;
    }
    return text;
}

BlockSpec BlockRow::record(const BlockRow &p_row, const QString &p_label)
{
    if (p_row.isSeparator())
        return BlockSpec{QStringLiteral("--"), QString(), QString::number(p_row.category)};
    // Four fixed fields come first, so the defaults start at field 4; a separator has three fields
    // and no opcode.
    BlockSpec spec{p_label, QString::fromLatin1(p_row.type), QString::number(p_row.category),
                   blockOpcode(p_row.id)};
    spec += p_row.defaults;
    return spec;
}

void BlockRow::append(QList<BlockSpec> &p_specs, std::initializer_list<BlockRow> p_rows)
{
    QList<BlockSpec> specs;
    specs.reserve(int(p_rows.size()));
    for (const BlockRow &row : p_rows)
        specs.append(record(row, row.isSeparator() ? QString() : compose(row.label)));
    p_specs.append(specs);
}

void BlockRow::appendVerbatim(QList<BlockSpec> &p_specs, std::initializer_list<BlockRow> p_rows)
{
    // No compose() here: it would take JSON braces for keys.
    QList<BlockSpec> specs;
    specs.reserve(int(p_rows.size()));
    for (const BlockRow &row : p_rows)
        specs.append(record(row, row.label));
    p_specs.append(specs);
}
