/*
 * Builds the humanoid editor's tool bar and turns its buttons into signals. File, undo, download
 * and flow chart clicks are only passed on, while connecting and disconnecting open and close the
 * HID link here before the signal goes out. Two states shape the bar: whether the link is up,
 * which enables download, play and disconnect, and onlineRunning, which makes the play button a
 * stop button. Link loss and the end of playback come in through slots that reset these states.
 */
#include "editactionstoolbar.h"

#include "hidcommuncation.h"
#include "humanoidresources.h"
#include "trtext.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// One handler shared by all tool bars, empty until setAboutDialog() fills it; returning a
// reference lets that function assign to it.
std::function<void(QWidget *)> &aboutDialog()
{
    static std::function<void(QWidget *)> show;
    return show;
}

QString buttonStyle(const QString &p_normal, const QString &p_hover, const QString &p_pressed,
                    const QString &p_disabled = QString())
{
    QString style = QStringLiteral("QPushButton{border-image:url(%1);background:transparent;border:none;}"
                                   "QPushButton:hover{border-image:url(%2);}"
                                   "QPushButton:pressed{border-image:url(%3);}")
                        .arg(p_normal, p_hover, p_pressed);
    // Without a disabled picture no such rule is written, and the button keeps its normal picture
    // when disabled.
    if (!p_disabled.isEmpty())
        style += QStringLiteral("QPushButton:disabled{border-image:url(%1);}").arg(p_disabled);
    // Hides the arrow that Qt draws on a button with a menu.
    return style + QStringLiteral("QPushButton::menu-indicator{image:none;}");
}

struct ButtonRow {
    const char *normal;
    const char *hover;
    const char *pressed;
    const char *disabled;
    const char *tip;  // a source text of this tool bar, or a UI text key
    // True looks the tip up in TRText by key; false passes it to tr(), for which the table marks
    // its source texts.
    bool key;
};

// new, open, save, undo, redo, download, play, connect, disconnect.
const ButtonRow kButtons[] = {
    {":/action/new-icon-nol-48x34.png", ":/action/new-icon-hover-48x34.png", ":/action/new-icon-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("editactionstoolbar", "新建"), false},
    {":/action/import-nol-48x34.png", ":/action/import-hover-48x34.png", ":/action/import-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("editactionstoolbar", "打开"), false},
    {":/action/save-nol-48x34.png", ":/action/save-hover-48x34.png", ":/action/save-icon-pre-48x34.png", "",
     QT_TRANSLATE_NOOP("editactionstoolbar", "保存"), false},
    {":/action/undo_nol_std.png", ":/action/undo_hover_std.png", ":/action/undo_pre_std.png",
     ":/action/undo_nol_disable_std.png", "k_undo", true},
    {":/action/redo_nol_std.png", ":/action/redo_hover_std.png", ":/action/redo_pre_std.png",
     ":/action/redo_nol_disable_std.png", "k_redo", true},
    {":/action/download-icon-nol-48x34.png", ":/action/download-icon-hover-48x34.png",
     ":/action/download-icon-pre-48x34.png", ":/action/down_dis_48x34.png",
     QT_TRANSLATE_NOOP("editactionstoolbar", "下载"), false},
    {":/action/bofangdongzuo-icon-nol-48x34.png", ":/action/bofangdongzuo-icon-hover-48x34.png",
     ":/action/bofangdongzuo-icon-pre-48x34.png", ":/action/bofangdongzuo-icon-dis-48x34.png",
     QT_TRANSLATE_NOOP("editactionstoolbar", "播放"), false},
    {":/action/connection-icon-nol-48x34.png", ":/action/connection-icon-hover-48x34.png",
     ":/action/connection-icon-pre-48x34.png", "", QT_TRANSLATE_NOOP("editactionstoolbar", "连接"), false},
    {":/action/disconnect-icon-nol-48x34.png", ":/action/disconnect-icon-hover-48x34.png",
     ":/action/disconnect-icon-pre-48x34.png", ":/action/disconnect_dis_48x34.png",
     QT_TRANSLATE_NOOP("editactionstoolbar", "断开"), false},
};

// The 10 pixel wide label centres the thin line, which leaves space on both sides of it.
QLabel *separator(QWidget *p_parent, const QString &p_picture)
{
    auto *label = new QLabel(p_parent);
    label->resize(10, 34);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QPixmap(p_picture));
    return label;
}

}  // namespace

