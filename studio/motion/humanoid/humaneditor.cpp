/*
 * Runs the humanoid action editor: it owns the model, document and undo stack, and joins the form,
 * tables, edit commands, robot link and player. The model exists from construction, while the
 * widgets and their helpers are made by build() on the first show or load. Edits reported by the
 * edit and link objects mark the document as changed and come out as dataChanged, which also
 * refreshes the undo and redo buttons. Choosing a page fills the step table, and choosing a step
 * fills the servo panel and informs the link. During playback the player moves that selection
 * instead, and the splitter is disabled.
 */
#include "humaneditor.h"

#include "actiondocument.h"
#include "actionplayer.h"
#include "commonhelper.h"
#include "delegate.h"
#include "delegate1.h"
#include "editactionstoolbar.h"
#include "editactionwindow.h"
#include "humanoidactionedits.h"
#include "humanoidactiontables.h"
#include "humanoidrobotlink.h"
#include "humanservegroup.h"
#include "robotlink.h"
#include "serveenablewidget.h"
#include "servegroupwidget.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QtDebug>

// The controller type is read once here and later decides which servo widgets build() shows. The
// document works on the model, so m_model has to be initialised before it.
HumanEditor::HumanEditor(QWidget *p_parent)
    : QWidget(p_parent), m_model(new actions::ActionModel(this)),
      m_humanoid20(CommonHelper::instance()->controllerType() == 20),
      m_document(new actions::ActionDocument(m_model, this))
{
    // Registered by name so that signals carrying these types can also be queued.
    qRegisterMetaType<actions::ActionModel::ActionPage_t>("ActionPage_t");
    qRegisterMetaType<actions::ActionModel::ActionStep_t>("ActionStep_t");
    // What a reset leaves in the model. The widgets, whose pictures took a third of a
    // humanoid controller's start-up, wait until the page is first shown.
    m_model->pages.append(new actions::ActionModel::ActionPage_t(HumanoidActionEdits::defaultPage()));
}

// Building before the base class shows the widget lets the new children appear together with it.
void HumanEditor::setVisible(bool p_visible)
{
    if (p_visible)
        build();
    QWidget::setVisible(p_visible);
}

void HumanEditor::showEvent(QShowEvent *p_event)
{
    // Shown along with a parent, which does not go through setVisible: built now, its
    // widgets are shown by hand, as widgets added to a visible one must be.
    if (!ui) {
        build();
        m_toolBar->show();
        splitter->show();
    }
    QWidget::showEvent(p_event);
}

