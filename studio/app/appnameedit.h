#pragma once

#include "programslottable.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QStackedLayout;

// The program-name field: free text for most controllers, a drop-down of the
// program slots for the controllers that have a slot table.
class AppNameEdit : public QWidget
{
    Q_OBJECT
public:
    using NameItem_t = ProgramSlot;

    explicit AppNameEdit(QWidget *p_parent = nullptr);

    // The process-wide slot table the build reads; refilled by every construction.
    static QMap<QString, NameItem_t> &slotTable();

    QString text() const;
    void setText(const QString &p_name);
    void updateForController();
    // As a field built for p_type: its slot table, drop-down items and page.
    void rebuildFor(int p_type);
    // 1 shows the line edit, any other value the slot drop-down.
    void setPage(int p_page);
    int currentPage() const;

    QLineEdit *lineEdit() const { return m_lineEdit; }
    QComboBox *comboBox() const { return m_comboBox; }

signals:
    // What text() answers changed: an edit, a slot chosen or the other page shown.
    void shownTextChanged();

private:
    QLineEdit *m_lineEdit;
    QComboBox *m_comboBox;
    QStackedLayout *m_stack;
};
