/*
 * Edits a program name in one of two stacked editors: index 0 is a line edit held to a name
 * pattern, index 1 a drop-down with the keys of the slot table. The controller type picks the
 * page, and text() and setText() work on the page shown. Edits in either field and page switches
 * all end in shownTextChanged().
 */
#include "appnameedit.h"

#include "commonhelper.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedLayout>

AppNameEdit::AppNameEdit(QWidget *p_parent)
    : QWidget(p_parent)
{
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("ZWToolBar_Run_Edit"));
    m_lineEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lineEdit->setText(QStringLiteral("RunA"));
    m_lineEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QLatin1String(kProgramNamePattern)), m_lineEdit));

    // The table must be filled before the drop-down takes its keys as items below.
    fillProgramSlotTable(CommonHelper::instance()->controllerType());

    m_comboBox = new QComboBox(this);
    m_comboBox->setObjectName(QStringLiteral("ZWToolBar_App_Name"));
    m_comboBox->setEditable(false);
    m_comboBox->addItems(slotTable().keys());
    m_comboBox->setCurrentIndex(0);

    m_stack = new QStackedLayout(this);
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    m_stack->addWidget(m_lineEdit);
    m_stack->addWidget(m_comboBox);

    // Connected last, so the set-up steps above emit nothing.
    connect(m_lineEdit, &QLineEdit::textChanged, this, &AppNameEdit::shownTextChanged);
    connect(m_comboBox, &QComboBox::currentTextChanged, this, &AppNameEdit::shownTextChanged);
    connect(m_stack, &QStackedLayout::currentChanged, this, &AppNameEdit::shownTextChanged);
}

QMap<QString, AppNameEdit::NameItem_t> &AppNameEdit::slotTable()
{
    return programSlotTable;
}

QString AppNameEdit::text() const
{
    return m_stack->currentIndex() == 1 ? m_comboBox->currentText() : m_lineEdit->text();
}

void AppNameEdit::setText(const QString &p_name)
{
    if (m_stack->currentIndex() == 1) {
        // A name that is not in the table leaves the current choice as it was.
        const int index = m_comboBox->findText(p_name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            m_comboBox->setCurrentIndex(index);
    } else {
        // The validator restrains what the user types, not text set by this call.
        m_lineEdit->setText(p_name);
    }
}

void AppNameEdit::updateForController()
{
    m_stack->setCurrentIndex(usesProgramSlots(CommonHelper::instance()->controllerType()) ? 1 : 0);
}

void AppNameEdit::rebuildFor(int p_type)
{
    // The owner shows its name again afterwards: the steps between are not edits.
    const QSignalBlocker blocker(this);
    fillProgramSlotTable(p_type);
    m_comboBox->clear();
    m_comboBox->addItems(slotTable().keys());
    m_comboBox->setCurrentIndex(0);
    m_stack->setCurrentIndex(usesProgramSlots(p_type) ? 1 : 0);
}

void AppNameEdit::setPage(int p_page)
{
    // This numbering differs from currentPage(), which answers the stack's index: after setPage(1)
    // it returns 0.
    m_stack->setCurrentIndex(p_page == 1 ? 0 : 1);
}

int AppNameEdit::currentPage() const
{
    return m_stack->currentIndex();
}