// Called from setVisible, showEvent and load, whichever comes first; ui doubles as the mark that
// the work is done. The order matters: the form comes first, then the helpers that take it, then
// the connections, and the reset that fills the tables comes after them.
void HumanEditor::build()
{
    if (ui)
        return;
    ui = new editActionWindow(this);
    m_toolBar = new editactionstoolbar;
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
    // setupUi leaves the panels as plain children. Adding them in the order of their creation
    // makes the page panel index 0 and the step panel index 1; the splitter's own handles are
    // children too and are passed over.
    for (QWidget *panel : panels) {
        if (!qobject_cast<QSplitterHandle *>(panel))
            splitter->addWidget(panel);
    }
    // Set once both panels are in place, since the calls refer to them by index. The servo panel
    // added below keeps the default and can be collapsed.
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);
    const bool humanoid20 = m_humanoid20;
    auto *third = new QWidget;
    auto *thirdBox = new QHBoxLayout(third);
    thirdBox->setContentsMargins(5, 5, 5, 5);
    // Both widgets are used through ServeGroupBase from here on, so the rest of the editor need
    // not tell them apart.
    if (humanoid20)
        m_serveGroup = new HumanServeGroup(third);
    else
        m_serveGroup = new ServeGroupWidget(third);
    thirdBox->addWidget(m_serveGroup);
    splitter->addWidget(third);
    // Type 20 shows the servo enable panel, other types the page parameters. The hidden group
    // still exists, so code that reads its widgets works for both.
    if (humanoid20)
        ui->groupBox_3->hide();
    else
        ui->serveEnableWidget->hide();

    // Made before the edits and the link, which both take a reference to the tables.
    m_tables = std::make_unique<HumanoidActionTables>(ui, m_model, this);
    m_edits = new HumanoidActionEdits(this, ui, *m_tables, m_model, m_undoStack, m_serveGroup);
    m_link = new HumanoidRobotLink(this, ui, *m_tables, m_model, m_undoStack, m_serveGroup);
    // The flags are set before the signal goes out, so a receiver that asks finds the changed
    // state. The shown signals skip this and emit dataChanged alone, as a change of view is not an
    // edit.
    const auto modelChanged = [this] {
        m_modified = true;
        m_document->markEdited();
        emit dataChanged();
    };
    connect(m_edits, &HumanoidActionEdits::edited, this, modelChanged);
    connect(m_edits, &HumanoidActionEdits::shown, this, &HumanEditor::dataChanged);
    connect(m_link, &HumanoidRobotLink::edited, this, modelChanged);
    connect(m_link, &HumanoidRobotLink::shown, this, &HumanEditor::dataChanged);

    m_tables->setUp(m_edits);
    connectSignals();

    // Columns 1 and 2 hold the execution and waiting times; column 0, the step number, keeps the
    // table's own delegate. A view does not own its delegates, so the editor is their parent.
    m_stepDelegate = new delegate(this);
    m_pageDelegate = new delegate1(this);
    ui->tableWidget_action->setItemDelegateForColumn(1, m_stepDelegate);
    ui->tableWidget_action->setItemDelegateForColumn(2, m_stepDelegate);
    ui->tableWidget_page->setItemDelegate(m_pageDelegate);

    player = new actions::ActionPlayer(this);
    connect(player, &actions::ActionPlayer::stoped, this, &HumanEditor::onPlayerStoped);
    connect(player, &actions::ActionPlayer::stepChanged, this, &HumanEditor::onPlayerStepChanged);

    m_edits->reset();
    // Both servo panels stay disabled until OnActionWidgetSelChged finds a step to show in them.
    m_serveGroup->setEnabled(false);
    ui->serveEnableWidget->setEnabled(false);
    connect(this, &HumanEditor::dataChanged, this, &HumanEditor::onDataChanged);
    connect(ui->solveFaultButton, &QPushButton::released, this, &HumanEditor::onSolveFaultButtonClicked);
    connect(ui->lrSwitchingButton, &QPushButton::released, this, &HumanEditor::onSwitchingButtonClicked);
}

// Needs the form, tool bar, tables and servo group, so build() calls it after creating them.
void HumanEditor::connectSignals()
{
    connect(ui->tableWidget_page, &QTableWidget::currentCellChanged, this, &HumanEditor::OnPageWidgetSelChged);
    connect(ui->tableWidget_action, &QTableWidget::currentCellChanged, this, &HumanEditor::OnActionWidgetSelChged);
    m_tables->setPageCellHandling(true);
    m_tables->setStepCellHandling(true);
    connect(ui->btn_add_page, &QPushButton::clicked, this, &HumanEditor::OnAddPage);
    connect(ui->btn_del_page, &QPushButton::clicked, this, &HumanEditor::OnDelPage);
    connect(ui->btn_add, &QPushButton::clicked, this, &HumanEditor::OnAddAction);
    connect(ui->btn_del, &QPushButton::clicked, this, &HumanEditor::OnRemoveAction);
    connect(ui->btn_up, &QPushButton::clicked, this, &HumanEditor::OnUpAction);
    connect(ui->btn_down, &QPushButton::clicked, this, &HumanEditor::OnbtndownAction);
    // valueChanged is overloaded in Qt 5, so the wanted argument type has to be named.
    connect(ui->spinBox_repeat, QOverload<int>::of(&QSpinBox::valueChanged), this, &HumanEditor::OnSpinRepeatChanged);
    connect(ui->doubleSpinBox_rate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &HumanEditor::OnSpinRateChanged);

    connect(m_serveGroup, &ServeGroupBase::motorValueChange, this, &HumanEditor::onMotorValueChange);
    connect(m_serveGroup, &ServeGroupBase::motorEnableChange, this, &HumanEditor::onMotorEnableChange);
    connect(m_serveGroup, &ServeGroupBase::enableTorque, this, &HumanEditor::OnCheckBoxtorque);
    connect(m_serveGroup, &ServeGroupBase::disableTorque, this, &HumanEditor::OnCheckBoxUntorque);
    // Undo and redo go straight to the stack, from here as well as from the tool bar.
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
    // Sets the starting state; later changes come through onDataChanged.
    m_toolBar->undoButton()->setEnabled(m_undoStack.canUndo());
    m_toolBar->redoButton()->setEnabled(m_undoStack.canRedo());
}

