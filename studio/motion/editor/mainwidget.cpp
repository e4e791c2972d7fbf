/*
 * Joins the page list, the step editor, the player and the robot channel under one tool bar. The
 * list's currentChanged selects the page the step editor shows; edits there set m_modified and are
 * announced by dataChanged. Since the step editor holds its edits until commit, save and onPlay
 * call that first. The link state gates play, record and the sending of angles. Turned angles
 * collect in m_pendingAngles and leave in batches, timed by m_delayTimer and m_sendClock. File
 * commands are only passed on as signals.
 */
#include "mainwidget.h"

#include "actionchannel.h"
#include "actioneditor.h"
#include "actionlist.h"
#include "actionplayer.h"
#include "commonhelper.h"
#include "trtext.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace actions {

namespace {

constexpr int kSendDelayMs = 200;
constexpr int kRecordedServes = 16;

// Shared by every MainWidget. While it is empty the about entry does nothing; it is looked up on
// each click, so it may be set after the window is built.
std::function<void(QWidget *)> s_openAbout;

QString tr_(const char *p_key)
{
    return TRText::instance()->text(QLatin1String(p_key));
}

}  // namespace

void MainWidget::setAboutDialog(std::function<void(QWidget *)> p_open)
{
    s_openAbout = std::move(p_open);
}

MainWidget::MainWidget(QWidget *p_parent) : EditorBase(p_parent), m_player(new ActionPlayer(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createToolBar());
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_pageList = new ActionList(this);
    m_pageList->setMaximumWidth(240);
    m_stepEditor = new ActionEditor(this);
    row->addWidget(m_pageList, 3);
    row->addWidget(m_stepEditor, 7);
    layout->addLayout(row);

    m_delayTimer.setSingleShot(true);
    m_delayTimer.setInterval(kSendDelayMs);
    connect(&m_delayTimer, &QTimer::timeout, this, &MainWidget::onDelaySetServeValue);

    connect(m_player, &ActionPlayer::started, this, &MainWidget::onPlayerStarted);
    connect(m_player, &ActionPlayer::stoped, this, &MainWidget::onPlayerStoped);
    connect(m_player, &ActionPlayer::stepChanged, this, &MainWidget::onPlayerStepChanged);
    connect(m_pageList, &ActionList::currentChanged, this, &MainWidget::currentPageChanged);
    connect(m_stepEditor, &ActionEditor::addPage, this, &MainWidget::onAddPage);
    connect(m_stepEditor, &ActionEditor::dataChanged, this, &MainWidget::onEditorDataChanged);
    connect(m_stepEditor, &ActionEditor::serveRotateChanged, this, &MainWidget::onServeRotateChanged);
    connect(model, &QAbstractItemModel::dataChanged, this, &MainWidget::onDataChanged);
    // A deleted page is a change to save as well.
    connect(model, &QAbstractItemModel::rowsRemoved, this, &MainWidget::onEditorDataChanged);

    // The step editor gets the model before the list does, and both come after the connections, so
    // that the editor is ready when appendPage makes the first row current.
    m_stepEditor->setModel(model);
    m_pageList->setModel(model);
    m_pageList->appendPage();
    // A new editor starts unchanged; its first page is no edit of the user's.
    m_modified = false;
}

