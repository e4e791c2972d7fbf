/*
 * Keeps the column titles of a table readable by breaking a title that is too wide into two lines
 * and raising the header to fit. One object per table lives on the header, holds the original
 * titles, and runs refit once at the start and again whenever the header reports changed sections
 * or geometries. refit asks the style how much room each label has, lets fitted choose the line
 * break, and then sets the header's minimum height from the largest number of lines.
 */
#include "fittedheadertitles.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTextBoundaryFinder>

namespace {

// Measures line by line, because horizontalAdvance would take text with a line feed as one long
// line.
int widestLine(const QString &p_text, const QFontMetrics &p_metrics)
{
    int widest = 0;
    for (const QString &line : p_text.split(QLatin1Char('\n')))
        widest = qMax(widest, p_metrics.horizontalAdvance(line));
    return widest;
}

// Describes a section much as the header would when painting it, so that the style answers with
// the margins it really uses.
QStyleOptionHeader sectionOption(const QHeaderView *p_header, int p_section, const QString &p_text)
{
    QStyleOptionHeader option;
    option.initFrom(p_header);
    option.orientation = p_header->orientation();
    option.section = p_section;
    option.text = p_text;
    option.textAlignment = p_header->defaultAlignment();
    const int last = p_header->count() - 1;
    // With one column, last is 0 and the section stands alone. With four, section 0 is the
    // beginning, 3 the end, and 1 and 2 are in the middle.
    option.position = last == 0           ? QStyleOptionHeader::OnlyOneSection
                      : p_section == 0    ? QStyleOptionHeader::Beginning
                      : p_section == last ? QStyleOptionHeader::End
                                          : QStyleOptionHeader::Middle;
    option.rect = QRect(0, 0, p_header->sectionSize(p_section), p_header->height());
    return option;
}

}  // namespace

void FittedHeaderTitles::set(QTableWidget *p_table, const QStringList &p_titles)
{
    QHeaderView *header = p_table->horizontalHeader();
    // Deleted at once, not later, so that an earlier object cannot answer the next resize by
    // writing its old titles back.
    for (auto *old : header->findChildren<FittedHeaderTitles *>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    new FittedHeaderTitles(p_table, p_titles);
}

FittedHeaderTitles::FittedHeaderTitles(QTableWidget *p_table, const QStringList &p_titles)
    : QObject(p_table->horizontalHeader()), m_table(p_table), m_tableObject(p_table), m_titles(p_titles)
{
    // Creates the header items first, since refit changes the text of existing items and skips
    // missing ones.
    m_table->setHorizontalHeaderLabels(m_titles);
    // Stretched sections change width with the header, which reports that as changed geometries.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this, &FittedHeaderTitles::refit);
    connect(m_table->horizontalHeader(), &QHeaderView::geometriesChanged, this, &FittedHeaderTitles::refit);
    refit();
}

QString FittedHeaderTitles::fitted(const QString &p_title, const QFontMetrics &p_metrics, int p_room)
{
    if (p_title.contains(QLatin1Char('\n')) || p_metrics.horizontalAdvance(p_title) <= p_room)
        return p_title;
    // The whole title is the width to beat. A break must be strictly narrower to win, so among
    // equals the earliest one stays.
    QString best = p_title;
    int bestWidth = p_metrics.horizontalAdvance(p_title);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, p_title);
    // The finder returns -1 when it runs out, and a boundary at the very end would leave the
    // second line empty. "Wait time" breaks at 5, and trimming gives "Wait" over "time".
    for (int at = breaks.toNextBoundary(); at > 0 && at < p_title.size(); at = breaks.toNextBoundary()) {
        const QString first = p_title.left(at).trimmed();
        const QString second = p_title.mid(at).trimmed();
        if (first.isEmpty() || second.isEmpty())
            continue;
        const QString twoLines = first + QLatin1Char('\n') + second;
        const int width = widestLine(twoLines, p_metrics);
        if (width < bestWidth) {
            best = twoLines;
            bestWidth = width;
        }
    }
    return best;
}

void FittedHeaderTitles::refit()
{
    // Asking the header lays its sections out, which reports resized sections again.
    if (m_fitting)
        return;
    // The header reports its last changes while the table's widget part destroys it; the
    // table is no table any more then.
    if (!qobject_cast<QTableWidget *>(m_tableObject))
        return;
    // Resets the flag on leaving the function, whichever way that happens.
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    QHeaderView *header = m_table->horizontalHeader();
    // A header that highlights sections draws the titles of a selected row's columns bold.
    QFont font = header->font();
    // Bold text is usually wider, so measuring with it keeps a title from being cut off once its
    // column is highlighted.
    if (header->highlightSections())
        font.setBold(true);
    const QFontMetrics metrics(font);
    int lines = 1;
    for (int section = 0; section < m_titles.size() && section < m_table->columnCount(); ++section) {
        const QStyleOptionHeader option = sectionOption(header, section, m_titles[section]);
        const int room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
        // Starts from the original title and not from the item's text, so a title returns to one
        // line when its section becomes wide enough again.
        const QString shown = fitted(m_titles[section], metrics, room);
        lines = qMax(lines, int(shown.count(QLatin1Char('\n'))) + 1);
        QTableWidgetItem *item = m_table->horizontalHeaderItem(section);
        // Writing only changed texts spares the header needless updates.
        if (item && item->text() != shown)
            item->setText(shown);
    }
    // The header's own height holds one line; each further line adds a line's spacing.
    const QStyleOptionHeader oneLine = sectionOption(header, 0, QStringLiteral("X"));
    const int height = header->style()
                           ->sizeFromContents(QStyle::CT_HeaderSection, &oneLine, metrics.size(0, oneLine.text), header)
                           .height();
    // With a one-line height of 24 and a line spacing of 16, two lines give 24 + 16 = 40. With
    // single lines the minimum goes back to 0, so the header can shrink again.
    header->setMinimumHeight(lines > 1 ? height + (lines - 1) * metrics.lineSpacing() : 0);
}
