/*
 * Fills and reads the page table, the step table and the repeat and rate spin boxes of the form,
 * with the action model as the source of the data. Writing a cell raises cellChanged, which
 * HumanEditor's slots treat as an edit, so that connection has to be cut while code fills rows;
 * showPage does so itself, while the page row writers leave it to their caller. currentPage and
 * currentStep turn the tables' current rows into checked model indexes, and page and step turn
 * indexes into pointers, with -1 and null for a miss.
 */
#include "humanoidactiontables.h"

#include "editactionwindow.h"
#include "fittedheadertitles.h"
#include "humaneditor.h"
#include "scrollbarstyle.h"
#include "trtext.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtDebug>

using actions::ActionModel;

namespace {

QString uiText(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

// The item has no owner yet; the caller passes it to setItem, which makes the table its owner.
QTableWidgetItem *centred(const QString &p_text)
{
    auto *item = new QTableWidgetItem(p_text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Turns milliseconds into text in seconds. 1500 gives "1.50" with two decimals and "1.5" without,
// since the 'g' format drops trailing zeros and keeps six significant digits.
QString seconds(int p_ms, bool p_twoDecimals)
{
    return p_twoDecimals ? QString::asprintf("%.02f", p_ms / 1000.0) : QString::number(p_ms / 1000.0, 'g', 6);
}

const char *const kSpinStyle =
    "QAbstractSpinBox{border-image:url(:/action/spinbox88x24.png);}"
    "QAbstractSpinBox::up-button{width:24px;height:12px;background:#00AFCC;}"
    "QAbstractSpinBox::up-arrow{image:url(:/action/up24x12.png);}"
    "QAbstractSpinBox::up-arrow:pressed{image:url(:/action/up-pre-24x12.png);}"
    "QAbstractSpinBox::down-button{width:24px;height:12px;background:#00AFCC;}"
    "QAbstractSpinBox::down-arrow{image:url(:/action/down24x12.png);}"
    "QAbstractSpinBox::down-arrow:pressed{image:url(:/action/down-pre-24x12.png);}";

}  // namespace

HumanoidActionTables::HumanoidActionTables(editActionWindow *p_form, ActionModel *p_model, HumanEditor *p_cellReceiver)
    : m_form(p_form), m_model(p_model), m_cellReceiver(p_cellReceiver)
{
}

void HumanoidActionTables::setUp(QObject *p_keyFilter)
{
    editActionWindow *ui = m_form;
    // The common base class lets one loop style both the integer and the double spin box.
    for (QAbstractSpinBox *spin : std::initializer_list<QAbstractSpinBox *>{ui->spinBox_repeat, ui->doubleSpinBox_rate})
        spin->setStyleSheet(QLatin1String(kSpinStyle));
    // The rate box still carries a value while hidden: showRepeatAndRate fills it and
    // keepRepeatAndRate reads it.
    ui->doubleSpinBox_rate->hide();
    ui->label_2->hide();

    QTableWidget *pages = ui->tableWidget_page;
    ui->groupBox->setTitle(uiText("k_action_pages"));
    ui->btn_add_page->setText(uiText("k_add_page"));
    ui->btn_del_page->setText(uiText("k_delete_page"));
    const int pageWidths[] = {40, 116, 72, 72};
    for (int column = 0; column < 4; ++column)
        pages->setColumnWidth(column, pageWidths[column]);
    pages->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color:#cdcdcd;border:0px;height:24px;}"));
    // Stretching shares the table's width out among the columns, so the horizontal scroll bar can
    // be switched off below.
    pages->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FittedHeaderTitles::set(pages, {uiText("k_index"), uiText("k_name"), uiText("k_next_page"), uiText("k_exit_page")});
    pages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pages->verticalHeader()->hide();
    pages->verticalScrollBar()->setStyleSheet(thinScrollBarStyle());
    pages->setStyleSheet(QStringLiteral("QTableWidget{border:none;}"));

    QTableWidget *steps = ui->tableWidget_action;
    ui->groupBox_2->setTitle(uiText("k_action_steps"));
    ui->btn_add->setText(uiText("k_add_page"));
    ui->btn_del->setText(uiText("k_delete_page"));
    ui->btn_up->setText(uiText("k_step_up"));
    ui->btn_down->setText(uiText("k_step_down"));
    for (int column = 0; column < 3; ++column)
        steps->setColumnWidth(column, 88);
    steps->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{height:24px;color:white;border:0px;}"
        "QHeaderView::section:first{background-color:#808080;}"
        "QHeaderView::section:middle{background-color:#00afcc;}"
        "QHeaderView::section:last{background-color:#fd7541;}"));
    steps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    FittedHeaderTitles::set(steps, {uiText("k_steps"), uiText("k_exec_duration"), uiText("k_wait_duration")});
    steps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    steps->verticalHeader()->hide();
    // One whole row at a time is selectable, matching the single step that currentStep reports.
    steps->setSelectionMode(QAbstractItemView::SingleSelection);
    steps->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The rule for the inactive state keeps the selected step's colours when the window loses
    // activation.
    steps->setStyleSheet(QStringLiteral(
        "QTableWidget{border:1px solid;}QTableWidget::item:selected{background-color:#0098b3;color:white;}"
        "QTableWidget::item:selected:!active{background-color:#0098b3;color:white;}"));
    pages->installEventFilter(p_keyFilter);
    steps->installEventFilter(p_keyFilter);
}

// This is a plain switch, not a counter: one call with true ends however many calls with false
// came before it. The unique connection keeps repeated calls with true from running the slot twice
// per change.
void HumanoidActionTables::setPageCellHandling(bool p_on)
{
    if (p_on)
        QObject::connect(m_form->tableWidget_page, &QTableWidget::cellChanged, m_cellReceiver,
                         &HumanEditor::OnPageItemDataChged, Qt::UniqueConnection);
    else
        QObject::disconnect(m_form->tableWidget_page, &QTableWidget::cellChanged, m_cellReceiver,
                            &HumanEditor::OnPageItemDataChged);
}

// Works like setPageCellHandling. showPage and removeStepRows end by switching this on, even if a
// caller had cut it before, so a longer cut has to be made again after calling them.
void HumanoidActionTables::setStepCellHandling(bool p_on)
{
    if (p_on)
        QObject::connect(m_form->tableWidget_action, &QTableWidget::cellChanged, m_cellReceiver,
                         &HumanEditor::OnActionItemDataChged, Qt::UniqueConnection);
    else
        QObject::disconnect(m_form->tableWidget_action, &QTableWidget::cellChanged, m_cellReceiver,
                            &HumanEditor::OnActionItemDataChged);
}

void HumanoidActionTables::removeAllRows()
{
    // The caller switches page handling on again once it has filled the new rows, because
    // addPageRow and writePageRow do not cut it themselves.
    setPageCellHandling(false);
    setStepCellHandling(false);
    m_form->tableWidget_action->setRowCount(0);
    m_form->tableWidget_page->setRowCount(0);
    setStepCellHandling(true);
}

// Inserts a row with an empty name and 0 for the next and exit page. Row 0 is numbered 1. Rows
// below move down with their old numbers, so an insert in the middle needs renumberPages
// afterwards.
void HumanoidActionTables::addPageRow(int p_row)
{
    QTableWidget *table = m_form->tableWidget_page;
    table->insertRow(p_row);
    auto *index = centred(QStringLiteral("%1").arg(p_row + 1));
    // The number can be neither edited nor selected, but it stays enabled so that selectPage can
    // make this cell the current one.
    index->setFlags(Qt::ItemIsEnabled);
    index->setBackground(QColor(205, 205, 205));
    table->setItem(p_row, 0, index);
    table->setItem(p_row, 1, centred(QString()));
    table->setItem(p_row, 2, centred(QStringLiteral("0")));
    table->setItem(p_row, 3, centred(QStringLiteral("0")));
}

// The row must come from addPageRow, since the items in columns 1 to 3 are used without a null
// check. Column 0 belongs to renumberPages.
void HumanoidActionTables::writePageRow(int p_row, const ActionModel::ActionPage_t &p_page)
{
    QTableWidget *table = m_form->tableWidget_page;
    const QString texts[] = {p_page.name, QStringLiteral("%1").arg(p_page.nextPage),
                             QStringLiteral("%1").arg(p_page.exitPage)};
    for (int column = 1; column <= 3; ++column) {
        // The texts start at column 1, so column 1 takes texts[0], the name. A cell that already
        // matches is left alone and raises no cellChanged.
        if (table->item(p_row, column)->text() != texts[column - 1])
            table->item(p_row, column)->setText(texts[column - 1]);
    }
}

// The row must exist already. New items replace those in the row, and the table deletes the old
// ones, so a row can be filled again. The two-decimal form applies to the duration alone: with it,
// 1500 ms in both fields shows as "1.50" and "1.5".
void HumanoidActionTables::fillStepRow(int p_row, const ActionModel::ActionStep_t &p_step, bool p_twoDecimals)
{
    QTableWidget *table = m_form->tableWidget_action;
    auto *label = new QTableWidgetItem(QStringLiteral("%1%2").arg(uiText("k_steps")).arg(p_row + 1));
    label->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    label->setBackground(QColor(205, 205, 205));
    table->setItem(p_row, 0, label);
    auto *move = centred(seconds(p_step.duration, p_twoDecimals));
    move->setBackground(QColor(181, 229, 238));
    table->setItem(p_row, 1, move);
    auto *hold = centred(seconds(p_step.waitTime, false));
    hold->setBackground(QColor(255, 241, 236));
    table->setItem(p_row, 2, hold);
}

// Needed after rows were inserted, removed or moved. A number that changes raises cellChanged if
// page handling is on.
void HumanoidActionTables::renumberPages()
{
    QTableWidget *table = m_form->tableWidget_page;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem *item = table->item(row, 0))
            item->setText(QStringLiteral("%1").arg(row + 1));
    }
}