HumanEditor::~HumanEditor()
{
    // The link goes first: no HID reply may reach the editor from here on. The edits
    // watch the tables' keys and go before the tables they work on.
    delete m_link;
    m_link = nullptr;
    delete m_edits;
    m_edits = nullptr;
    // Frees the form object alone; its widgets are children of the splitter and go with it.
    delete ui;
}

// Leaves one default page in either case. Once built, the edits reset the tables along with the
// model; before that there are no tables, so the model and the undo stack are reset directly.
void HumanEditor::clear()
{
    if (m_edits) {
        m_edits->reset();
    } else {
        m_model->clear();
        m_undoStack.clear();
        m_model->pages.append(new actions::ActionModel::ActionPage_t(HumanoidActionEdits::defaultPage()));
    }
    // What is shown now is what a save writes, also after a refused document.
    m_document->markEdited();
    // Cleared last, because an edited signal raised during the reset would set it again.
    m_modified = false;
}

// Builds the widgets if need be, resets to one default page and then replaces that with the
// document. On refused bytes it shows a modal warning and returns false.
bool HumanEditor::load(const QByteArray &p_bytes)
{
    build();
    clear();
    if (!m_document->load(p_bytes)) {
        // The page table keeps its one default row, and the model a page behind it so
        // that the user can go on editing; the refused bytes stay until then.
        m_model->pages.append(new actions::ActionModel::ActionPage_t(HumanoidActionEdits::defaultPage()));
        QMessageBox::warning(this, tr("错误"), m_document->errorString());
        return false;
    }
    // Drops the default page's row left by clear(), so that row numbers match page indexes again.
    m_tables->removeAllRows();
    for (int i = 0; i < m_model->pages.size(); ++i) {
        actions::ActionModel::ActionPage_t *page = m_model->pages[i];
        if (!page->steps.isEmpty())
            page->valuesRead = 1;
        m_tables->addPageRow(i);
        m_tables->writePageRow(i, *page);
    }
    m_tables->setPageCellHandling(true);
    // Selects the last page: three pages give rows 0 to 2 and the current cell (2, 1). This
    // triggers OnPageWidgetSelChged, which fills the step table, so it waits until the rows are
    // complete. A document without pages selects nothing.
    const int rows = ui->tableWidget_page->rowCount();
    if (rows > 0)
        ui->tableWidget_page->setCurrentCell(rows - 1, 1);
    m_modified = false;
    return true;
}

// Hands the bytes to the caller and writes no file. Clearing the undo stack means that edits made
// before a save cannot be undone after it; dataChanged then lets the buttons show that.
void HumanEditor::save(QByteArray &p_bytes)
{
    p_bytes = m_document->bytes();
    m_undoStack.clear();
    m_modified = false;
    emit dataChanged();
}

void HumanEditor::showPage(const actions::ActionModel::ActionPage_t &p_page)
{
    m_tables->showPage(p_page);
}

