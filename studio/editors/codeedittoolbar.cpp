/*
 * Builds the bar of buttons and menus above a code editor and turns clicks, menu entries and
 * shortcuts into signals. The constructor makes the buttons through one helper, attaches the menus
 * and lays out the row from left to right. Most slots just emit; the two view slots also keep a
 * flag and a menu tick in step, and the about slot runs a function shared by all bars. A change of
 * controller type comes in from CommonHelper and switches the page of the program name field.
 */
#include "codeedittoolbar.h"

#include "commonhelper.h"
#include "programnamefield.h"
#include "trtext.h"

#include <QCoreApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>

namespace {

// Holds the one runner that all bars share. As a function-local static it is created on first use,
// so setAboutRunner can be called before a tool bar exists.
std::function<void(QWidget *)> &aboutRunner()
{
    static std::function<void(QWidget *)> s_runner;
    return s_runner;
}

QString k(const char *p_key)
{
    return TRText::instance()->text(QString::fromLatin1(p_key));
}

// The parent owns the label, so the caller just adds it to the layout and keeps no pointer.
QLabel *separator(QWidget *p_parent)
{
    auto *label = new QLabel(p_parent);
    label->setPixmap(QPixmap(QStringLiteral(":/tools-separator-1x18.png")));
    return label;
}

} // namespace