// Rebuilds the same label as fillStepRow, the translated word followed by row + 1, so the two
// formats must stay alike.
void HumanoidActionTables::renumberSteps()
{
    QTableWidget *table = m_form->tableWidget_action;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (QTableWidgetItem *item = table->item(row, 0))
            item->setText(QStringLiteral("%1%2").arg(uiText("k_steps")).arg(row + 1));
    }
}

// Rebuilds the step table from the page with step handling cut, so that filling cells does not
// count as editing durations.
void HumanoidActionTables::showPage(const ActionModel::ActionPage_t &p_page)
{
    QTableWidget *table = m_form->tableWidget_action;
    setStepCellHandling(false);
    table->setRowCount(0);
    for (int row = 0; row < p_page.steps.size(); ++row) {
        table->insertRow(row);
        fillStepRow(row, p_page.steps[row], false);
    }
    setStepCellHandling(true);
    showRepeatAndRate(p_page);
    // The first step becomes current last, when the rows and page fields are complete, so whatever
    // reacts to the selection finds them ready. A page without steps leaves no current row, and
    // currentStep then gives -1.
    if (table->rowCount() > 0)
        table->setCurrentCell(0, 1);
}

void HumanoidActionTables::showRepeatAndRate(const ActionModel::ActionPage_t &p_page)
{
    // Showing a page is not an edit: the spin boxes must not write back.
    const QSignalBlocker repeatBlocker(m_form->spinBox_repeat);
    const QSignalBlocker rateBlocker(m_form->doubleSpinBox_rate);
    m_form->spinBox_repeat->setValue(p_page.repeatTimes);
    // The model holds the rate in hundredths: 150 is shown as 1.5.
    m_form->doubleSpinBox_rate->setValue(p_page.rate / 100.0);
    // The values are read back from the boxes because a spin box clamps and rounds what it is
    // given. Comparing with the page's own number would make such a correction look like a change
    // by the user.
    m_shownRepeat = m_form->spinBox_repeat->value();
    m_shownRate = m_form->doubleSpinBox_rate->value();
}