// Takes effect for tool bars that already exist, since the handler is looked up when About is
// chosen.
void editactionstoolbar::setAboutDialog(std::function<void(QWidget *)> p_show)
{
    aboutDialog() = std::move(p_show);
}

editactionstoolbar::editactionstoolbar(QWidget *p_parent) : QWidget(p_parent)
{
    // Comes first because the style sheets and pixmaps below name pictures from these resources.
    initHumanoidResources();
    setFixedHeight(34);
    for (int i = 0; i < 9; ++i) {
        // The row's position in the table is also the button's index, which the shortcuts, moves
        // and connections below rely on. Reordering the table means changing all of them.
        const ButtonRow &row = kButtons[i];
        auto *button = new QPushButton(this);
        button->setGeometry(10 + 48 * i, 0, 48, 34);
        button->setStyleSheet(buttonStyle(QLatin1String(row.normal), QLatin1String(row.hover),
                                          QLatin1String(row.pressed), QLatin1String(row.disabled)));
        button->setToolTip(row.key ? TRText::instance()->text(QLatin1String(row.tip)) : tr(row.tip));
        buttons.append(button);
    }
    buttons[3]->setObjectName(QStringLiteral("ZWToolBar_undo"));
    buttons[4]->setObjectName(QStringLiteral("ZWToolBar_redo"));
    buttons[0]->setShortcut(QKeySequence::New);
    buttons[1]->setShortcut(QKeySequence::Open);
    buttons[2]->setShortcut(QKeySequence::Save);
    buttons[3]->setShortcut(QKeySequence::Undo);
    buttons[4]->setShortcut(QKeySequence::Redo);

    // Everything after the first separator starts where the widget before it ends.
    QLabel *first = separator(this, QStringLiteral(":/action/separator-1x18.png"));
    first->move(250, 0);
    // The first five buttons end at 10 + 5 * 48 = 250 and the separator takes 10 more. The other
    // four, first placed without that gap, are moved to start at 260, so x leaves the loop at 452.
    int x = 260;
    for (int i = 5; i < 9; ++i, x += 48)
        buttons[i]->move(x, 0);
    QLabel *second = separator(this, QStringLiteral(":/action/gongjulan-fengexian-1x18.png"));
    second->move(x, 0);
    // Skips the second separator, which puts the flow chart button at 462.
    x += 10;
    m_toFlow = new QPushButton(this);
    m_toFlow->setGeometry(x, 0, 48, 34);
    m_toFlow->setStyleSheet(buttonStyle(QStringLiteral(":/action/icon-liuchengtuqiehuan-48x34.png"),
                                        QStringLiteral(":/action/icon-liuchengtuqiehuan-hover-48x34.png"),
                                        QStringLiteral(":/action/icon-liuchengtuqiehuan-pre-48x34.png")));
    m_toFlow->setToolTip(tr("切换到流程图"));
    m_toFlow->setShortcut(Qt::Key_F4);

    m_more = new QPushButton(this);
    m_more->resize(68, 34);
    m_more->setStyleSheet(buttonStyle(QStringLiteral(":/action/gengduo-nol.png"),
                                      QStringLiteral(":/action/gengduo-hover.png"),
                                      QStringLiteral(":/action/gengduo-pre.png")));
    m_menu = new QMenu(this);
    m_menu->setStyleSheet(QStringLiteral(
        "QMenu{background-color:white;border:none;}"
        "QMenu::item{font-size:10pt;color:#333333;padding:1px 26px;height:24px;width:40px;}"
        "QMenu::item:selected,QMenu::item:pressed{font-size:12pt;color:white;background-color:rgb(76, 199, 219);}"));
    m_menu->addAction(tr("关于"), this, &editactionstoolbar::OnAbout);
    m_more->setMenu(m_menu);

    QPalette palette = this->palette();
    // The bar's colour comes from the palette, which a plain QWidget paints only with
    // autoFillBackground on.
    palette.setColor(QPalette::Window, QColor(0, 175, 204));
    setPalette(palette);
    setAutoFillBackground(true);

    connect(buttons[0], &QPushButton::clicked, this, &editactionstoolbar::OnNew);
    connect(buttons[1], &QPushButton::clicked, this, &editactionstoolbar::OnOpen);
    connect(buttons[2], &QPushButton::clicked, this, &editactionstoolbar::OnSave);
    // Undo and redo go straight from the click to the signal, with no slot between.
    connect(buttons[3], &QPushButton::clicked, this, &editactionstoolbar::undoSignal);
    connect(buttons[4], &QPushButton::clicked, this, &editactionstoolbar::redoSignal);
    connect(buttons[5], &QPushButton::clicked, this, &editactionstoolbar::OnDownload);
    connect(buttons[6], &QPushButton::clicked, this, &editactionstoolbar::OnOline);
    connect(buttons[7], &QPushButton::clicked, this, &editactionstoolbar::OnConncet);
    connect(buttons[8], &QPushButton::clicked, this, &editactionstoolbar::OnDisConnect);
    connect(m_toFlow, &QPushButton::clicked, this, &editactionstoolbar::OnToFlow);

    // The bar starts as not connected, whatever the link's real state.
    setLinkButtons(false);
    m_more->move(width() - 78, 0);
}