// p_hideCodeTreeEntry hides the code tree entry but still creates its action, so viewActions()
// returns two valid pointers in both cases.
codeedittoolbar::codeedittoolbar(QWidget *p_parent, Qt::WindowFlags p_flags, bool p_hideCodeTreeEntry)
    : QWidget(p_parent, p_flags)
{
    setObjectName(QStringLiteral("codeedittoolbar"));
    setAutoFillBackground(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_fileButton = makeButton(QStringLiteral("k_file"), QStringLiteral(":/icon-file-48x34.png"),
                              QStringLiteral(":/icon-file-hover-48x34.png"), QStringLiteral(":/icon-file-pre-48x34.png"));
    m_recentMenu.setTitle(k("k_recent_document"));
    m_fileMenu.addAction(k("k_new_file"), this, &codeedittoolbar::OnNew, QKeySequence(QStringLiteral("Ctrl+N")));
    m_fileMenu.addAction(k("k_open"), this, &codeedittoolbar::OnOpen, QKeySequence(QStringLiteral("Ctrl+O")));
    m_fileMenu.addAction(k("k_save"), this, &codeedittoolbar::OnSave, QKeySequence(QStringLiteral("Ctrl+S")));
    m_fileMenu.addAction(k("k_save_as_file"), this, &codeedittoolbar::OnSaveAs, QKeySequence(QStringLiteral("Ctrl+A")));
    m_fileMenu.addSeparator();
    m_fileMenu.addAction(k("k_close"), this, &codeedittoolbar::OnQuit, QKeySequence(QStringLiteral("Ctrl+Q")));
    // setMenu does not take ownership. The menus are members of the bar and go with it, while the
    // button merely refers to its menu.
    m_fileButton->setMenu(&m_fileMenu);
    // The menu's shortcuts work while the menu is closed.
    addActions(m_fileMenu.actions());

    m_saveButton = makeButton(QStringLiteral("k_save"), QStringLiteral(":/save-nol-48x34.png"),
                              QStringLiteral(":/save-hover-48x34.png"), QStringLiteral(":/save-icon-pre-48x34.png"));
    connect(m_saveButton, &QPushButton::clicked, this, &codeedittoolbar::OnSave);

    m_viewButton = makeButton(QStringLiteral("k_view"), QStringLiteral(":/icon-view-48x34.png"),
                              QStringLiteral(":/icon-view-hover-48x34.png"), QStringLiteral(":/icon-view-pre-48x34.png"));
    m_codeTreeAction = m_viewMenu.addAction(k("k_compile_window"), this, &codeedittoolbar::OnCodeTreeView);
    m_codeTreeAction->setCheckable(true);
    // The tick has to start in the same state as m_codeTreeShown, and the one below as
    // m_outputShown; both flags begin as true.
    m_codeTreeAction->setChecked(true);
    m_codeTreeAction->setVisible(!p_hideCodeTreeEntry);
    m_outputAction = m_viewMenu.addAction(tr("输出窗口"), this, &codeedittoolbar::OnCompileView);
    m_outputAction->setCheckable(true);
    m_outputAction->setChecked(true);
    m_viewButton->setMenu(&m_viewMenu);

    m_findButton = makeButton(QStringLiteral("k_find"), QStringLiteral(":/icon-find-nol-48x34.png"),
                              QStringLiteral(":/icon-find-hover-48x34.png"), QStringLiteral(":/icon-find-pre-48x34.png"));
    // The shortcut is set after makeButton returns because setText, which makeButton calls when
    // the picture is missing, replaces a button's shortcut. The other buttons below follow the
    // same order.
    m_findButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    connect(m_findButton, &QPushButton::clicked, this, &codeedittoolbar::OnSearch);
    m_replaceButton = makeButton(QStringLiteral("k_replace"), QStringLiteral(":/icon-replace-48x34.png"),
                                 QStringLiteral(":/icon-replace-hover-48x34.png"),
                                 QStringLiteral(":/icon-replace-pre-48x34.png"));
    m_replaceButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+H")));
    connect(m_replaceButton, &QPushButton::clicked, this, &codeedittoolbar::OnReplace);
    m_gotoButton = makeButton(QStringLiteral("k_jump"), QStringLiteral(":/icon-jump-48x34.png"),
                              QStringLiteral(":/icon-jump-hover-48x34.png"), QStringLiteral(":/icon-jump-pre-48x34.png"));
    m_gotoButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    connect(m_gotoButton, &QPushButton::clicked, this, &codeedittoolbar::OnGoto);
    m_undoButton = makeButton(QStringLiteral("k_revoke"), QStringLiteral(":/icon-undo-48x34.png"),
                              QStringLiteral(":/icon-undo-hover-48x34.png"), QStringLiteral(":/icon-undo-pre-48x34.png"));
    m_undoButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+Z")));
    connect(m_undoButton, &QPushButton::clicked, this, &codeedittoolbar::OnUndo);
    m_redoButton = makeButton(QStringLiteral("k_recovery"), QStringLiteral(":/icon-redo-48x34.png"),
                              QStringLiteral(":/icon-redo-hover-48x34.png"), QStringLiteral(":/icon-redo-pre-48x34.png"));
    m_redoButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+Y")));
    connect(m_redoButton, &QPushButton::clicked, this, &codeedittoolbar::OnRedo);
    m_downloadButton = makeButton(QStringLiteral("k_download"), QStringLiteral(":/icon-download-48x34.png"),
                                  QStringLiteral(":/icon-download--hover-48x34.png"),
                                  QStringLiteral(":/icon-download-pre-48x34.png"));
    connect(m_downloadButton, &QPushButton::clicked, this, &codeedittoolbar::OnDownload);
    m_toFlowButton = makeButton(QStringLiteral("k_switch_to_tessera"), QStringLiteral(":/tessera_nol_48x34.png"),
                                QStringLiteral(":/tessera_hover_48x34.png"), QStringLiteral(":/tessera_pre_48x34.png"));
    m_toFlowButton->setShortcut(QKeySequence(Qt::Key_F4));
    connect(m_toFlowButton, &QPushButton::clicked, this, &codeedittoolbar::OnToFlow);

    m_nameLabel = new QLabel(k("k_program_name") + QLatin1Char(' '), this);
    QFont labelFont = m_nameLabel->font();
    labelFont.setPixelSize(14);
    m_nameLabel->setFont(labelFont);
    m_nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_nameLabel->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
    m_appNameEdit = ProgramNameField::create(this);
    m_appNameEdit->setFixedSize(140, 24);
    // Sets the field up once for the start; later changes of the controller type reach it through
    // onControllerTypeChanged.
    m_appNameEdit->updateForController();

    m_greyLabel = new QLabel(this);
    QFont greyFont = m_greyLabel->font();
    greyFont.setPixelSize(18);
    m_greyLabel->setFont(greyFont);
    // Dark on the bar's orange (contrast about 5:1; the grey it had was about 1.1:1, unreadable).
    m_greyLabel->setStyleSheet(QStringLiteral("color:rgb(40, 40, 40)"));

    m_moreMenu.setObjectName(QStringLiteral("codeedittoolbar_More_Menu"));
    m_moreMenu.addAction(k("k_about"), this, &codeedittoolbar::OnAbout);
    // The empty key leaves this button without a tool tip and without the toolTipKey property. If
    // its picture is missing it shows an ellipsis instead of a name.
    m_moreButton = makeButton(QString(), QStringLiteral(":/more-nol.png"), QStringLiteral(":/more-hover.png"),
                              QStringLiteral(":/more-pre.png"));
    // Widens the button beyond the 48 pixels that makeButton fixed; minimum and maximum must
    // change together to keep the width fixed.
    m_moreButton->setMinimumWidth(68);
    m_moreButton->setMaximumWidth(68);
    m_moreButton->setMenu(&m_moreMenu);

    layout->addWidget(m_fileButton);
    layout->addWidget(m_saveButton);
    layout->addWidget(m_viewButton);
    layout->addWidget(separator(this));
    layout->addWidget(m_findButton);
    layout->addWidget(m_replaceButton);
    layout->addWidget(m_gotoButton);
    layout->addWidget(separator(this));
    layout->addWidget(m_undoButton);
    layout->addWidget(m_redoButton);
    layout->addWidget(separator(this));
    layout->addWidget(m_downloadButton);
    layout->addWidget(m_toFlowButton);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_appNameEdit);
    // The stretch takes the spare width, which pushes the title and the last button to the right
    // edge.
    layout->addStretch(100);
    layout->addWidget(m_greyLabel, 0, Qt::AlignRight);
    layout->addWidget(m_moreButton, 0, Qt::AlignRight);

    // With the bar as receiver, Qt drops this connection when the bar is destroyed, so the
    // longer-lived helper cannot call into a deleted bar.
    connect(CommonHelper::instance(), &CommonHelper::controllerTypeChanged, this,
            &codeedittoolbar::onControllerTypeChanged);
}