QWidget *MainWidget::createToolBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("actionEditor_toolbar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(40);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto addButton = [bar, layout](const char *p_name, const QString &p_text) {
        auto *button = new QPushButton(bar);
        button->setObjectName(QLatin1String(p_name));
        // The studio's tool-bar buttons (ZWToolBar_*) show the style sheet's pictures and say
        // what they do in their tool tip; the others are words.
        button->setToolTip(p_text);
        button->setFixedWidth(68);
        if (!QLatin1String(p_name).startsWith(QLatin1String("ZWToolBar_"))) {
            button->setText(p_text);
            // Text 80 pixels wide gives a button of 92; text 40 wide would give 52, so the button
            // stays at 68.
            button->setFixedWidth(qMax(68, button->fontMetrics().horizontalAdvance(p_text) + 12));
        }
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        return button;
    };

    QPushButton *file = addButton("ZWToolBar_File", tr_("k_file"));
    auto *fileMenu = new QMenu(file);
    QAction *newAction = fileMenu->addAction(tr_("k_new_file"), this, &MainWidget::onFileNew);
    newAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    QAction *openAction = fileMenu->addAction(tr_("k_open"), this, &MainWidget::onFileOpen);
    openAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    QAction *saveAction = fileMenu->addAction(tr_("k_save"), this, &MainWidget::onFileSave);
    saveAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    QAction *saveAsAction = fileMenu->addAction(tr_("k_save_as_file"), this, &MainWidget::onFileSaveAs);
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    file->setMenu(fileMenu);

    connect(addButton("ZWToolBar_Save", tr_("k_save")), &QPushButton::clicked, this, &MainWidget::fileSave);
    connect(addButton("ZWToolBar_Download", tr_("k_download")), &QPushButton::clicked, this,
            &MainWidget::onDownload);
    m_linkButton = addButton("actionToolBar_link", QCoreApplication::translate("MotionToolBar", "连接"));
    m_unlinkButton = addButton("actionToolBar_unlink", QCoreApplication::translate("MotionToolBar", "断开"));
    m_recordButton = addButton("actionToolBar_record", QCoreApplication::translate("MotionToolBar", "录制"));
    m_recordButton->setCheckable(true);
    m_playButton = addButton("actionToolBar_play", QCoreApplication::translate("MotionToolBar", "播放"));
    m_playButton->setCheckable(true);
    QPushButton *blocks = addButton("actionToolBar_tessera", QCoreApplication::translate("MotionToolBar", "积木"));
    connect(m_linkButton, &QPushButton::clicked, this, &MainWidget::onLink);
    connect(m_unlinkButton, &QPushButton::clicked, this, &MainWidget::onUnlink);
    connect(m_recordButton, &QPushButton::clicked, this, &MainWidget::onRecord);
    connect(m_playButton, &QPushButton::clicked, this, &MainWidget::onPlay);
    connect(blocks, &QPushButton::clicked, this, [] { CommonHelper::switchMainPage(1); });
    layout->addStretch(100);

    QPushButton *more = addButton("ZWToolBar_More", QStringLiteral("..."));
    auto *moreMenu = new QMenu(more);
    moreMenu->addAction(tr_("k_about"), this, [this] {
        if (s_openAbout)
            s_openAbout(this);
    });
    more->setMenu(moreMenu);

    m_linkButton->setEnabled(true);
    m_unlinkButton->setEnabled(false);
    m_recordButton->setEnabled(false);
    m_playButton->setEnabled(false);
    return bar;
}

QPushButton *MainWidget::button(const QString &p_objectName) const
{
    return findChild<QPushButton *>(p_objectName);
}

// Old views are removed before read replaces the pages they were made from. If the bytes cannot be
// read, a modal box shows the model's error, the step editor stays empty and the result is false.
// A document without pages counts as loaded but shows no page.
bool MainWidget::load(const QByteArray &p_bytes)
{
    m_stepEditor->clearView();
    if (!model->read(p_bytes)) {
        QWidget *parent = parentWidget() ? window() : this;
        QMessageBox box(QMessageBox::Critical, tr_("k_error"), model->errorString, QMessageBox::Ok, parent);
        box.exec();
        return false;
    }
    if (!model->pages.isEmpty())
        m_stepEditor->showPage(0);
    return true;
}

void MainWidget::save(QByteArray &p_bytes)
{
    m_stepEditor->commit();
    model->write(p_bytes);
}

// The views go before the pages they show, and one fresh page is added so that the user has
// something to work on.
void MainWidget::clear()
{
    m_stepEditor->clearView();
    model->clear();
    m_pageList->appendPage();
}

void MainWidget::currentPageChanged(int p_idx)
{
    if (p_idx == -1) {
        m_stepEditor->clearView();
        return;
    }
    m_stepEditor->setPage(p_idx);
}

void MainWidget::onFileNew()
{
    emit fileNew();
}

void MainWidget::onFileOpen()
{
    emit fileOpen();
}

void MainWidget::onFileSave()
{
    emit fileSave();
}

void MainWidget::onFileSaveAs()
{
    emit fileSaveAs();
}

void MainWidget::onDownload()
{
    emit download();
}

void MainWidget::onDataChanged(const QModelIndex &, const QModelIndex &)
{
    m_modified = true;
    emit dataChanged();
}

void MainWidget::onEditorDataChanged()
{
    m_modified = true;
    emit dataChanged();
}

void MainWidget::onAddPage(QString)
{
    m_pageList->appendPage();
}

void MainWidget::showLinkState(bool p_linked)
{
    m_linkButton->setEnabled(!p_linked);
    m_unlinkButton->setEnabled(p_linked);
    m_playButton->setEnabled(p_linked);
    m_recordButton->setEnabled(p_linked);
}

void MainWidget::onLink()
{
    ActionChannel *channel = ActionChannel::instance();
    channel->link();
    // Asks the channel instead of assuming success, so after a failed link only the link button is
    // enabled.
    showLinkState(channel->isLinked());
}

