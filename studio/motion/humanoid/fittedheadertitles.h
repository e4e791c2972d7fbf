#pragma once

#include <QObject>
#include <QStringList>

class QFontMetrics;
class QHeaderView;
class QTableWidget;

// A table's column titles as its header shows them: a title wider than its section goes on two
// lines at the line break that leaves the narrower lines, and the header grows to the lines it
// shows. The sections are refitted whenever they change width.
class FittedHeaderTitles : public QObject
{
    Q_OBJECT

public:
    // Gives p_table the column titles p_titles and keeps them fitted; the object lives on the header.
    static void set(QTableWidget *p_table, const QStringList &p_titles);

    // p_title as it stays readable in p_room pixels: unchanged when every line fits or when it is
    // already on several lines, else on two lines at the line break whose wider line is narrowest
    // (unchanged when the title has no break).
    static QString fitted(const QString &p_title, const QFontMetrics &p_metrics, int p_room);

private:
    FittedHeaderTitles(QTableWidget *p_table, const QStringList &p_titles);
    void refit();

    QTableWidget *m_table;
    // The same table as a plain object, to ask what it still is while it is being destroyed.
    QObject *m_tableObject;
    QStringList m_titles;
    bool m_fitting = false;
};
