#pragma once

#include "blockspec.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

// One row of a block table as the tables write it. The label is markup: "{key}"
// stands for the UI text of the key, every other character is taken as it stands
// (blanks included); "{{" and "}}" stand for a literal brace.
struct BlockRow
{
    int id;
    const char *type;
    int category;
    QString label;
    QStringList defaults;

    // A palette separator record of the category ("--", "", category).
    static BlockRow separator(int p_category);
    // Markup that reads as p_text, for a label already composed elsewhere.
    static QString literal(const QString &p_text);
    // The label text: each "{key}" replaced by its UI text, in order.
    static QString compose(const QString &p_markup);

    // Builds the records of p_rows in order and appends them to p_specs in one append.
    static void append(QList<BlockSpec> &p_specs, std::initializer_list<BlockRow> p_rows);
    // The same for rows whose label is a JSON text, stored exactly as written.
    static void appendVerbatim(QList<BlockSpec> &p_specs, std::initializer_list<BlockRow> p_rows);

private:
    static BlockSpec record(const BlockRow &p_row, const QString &p_label);
    bool isSeparator() const { return id < 0; }
};