// The signal also comes when just the column changes, hence the first test. Going from row 0 to
// row 2 stores the repeat count and rate in page 0 before page 2 overwrites those fields.
void HumanEditor::OnPageWidgetSelChged(int p_row, int, int p_prevRow, int)
{
    if (p_row == p_prevRow)
        return;
    if (actions::ActionModel::ActionPage_t *previous = m_tables->page(p_prevRow))
        m_tables->keepRepeatAndRate(*previous);
    // Done even if the new row has no page, so the step table then stays empty.
    m_tables->removeStepRows();
    if (actions::ActionModel::ActionPage_t *shown = m_tables->page(p_row))
        showPage(*shown);
}

void HumanEditor::OnActionWidgetSelChged(int p_row, int, int p_prevRow, int)
{
    if (p_row == p_prevRow)
        return;
    const int pageIndex = m_tables->currentPage();
    if (pageIndex < 0)
        return;
    actions::ActionModel::ActionStep_t *shown = m_tables->step(pageIndex, p_row);
    // No step is selected, for instance after the step rows were removed, so the servo panels are
    // emptied and locked to keep stale values from being edited.
    if (!shown) {
        m_serveGroup->reset();
        m_serveGroup->setEnabled(false);
        ui->serveEnableWidget->clearAll();
        ui->serveEnableWidget->setEnabled(false);
        return;
    }
    m_serveGroup->setEnabled(true);
    ui->serveEnableWidget->setEnabled(true);
    // Fills the model's own step, not a copy, so that the servo panel has values to show.
    if (shown->serves.isEmpty())
        humanoid::fillDefaultServes(*shown);
    m_serveGroup->setData(*shown);
    // While playing, the player drives the robot and the selection merely follows it, so the link
    // is not told of a newly chosen step.
    if (m_link->playing())
        return;
    m_link->stepSelected();
}

// On start, the playing flag is set and the sync stopped before the player runs, so that a step
// change arriving from play() already finds both. On stop, the sync resumes after the player has
// ended.
void HumanEditor::OnRunOnlineSignal(bool p_playing)
{
    m_link->setPlaying(p_playing);
    if (p_playing) {
        m_link->stopSync();
        player->play(m_model, ui->tableWidget_page->currentRow());
    } else {
        player->stop();
        qDebug() << "启动 sync serve";
        m_link->startSync();
    }
    // Asks the link rather than p_playing: if the player stops during play(), onPlayerStoped has
    // already cleared the flag, and the splitter must not be locked again.
    splitter->setEnabled(!m_link->playing());
}

// Brings the link, the tool bar and the splitter back to the idle state when the player reports
// its end.
void HumanEditor::onPlayerStoped()
{
    m_link->setPlaying(false);
    m_toolBar->OnPlayEndSignal();
    splitter->setEnabled(true);
}

void HumanEditor::onPlayerStepChanged(int p_page, int p_step)
{
    setActionLocation(p_page, p_step);
}

// Waits for the event loop because the stack moves its index after a command has run. On the first
// push, canUndo() would still be false while the command's redo() is reporting its change. With
// the editor as context, the call is dropped if the editor is destroyed first.
void HumanEditor::onDataChanged()
{
    if (!m_toolBar)
        return;
    QTimer::singleShot(0, this, [this] {
        m_toolBar->undoButton()->setEnabled(m_undoStack.canUndo());
        m_toolBar->redoButton()->setEnabled(m_undoStack.canRedo());
    });
}

// Playback ends before the connection is closed, and both before the editor gives way to the other
// main page. The tests cover an editor that was never built and has no player or tool bar.
void HumanEditor::OnToFlowSignal()
{
    if (player && player->isPlaying())
        player->stop();
    if (m_toolBar)
        m_toolBar->OnDisConnect();
    hide();
    CommonHelper::switchMainPage(1);
}

// Closing takes the same way out as the tool bar's flow button, so neither playback nor the
// connection outlives the window.
void HumanEditor::closeEvent(QCloseEvent *p_event)
{
    OnToFlowSignal();
    p_event->accept();
}

// Needs build() to have run, as the tables do not exist before it. The player's step changes
// arrive here.
void HumanEditor::setActionLocation(int p_page, int p_step)
{
    m_tables->setActionLocation(p_page, p_step);
}