// Compares the boxes with what showRepeatAndRate last saw in them, so a page value that the boxes
// cannot represent survives untouched. Call it with the page that was shown, before another one is
// shown.
void HumanoidActionTables::keepRepeatAndRate(ActionModel::ActionPage_t &p_page) const
{
    if (m_form->spinBox_repeat->value() != m_shownRepeat)
        p_page.repeatTimes = m_form->spinBox_repeat->value();
    // Rounding matters here: 1.15 * 100 comes out just below 115 in floating point, and cutting
    // off the fraction would store 114.
    if (!qFuzzyCompare(m_form->doubleSpinBox_rate->value(), m_shownRate))
        p_page.rate = qRound(m_form->doubleSpinBox_rate->value() * 100);
}

void HumanoidActionTables::removeStepRows()
{
    setStepCellHandling(false);
    m_form->tableWidget_action->setRowCount(0);
    setStepCellHandling(true);
}

// The row is checked against the model too, because table and model can differ in length while one
// of them is being updated. No current row also gives -1.
int HumanoidActionTables::currentPage() const
{
    const int row = m_form->tableWidget_page->currentRow();
    return row >= 0 && row < m_model->pages.size() ? row : -1;
}

int HumanoidActionTables::currentStep() const
{
    const int pageIndex = currentPage();
    const int row = m_form->tableWidget_action->currentRow();
    // The page is tested first, so the model is not indexed with -1.
    if (pageIndex < 0 || row < 0 || row >= m_model->pages[pageIndex]->steps.size())
        return -1;
    return row;
}