void MainWidget::onUnlink()
{
    ActionChannel::instance()->unlink();
    showLinkState(false);
}

// The button is checkable, so a click has already flipped it when this runs. Without a link it is
// set back to the player's real state. With one, a click starts the current page or stops the
// running one, and onPlayerStoped clears the check.
void MainWidget::onPlay()
{
    if (!ActionChannel::instance()->isLinked()) {
        m_playButton->setChecked(m_player->isPlaying());
        return;
    }
    if (m_player->isPlaying()) {
        m_player->stop();
        return;
    }
    m_stepEditor->commit();
    m_player->play(model, m_stepEditor->currentPage());
}

void MainWidget::onPlayerStarted()
{
    m_playButton->setChecked(true);
}

void MainWidget::onPlayerStoped()
{
    m_playButton->setChecked(false);
    m_stepEditor->clearHighlight();
}

void MainWidget::onPlayerStepChanged(int, int p_step)
{
    m_stepEditor->highlightStep(p_step);
}

// Recording takes two clicks: the first checks the button and disables the servos, the second
// unchecks it, reads the angles and enables the servos again. Reading comes before enabling, so
// the step holds the pose reached while they were off.
void MainWidget::onRecord()
{
    if (!ActionChannel::instance()->isLinked())
        return;
    if (m_recordButton->isChecked()) {
        setAllServeEnable(false);
        return;
    }
    recordStep();
    setAllServeEnable(true);
}

void MainWidget::setAllServeEnable(bool p_on)
{
    ActionChannel *channel = ActionChannel::instance();
    for (int id = 1; id <= kRecordedServes; ++id) {
        // Handles waiting events between servos so that the window still reacts during the loop;
        // other slots of this widget can therefore run in the middle of it.
        QCoreApplication::processEvents();
        channel->setServeEnable(id, p_on);
    }
}

// Asks servos 1 to 16 in turn and builds one step from the usable replies. The map is keyed by the
// id in the reply, not by the number asked, so a repeated id keeps its last angle and the step
// lists its servos in ascending order. Without a usable reply no step is added.
void MainWidget::recordStep()
{
    ActionChannel *channel = ActionChannel::instance();
    QMap<int, int> angles;
    for (int number = 1; number <= kRecordedServes; ++number) {
        QCoreApplication::processEvents();
        const QByteArray reply = channel->readServe(number, 1000);
        int id = 0;
        float angle = 0;
        // Replies too short for a value, and servo 16 and above, are not recorded.
        if (!ActionChannel::parseServeReply(reply, id, angle) || id < 1 || id > 15)
            continue;
        // The fraction is cut towards zero: 45.9 becomes 45 and -45.9 becomes -45.
        angles.insert(id, int(angle));
    }
    ActionModel::ActionStep_t step;
    step.duration = 200;
    step.waitTime = 0;
    for (auto it = angles.cbegin(); it != angles.cend(); ++it)
        step.serves << ActionModel::Serve_t{it.key(), double(it.value()), true};
    if (!step.serves.isEmpty())
        m_stepEditor->appendStep(step);
}

// Collects turns and sends them in batches. The clock starts with the first turn of a batch, while
// each turn restarts the single-shot timer. With turns at 0, 50, 100, 150 and 210 ms, the last
// finds 210 elapsed, more than 200, so the angle from 150 is sent at once and the one from 210
// opens a new batch, which the timer sends at 410 if nothing follows. Without the clock, steady
// turning would keep putting the timer off. Turns during playback are dropped.
void MainWidget::onServeRotateChanged(int serveId, int p_angle)
{
    if (m_player->isPlaying())
        return;
    if (!ActionChannel::instance()->isLinked()) {
        qInfo() << Q_FUNC_INFO << "linked" << false;
        return;
    }
    if (m_sendClock.isValid() && m_sendClock.elapsed() > kSendDelayMs)
        onDelaySetServeValue();
    // One entry per servo: a newer angle replaces the unsent one.
    m_pendingAngles.insert(serveId, p_angle);
    m_delayTimer.start();
    if (!m_sendClock.isValid())
        m_sendClock.start();
}

// Runs from the timer or directly from onServeRotateChanged. Clearing the map keeps old angles
// from being sent again, and the invalid clock marks that no batch is open.
void MainWidget::onDelaySetServeValue()
{
    ActionChannel *channel = ActionChannel::instance();
    for (auto it = m_pendingAngles.cbegin(); it != m_pendingAngles.cend(); ++it)
        channel->setServeAngle(it.key(), float(it.value()));
    m_pendingAngles.clear();
    m_sendClock.invalidate();
}

}  // namespace actions