codeedittoolbar::~codeedittoolbar()
{
    qDeleteAll(m_owned);
}

// Replaces the runner for existing and future bars alike. An empty function turns the about entry
// into a command without effect, since OnAbout tests the runner before calling it.
void codeedittoolbar::setAboutRunner(std::function<void(QWidget *)> p_runner)
{
    aboutRunner() = std::move(p_runner);
}

// Makes a child button in one of two forms, with pictures or with text. Whether p_normal exists
// decides alone; the hover and pressed pictures are not checked. p_key may be empty for a button
// without a tool tip.
QPushButton *codeedittoolbar::makeButton(const QString &p_key, const QString &p_normal, const QString &p_hover,
                                         const QString &p_pressed)
{
    auto *result = new QPushButton(this);
    // Equal limits fix the width, so the Expanding policy below has an effect on the height alone
    // and the button fills the bar.
    result->setMinimumWidth(48);
    result->setMaximumWidth(48);
    result->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (!p_key.isEmpty()) {
        result->setToolTip(k(p_key.toLatin1().constData()));
        // The key is kept next to the translated tip so that button() can find the button in
        // whatever language the tip is shown.
        result->setProperty("toolTipKey", p_key);
    }
    if (QFile::exists(p_normal)) {
        // One arg call fills the three places together, so a percent sign inside a path is not
        // taken for a placeholder. The menu arrow is switched off because it would be drawn over
        // the picture.
        result->setStyleSheet(
            QStringLiteral("QPushButton{background-image:url(%1); background-color:transparent; border:0px;} "
                           "QPushButton:hover {background-image:url(%2); } "
                           "QPushButton:pressed {background-image:url(%3); } "
                           "QPushButton::menu-indicator{image:none;}")
                .arg(p_normal, p_hover, p_pressed));
    } else {
        // Without its picture a button still says what it does.
        result->setText(p_key.isEmpty() ? QStringLiteral("…") : result->toolTip());
        result->setStyleSheet(QStringLiteral("QPushButton{background-color:transparent; border:0px; color:white;} "
                                             "QPushButton:hover {color:rgb(91, 166, 255);} "
                                             "QPushButton::menu-indicator{image:none;}"));
    }
    return result;
}

