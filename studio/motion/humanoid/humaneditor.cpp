#include "humaneditor.h"

#include "actiondocument.h"
#include "actionplayer.h"
#include "commonhelper.h"
#include "delegate.h"
#include "delegate1.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "humanservegroup.h"
#include "robotlink.h"
#include "scrollbarstyle.h"
#include "serveenablewidget.h"
#include "servegroupwidget.h"
#include "trtext.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QtDebug>

namespace {

QString uiText(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

QTableWidgetItem *centred(const QString &p_text)
{
    auto *item = new QTableWidgetItem(p_text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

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

HumanEditor::HumanEditor(QWidget *p_parent)
    : QWidget(p_parent), ui(new editActionWindow), m_toolBar(new editactionstoolbar),
      m_model(new actions::ActionModel(this)), m_document(new actions::ActionDocument(m_model, this))
{
    qRegisterMetaType<actions::ActionModel::ActionPage_t>("ActionPage_t");
    qRegisterMetaType<actions::ActionModel::ActionStep_t>("ActionStep_t");
    sendClock.start();
    m_replySink = std::make_shared<ReplySink>();
    m_replySink->target = this;

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_toolBar->setParent(this);
    m_toolBar->setFixedHeight(34);
    box->addWidget(m_toolBar);
    splitter = new QSplitter(this);
    splitter->setObjectName(QStringLiteral("editActionWindow_Splitter"));
    splitter->setStyleSheet(QStringLiteral("QSplitter#editActionWindow_Splitter{background-color:rgb(240, 240, 240);}"));
    box->addWidget(splitter);

    ui->setupUi(splitter);
    const QList<QWidget *> panels = splitter->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *panel : panels) {
        if (!qobject_cast<QSplitterHandle *>(panel))
            splitter->addWidget(panel);
    }
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    const bool humanoid20 = CommonHelper::instance()->controllerType() == 20;
    auto *third = new QWidget;
    auto *thirdBox = new QHBoxLayout(third);
    thirdBox->setContentsMargins(5, 5, 5, 5);
    if (humanoid20)
        m_serveGroup = new HumanServeGroup(third);
    else
        m_serveGroup = new ServeGroupWidget(third);
    thirdBox->addWidget(m_serveGroup);
    splitter->addWidget(third);
    if (humanoid20)
        ui->groupBox_3->hide();
    else
        ui->serveEnableWidget->hide();

    initTables();

    m_stepDelegate = new delegate(this);
    m_pageDelegate = new delegate1(this);
    ui->tableWidget_action->setItemDelegateForColumn(1, m_stepDelegate);
    ui->tableWidget_action->setItemDelegateForColumn(2, m_stepDelegate);
    ui->tableWidget_page->setItemDelegate(m_pageDelegate);

    player = new actions::ActionPlayer(this);
    connect(player, &actions::ActionPlayer::stoped, this, &HumanEditor::onPlayerStoped);
    connect(player, &actions::ActionPlayer::stepChanged, this, &HumanEditor::onPlayerStepChanged);

    resetState();
    m_serveGroup->setEnabled(false);
    ui->serveEnableWidget->setEnabled(false);
    connect(this, &HumanEditor::dataChanged, this, &HumanEditor::onDataChanged);
    connect(ui->solveFaultButton, &QPushButton::released, this, &HumanEditor::onSolveFaultButtonClicked);
    connect(ui->lrSwitchingButton, &QPushButton::released, this, &HumanEditor::onSwitchingButtonClicked);
    sendTimer = new QTimer(this);
    sendTimer->setSingleShot(true);
    connect(sendTimer, &QTimer::timeout, this, &HumanEditor::onTimeout);
    syncTimer = new QTimer(this);
    syncTimer->setInterval(500);
    connect(syncTimer, &QTimer::timeout, this, &HumanEditor::onSyncTimeout);
    initSensors();
}

void HumanEditor::initTables()
{
    for (QAbstractSpinBox *spin : std::initializer_list<QAbstractSpinBox *>{ui->spinBox_repeat, ui->doubleSpinBox_rate})
        spin->setStyleSheet(QLatin1String(kSpinStyle));
    ui->doubleSpinBox_rate->hide();
    ui->label_2->hide();

    QTableWidget *pages = ui->tableWidget_page;
    ui->groupBox->setTitle(uiText("k_action_pages"));
    ui->btn_add_page->setText(uiText("k_add_page"));
    ui->btn_del_page->setText(uiText("k_delete_page"));
    pages->setHorizontalHeaderLabels(
        {uiText("k_index"), uiText("k_name"), uiText("k_next_page"), uiText("k_exit_page")});
    const int pageWidths[] = {40, 116, 72, 72};
    for (int column = 0; column < 4; ++column)
        pages->setColumnWidth(column, pageWidths[column]);
    pages->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section{background-color:#cdcdcd;border:0px;height:24px;}"));
    pages->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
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
    steps->setHorizontalHeaderLabels({uiText("k_steps"), uiText("k_exec_duration"), uiText("k_wait_duration")});
    for (int column = 0; column < 3; ++column)
        steps->setColumnWidth(column, 88);
    steps->horizontalHeader()->setStyleSheet(QStringLiteral(
        "QHeaderView::section{height:24px;color:white;border:0px;}"
        "QHeaderView::section:first{background-color:#808080;}"
        "QHeaderView::section:middle{background-color:#00afcc;}"
        "QHeaderView::section:last{background-color:#fd7541;}"));
    steps->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    steps->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    steps->verticalHeader()->hide();
    steps->setSelectionMode(QAbstractItemView::SingleSelection);
    steps->setSelectionBehavior(QAbstractItemView::SelectRows);
    steps->setStyleSheet(QStringLiteral(
        "QTableWidget{border:1px solid;}QTableWidget::item:selected{background-color:#0098b3;color:white;}"
        "QTableWidget::item:selected:!active{background-color:#0098b3;color:white;}"));
    pages->installEventFilter(this);
    steps->installEventFilter(this);
    connectSignals();
}

void HumanEditor::connectSignals()
{
    connect(ui->tableWidget_page, &QTableWidget::currentCellChanged, this, &HumanEditor::OnPageWidgetSelChged);
    connect(ui->tableWidget_action, &QTableWidget::currentCellChanged, this, &HumanEditor::OnActionWidgetSelChged);
    setPageCellHandling(true);
    setStepCellHandling(true);
    connect(ui->btn_add_page, &QPushButton::clicked, this, &HumanEditor::OnAddPage);
    connect(ui->btn_del_page, &QPushButton::clicked, this, &HumanEditor::OnDelPage);
    connect(ui->btn_add, &QPushButton::clicked, this, &HumanEditor::OnAddAction);
    connect(ui->btn_del, &QPushButton::clicked, this, &HumanEditor::OnRemoveAction);
    connect(ui->btn_up, &QPushButton::clicked, this, &HumanEditor::OnUpAction);
    connect(ui->btn_down, &QPushButton::clicked, this, &HumanEditor::OnbtndownAction);
    connect(ui->spinBox_repeat, QOverload<int>::of(&QSpinBox::valueChanged), this, &HumanEditor::OnSpinRepeatChanged);
    connect(ui->doubleSpinBox_rate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &HumanEditor::OnSpinRateChanged);

    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    connect(m_serveGroup, &ServeGroupBase::motorEnableChange, this, &HumanEditor::onMotorEnableChange);
    connect(m_serveGroup, &ServeGroupBase::enableTorque, this, &HumanEditor::OnCheckBoxtorque);
    connect(m_serveGroup, &ServeGroupBase::disableTorque, this, &HumanEditor::OnCheckBoxUntorque);
    connect(m_serveGroup, &ServeGroupBase::undo, &m_undoStack, &QUndoStack::undo);
    connect(m_serveGroup, &ServeGroupBase::redo, &m_undoStack, &QUndoStack::redo);
    connect(ui->serveEnableWidget, &ServeEnableWidget::motorEnableChange, this, &HumanEditor::onMotorEnableChange);

    connect(m_toolBar, &editactionstoolbar::undoSignal, &m_undoStack, &QUndoStack::undo);
    connect(m_toolBar, &editactionstoolbar::redoSignal, &m_undoStack, &QUndoStack::redo);
    connect(m_toolBar, &editactionstoolbar::newFileSignal, this, &HumanEditor::fileNew);
    connect(m_toolBar, &editactionstoolbar::openFileSignal, this, &HumanEditor::fileOpen);
    connect(m_toolBar, &editactionstoolbar::saveSignal, this, &HumanEditor::fileSave);
    connect(m_toolBar, &editactionstoolbar::runOnlineSignal, this, &HumanEditor::OnRunOnlineSignal);
    connect(m_toolBar, &editactionstoolbar::toFlowSignal, this, &HumanEditor::OnToFlowSignal);
    connect(m_toolBar, &editactionstoolbar::downloadSignal, this, &HumanEditor::OndownloadSignal);
    connect(m_toolBar, &editactionstoolbar::connectSignal, this, &HumanEditor::OnconnectSignal);
    connect(m_toolBar, &editactionstoolbar::disconnectSignal, this, &HumanEditor::OndisconnectSignal);
    connect(m_toolBar, &editactionstoolbar::getmotorSignal, this, &HumanEditor::OngetmotorSignal);
    connect(m_toolBar, &editactionstoolbar::setmotorsSignal, this, &HumanEditor::OnsetmotorsSignal);
    m_toolBar->undoButton()->setEnabled(m_undoStack.canUndo());
    m_toolBar->redoButton()->setEnabled(m_undoStack.canRedo());
}

HumanEditor::~HumanEditor()
{
    {
        QMutexLocker locker(&m_replySink->lock);
        m_replySink->target = nullptr;
    }
    qDeleteAll(m_liveCommands);
    delete ui;
}

actions::ActionModel::ActionPage_t HumanEditor::defaultPage()
{
    return actions::ActionModel::ActionPage_t();
}

actions::ActionModel::ActionStep_t HumanEditor::defaultStep()
{
    actions::ActionModel::ActionStep_t step;
    humanoid::fillDefaultServes(step);
    return step;
}

void HumanEditor::setPageCellHandling(bool p_on)
{
    if (p_on)
        connect(ui->tableWidget_page, &QTableWidget::cellChanged, this, &HumanEditor::OnPageItemDataChged,
                Qt::UniqueConnection);
    else
        disconnect(ui->tableWidget_page, &QTableWidget::cellChanged, this, &HumanEditor::OnPageItemDataChged);
}

void HumanEditor::setStepCellHandling(bool p_on)
{
    if (p_on)
        connect(ui->tableWidget_action, &QTableWidget::cellChanged, this, &HumanEditor::OnActionItemDataChged,
                Qt::UniqueConnection);
    else
        disconnect(ui->tableWidget_action, &QTableWidget::cellChanged, this, &HumanEditor::OnActionItemDataChged);
}

void HumanEditor::modelChanged()
{
    m_modified = true;
    m_document->markEdited();
    emit dataChanged();
}

void HumanEditor::resetState()
{
    m_model->clear();
    m_undoStack.clear();
    m_model->pages.append(new actions::ActionModel::ActionPage_t(defaultPage()));
    setPageCellHandling(false);
    setStepCellHandling(false);
    ui->tableWidget_action->setRowCount(0);
    ui->tableWidget_page->setRowCount(0);
    setStepCellHandling(true);
    m_serveGroup->reset();
    ui->serveEnableWidget->clearAll();
    addPageRow(0);
    setPageCellHandling(true);
    ui->tableWidget_page->setCurrentCell(0, 1);
}

void HumanEditor::clear()
{
    resetState();
    // What is shown now is what a save writes, also after a refused document.
    m_document->markEdited();
    m_modified = false;
    m_errorString.clear();
}

bool HumanEditor::load(const QByteArray &p_bytes)
{
    clear();
    if (!m_document->load(p_bytes)) {
        // The page table keeps its one default row, and the model a page behind it so
        // that the user can go on editing; the refused bytes stay until then.
        m_errorString = m_document->errorString();
        m_model->pages.append(new actions::ActionModel::ActionPage_t(defaultPage()));
        QMessageBox::warning(this, tr("错误"), m_errorString);
        return false;
    }
    setPageCellHandling(false);
    setStepCellHandling(false);
    ui->tableWidget_action->setRowCount(0);
    ui->tableWidget_page->setRowCount(0);
    setStepCellHandling(true);
    for (int i = 0; i < m_model->pages.size(); ++i) {
        actions::ActionModel::ActionPage_t *page = m_model->pages[i];
        if (!page->steps.isEmpty())
            page->valuesRead = 1;
        addPageRow(i);
        writePageRow(i, *page);
    }
    setPageCellHandling(true);
    const int rows = ui->tableWidget_page->rowCount();
    if (rows > 0)
        ui->tableWidget_page->setCurrentCell(rows - 1, 1);
    m_modified = false;
    return true;
}

void HumanEditor::save(QByteArray &p_bytes)
{
    p_bytes = m_document->bytes();
    m_undoStack.clear();
    m_modified = false;
    emit dataChanged();
}

void HumanEditor::addPageRow(int p_row)
{
    QTableWidget *table = ui->tableWidget_page;
    table->insertRow(p_row);
    auto *index = centred(QStringLiteral("%1").arg(p_row + 1));
    index->setFlags(Qt::ItemIsEnabled);
    index->setBackground(QColor(205, 205, 205));
    table->setItem(p_row, 0, index);
    table->setItem(p_row, 1, centred(QString()));
    table->setItem(p_row, 2, centred(QStringLiteral("0")));
    table->setItem(p_row, 3, centred(QStringLiteral("0")));
}

void HumanEditor::writePageRow(int p_row, const actions::ActionModel::ActionPage_t &p_page)
{
    QTableWidget *table = ui->tableWidget_page;
    const QString texts[] = {p_page.name, QStringLiteral("%1").arg(p_page.nextPage),
                             QStringLiteral("%1").arg(p_page.exitPage)};
    for (int column = 1; column <= 3; ++column) {
        if (table->item(p_row, column)->text() != texts[column - 1])
            table->item(p_row, column)->setText(texts[column - 1]);
    }
}

void HumanEditor::fillStepRow(int p_row, const actions::ActionModel::ActionStep_t &p_step, bool p_twoDecimals)
{
    QTableWidget *table = ui->tableWidget_action;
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

void HumanEditor::renumberPages()
{
    for (int row = 0; row < ui->tableWidget_page->rowCount(); ++row) {
        if (QTableWidgetItem *item = ui->tableWidget_page->item(row, 0))
            item->setText(QStringLiteral("%1").arg(row + 1));
    }
}

void HumanEditor::renumberSteps()
{
    for (int row = 0; row < ui->tableWidget_action->rowCount(); ++row) {
        if (QTableWidgetItem *item = ui->tableWidget_action->item(row, 0))
            item->setText(QStringLiteral("%1%2").arg(uiText("k_steps")).arg(row + 1));
    }
}

int HumanEditor::currentPage() const
{
    const int row = ui->tableWidget_page->currentRow();
    return row >= 0 && row < m_model->pages.size() ? row : -1;
}

int HumanEditor::currentStep() const
{
    const int pageIndex = currentPage();
    const int row = ui->tableWidget_action->currentRow();
    if (pageIndex < 0 || row < 0 || row >= m_model->pages[pageIndex]->steps.size())
        return -1;
    return row;
}

actions::ActionModel::ActionPage_t *HumanEditor::page(int p_page) const
{
    return p_page >= 0 && p_page < m_model->pages.size() ? m_model->pages[p_page] : nullptr;
}

actions::ActionModel::ActionStep_t *HumanEditor::step(int p_page, int p_step) const
{
    actions::ActionModel::ActionPage_t *found = page(p_page);
    if (!found || p_step < 0 || p_step >= found->steps.size())
        return nullptr;
    return &found->steps[p_step];
}

actions::ActionModel::Serve_t *HumanEditor::serveById(actions::ActionModel::ActionStep_t &p_step, int p_id)
{
    for (actions::ActionModel::Serve_t &serve : p_step.serves) {
        if (serve.Id == p_id)
            return &serve;
    }
    return nullptr;
}

void HumanEditor::selectPage(int p_page)
{
    if (ui->tableWidget_page->currentRow() != p_page)
        ui->tableWidget_page->setCurrentCell(p_page, 0);
}

void HumanEditor::selectStep(int p_step)
{
    if (ui->tableWidget_action->currentRow() != p_step)
        ui->tableWidget_action->setCurrentCell(p_step, 0);
}

void HumanEditor::showRepeatAndRate(const actions::ActionModel::ActionPage_t &p_page)
{
    // Showing a page is not an edit: the spin boxes must not write back.
    const QSignalBlocker repeatBlocker(ui->spinBox_repeat);
    const QSignalBlocker rateBlocker(ui->doubleSpinBox_rate);
    ui->spinBox_repeat->setValue(p_page.repeatTimes);
    ui->doubleSpinBox_rate->setValue(p_page.rate / 100.0);
    m_shownRepeat = ui->spinBox_repeat->value();
    m_shownRate = ui->doubleSpinBox_rate->value();
}

void HumanEditor::showPage(const actions::ActionModel::ActionPage_t &p_page)
{
    setStepCellHandling(false);
    ui->tableWidget_action->setRowCount(0);
    for (int row = 0; row < p_page.steps.size(); ++row) {
        ui->tableWidget_action->insertRow(row);
        fillStepRow(row, p_page.steps[row], false);
    }
    setStepCellHandling(true);
    showRepeatAndRate(p_page);
    if (ui->tableWidget_action->rowCount() > 0)
        ui->tableWidget_action->setCurrentCell(0, 1);
}

void HumanEditor::OnPageWidgetSelChged(int p_row, int, int p_prevRow, int)
{
    if (p_row == p_prevRow)
        return;
    // The spin boxes go back into the page they showed only when the user changed them.
    if (actions::ActionModel::ActionPage_t *previous = page(p_prevRow)) {
        if (ui->spinBox_repeat->value() != m_shownRepeat)
            previous->repeatTimes = ui->spinBox_repeat->value();
        if (!qFuzzyCompare(ui->doubleSpinBox_rate->value(), m_shownRate))
            previous->rate = qRound(ui->doubleSpinBox_rate->value() * 100);
    }
    setStepCellHandling(false);
    ui->tableWidget_action->setRowCount(0);
    setStepCellHandling(true);
    if (actions::ActionModel::ActionPage_t *shown = page(p_row))
        showPage(*shown);
}

void HumanEditor::OnActionWidgetSelChged(int p_row, int, int p_prevRow, int)
{
    if (p_row == p_prevRow)
        return;
    const int pageIndex = currentPage();
    if (pageIndex < 0)
        return;
    actions::ActionModel::ActionStep_t *shown = step(pageIndex, p_row);
    if (!shown) {
        m_serveGroup->reset();
        m_serveGroup->setEnabled(false);
        ui->serveEnableWidget->clearAll();
        ui->serveEnableWidget->setEnabled(false);
        return;
    }
    m_serveGroup->setEnabled(true);
    ui->serveEnableWidget->setEnabled(true);
    if (shown->serves.isEmpty())
        humanoid::fillDefaultServes(*shown);
    m_serveGroup->setData(*shown);
    if (isPlaying)
        return;
    stepSelectedOnRobot();
}

void HumanEditor::OnRunOnlineSignal(bool p_playing)
{
    isPlaying = p_playing;
    if (p_playing) {
        syncTimer->stop();
        player->play(m_model, ui->tableWidget_page->currentRow());
    } else {
        player->stop();
        qDebug() << "启动 sync serve";
        syncTimer->start();
    }
    splitter->setEnabled(!isPlaying);
}

void HumanEditor::onPlayerStoped()
{
    isPlaying = false;
    m_toolBar->OnPlayEndSignal();
    splitter->setEnabled(true);
}

void HumanEditor::onPlayerStepChanged(int p_page, int p_step)
{
    setActionLocation(p_page, p_step);
}

void HumanEditor::onDataChanged()
{
    QTimer::singleShot(0, this, [this] {
        m_toolBar->undoButton()->setEnabled(m_undoStack.canUndo());
        m_toolBar->redoButton()->setEnabled(m_undoStack.canRedo());
    });
}

void HumanEditor::OnToFlowSignal()
{
    if (player->isPlaying())
        player->stop();
    m_toolBar->OnDisConnect();
    hide();
    CommonHelper::switchMainPage(1);
}

void HumanEditor::closeEvent(QCloseEvent *p_event)
{
    OnToFlowSignal();
    p_event->accept();
}

void HumanEditor::setActionLocation(int p_page, int p_step)
{
    if (p_page != ui->tableWidget_page->currentRow())
        ui->tableWidget_page->setCurrentCell(p_page, 0);
    if (p_step != ui->tableWidget_action->currentRow())
        ui->tableWidget_action->setCurrentCell(p_step, 0);
    qDebug() << "setActionLocation" << p_page << p_step;
}