ActionModel::ActionPage_t *HumanoidActionTables::page(int p_page) const
{
    return p_page >= 0 && p_page < m_model->pages.size() ? m_model->pages[p_page] : nullptr;
}

// The pointer leads into the page's own steps container, so do not keep it while steps are added
// or removed.
ActionModel::ActionStep_t *HumanoidActionTables::step(int p_page, int p_step) const
{
    ActionModel::ActionPage_t *found = page(p_page);
    if (!found || p_step < 0 || p_step >= found->steps.size())
        return nullptr;
    return &found->steps[p_step];
}

// Returns the first entry with that number, or null. The pointer refers to the entry inside
// p_step, so writing through it changes the step.
ActionModel::Serve_t *HumanoidActionTables::serveById(ActionModel::ActionStep_t &p_step, int p_id)
{
    for (ActionModel::Serve_t &serve : p_step.serves) {
        if (serve.Id == p_id)
            return &serve;
    }
    return nullptr;
}

// When the row is already current nothing happens, which also keeps the column the user is in.
void HumanoidActionTables::selectPage(int p_page)
{
    if (m_form->tableWidget_page->currentRow() != p_page)
        m_form->tableWidget_page->setCurrentCell(p_page, 0);
}

void HumanoidActionTables::selectStep(int p_step)
{
    if (m_form->tableWidget_action->currentRow() != p_step)
        m_form->tableWidget_action->setCurrentCell(p_step, 0);
}

// The page goes first because the step table shows the steps of the current page; the step row is
// compared after that change has taken effect.
void HumanoidActionTables::setActionLocation(int p_page, int p_step)
{
    if (p_page != m_form->tableWidget_page->currentRow())
        m_form->tableWidget_page->setCurrentCell(p_page, 0);
    if (p_step != m_form->tableWidget_action->currentRow())
        m_form->tableWidget_action->setCurrentCell(p_step, 0);
    qDebug() << "setActionLocation" << p_page << p_step;
}