// Finds a button by the key given to makeButton and returns null when none matches, which callers
// have to check.
QPushButton *codeedittoolbar::button(const QString &p_toolTipKey) const
{
    for (QPushButton *candidate : findChildren<QPushButton *>()) {
        // A button without the property reads as an empty text, so an empty key would match the
        // first such button rather than none.
        if (candidate->property("toolTipKey").toString() == p_toolTipKey)
            return candidate;
    }
    return nullptr;
}

void codeedittoolbar::OnNew() { emit newFileSignal(); }
void codeedittoolbar::OnOpen() { emit openFileSignal(); }
void codeedittoolbar::OnSave() { emit saveSignal(); }
void codeedittoolbar::OnSaveAs() { emit saveAsSignal(); }
void codeedittoolbar::OnExample() {}
void codeedittoolbar::OnRecent() {}

void codeedittoolbar::OnQuit()
{
    // The window asks its save question and then closes the studio the way the
    // main window's own close does (exit code 0).
    emit quitSignal();
}

// Flips the output pane's flag, copies it to the tick and asks the window to toggle the pane. It
// serves the menu entry and direct calls, such as the one in codeEditView::buildAndDownload. Code
// that showed or hid the pane without this slot would leave flag and tick behind.
void codeedittoolbar::OnCompileView()
{
    m_outputShown = !m_outputShown;
    // A menu click has already flipped the tick, a direct call has not; setting it from the flag
    // is right in both cases. setChecked does not raise triggered, so the slot is not entered
    // again.
    m_outputAction->setChecked(m_outputShown);
    emit chgViewSignal(2);
}

void codeedittoolbar::OnCodeTreeView()
{
    m_codeTreeShown = !m_codeTreeShown;
    m_codeTreeAction->setChecked(m_codeTreeShown);
    // The number tells the window which part to toggle: 1 for the code tree here, 2 for the output
    // pane above.
    emit chgViewSignal(1);
}

void codeedittoolbar::OnSearch() { emit searchSignal(); }
void codeedittoolbar::OnReplace() { emit replaceSignal(); }
void codeedittoolbar::OnGoto() { emit gotoSignal(); }
void codeedittoolbar::OnUndo() { emit undoOrredoSignal(false); }
void codeedittoolbar::OnRedo() { emit undoOrredoSignal(true); }

void codeedittoolbar::OnDownload()
{
    // The name is read at the moment of the click and passed on as typed, even when it is empty.
    emit downloadSignal(m_appNameEdit->text());
}

void codeedittoolbar::OnAbout()
{
    if (aboutRunner())
        aboutRunner()(this);
}

void codeedittoolbar::OnToFlow() { emit toFlowSignal(); }

void codeedittoolbar::onControllerTypeChanged(int p_type)
{
    // Type 2 selects page 2; other values, including unknown ones, fall back to page 1.
    m_appNameEdit->setPage(p_type == 2 ? 2 : 1);
}

// A plain QWidget subclass does not paint a style sheet background by itself. Drawing PE_Widget
// with an option filled from this widget does it; without this, style sheet rules for the bar's
// own background or border would not show.
void codeedittoolbar::paintEvent(QPaintEvent *p_event)
{
    Q_UNUSED(p_event)
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