// Covers the buttons that need an open link; connect is left as it is.
void editactionstoolbar::setLinkButtons(bool p_enabled)
{
    downloadButton()->setEnabled(p_enabled);
    playButton()->setEnabled(p_enabled);
    disconnectButton()->setEnabled(p_enabled);
}

// Puts the button back to "play" without emitting anything, so it can be used both for a stop by
// the user and for an end reported from elsewhere.
void editactionstoolbar::showPlayState()
{
    onlineRunning = false;
    playButton()->setStyleSheet(buttonStyle(
        QStringLiteral(":/action/bofangdongzuo-icon-nol-48x34.png"),
        QStringLiteral(":/action/bofangdongzuo-icon-hover-48x34.png"),
        QStringLiteral(":/action/bofangdongzuo-icon-pre-48x34.png"),
        QStringLiteral(":/action/bofangdongzuo-icon-dis-48x34.png")));
    playButton()->setToolTip(tr("播放"));
}

void editactionstoolbar::OnNew() { emit newFileSignal(); }
void editactionstoolbar::OnOpen() { emit openFileSignal(); }
void editactionstoolbar::OnSave() { emit saveSignal(); }
void editactionstoolbar::OnDownload() { emit downloadSignal(); }
void editactionstoolbar::OnToFlow() { emit toFlowSignal(); }
void editactionstoolbar::OnGetMotorsInfo() { emit getmotorSignal(); }
void editactionstoolbar::OnSetMotorsInfo() { emit setmotorsSignal(); }

void editactionstoolbar::OnAbout()
{
    if (aboutDialog())
        aboutDialog()(this);
}

// Toggles playback: the flag and the button's look change first, then the signal carries the new
// state, true for start and false for stop.
void editactionstoolbar::OnOline()
{
    if (onlineRunning) {
        showPlayState();
    } else {
        onlineRunning = true;
        // No disabled picture is given for the stop look; showPlayState() brings it back before
        // the link buttons are disabled.
        playButton()->setStyleSheet(buttonStyle(QStringLiteral(":/action/tingzhidongzuo-icon-nol-48x34.png"),
                                                QStringLiteral(":/action/tingzhidongzuo-icon-hover-48x34.png"),
                                                QStringLiteral(":/action/tingzhidongzuo-icon-pre-48x34.png")));
        playButton()->setToolTip(tr("停止"));
    }
    emit runOnlineSignal(onlineRunning);
}

// If there is no HID object or it can't be opened, nothing changes and no signal is sent.
// Otherwise the buttons are enabled before connectSignal, so its receivers find the bar ready.
void editactionstoolbar::OnConncet()
{
    hidCommuncation *hid = hidCommuncation::instance();
    if (!hid || !hid->open())
        return;
    setLinkButtons(true);
    emit connectSignal();
}

// The bar is reset even when there is no HID object to close, and disconnectSignal comes last,
// when link and buttons are already in their final state.
void editactionstoolbar::OnDisConnect()
{
    if (hidCommuncation *hid = hidCommuncation::instance())
        hid->close();
    OnHidnotconnectSignal();
    emit disconnectSignal();
}

// Only resets the bar. It emits nothing, so a lost link does not produce disconnectSignal from
// here.
void editactionstoolbar::OnHidnotconnectSignal()
{
    showPlayState();
    setLinkButtons(false);
}

// Playback ended by itself: the button returns to "play", and runOnlineSignal is not sent, as no
// stop was asked for.
void editactionstoolbar::OnPlayEndSignal()
{
    showPlayState();
}

void editactionstoolbar::resizeEvent(QResizeEvent *p_event)
{
    QWidget::resizeEvent(p_event);
    // Keeps the 68 pixel wide button 10 pixels from the right edge; the other buttons stay at
    // their fixed places on the left.
    m_more->move(width() - 78, 0);
}
