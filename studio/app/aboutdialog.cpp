/*
 * Builds the about box at fixed pixel positions over a background picture and fills in its texts
 * once, in the constructor. The update link, firmware button and resource text come from
 * setting::AboutPanel, which the box embeds. The texts aren't refreshed later, so a changed
 * language or resource record shows in a newly built box.
 */
#include "aboutdialog.h"

#include "aboutpanel.h"
#include "commonhelper.h"
#include "trtext.h"
#include "widgetmover.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

aboutDialog::aboutDialog(QWidget *p_parent)
    : QDialog(p_parent)
{
    // The style sheet below selects the box by this name; renaming it loses the white background.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("aboutDialog"));
    resize(430, 222);
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Opaque whatever the window manager: without a compositor a see-through window shows black.
    setStyleSheet(QStringLiteral("QDialog#aboutDialog{background-color:rgb(255,255,255);}"));

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("aboutDialog_TitleBar"));
    m_title->setGeometry(15, 9, 370, 26);
    m_title->setAlignment(Qt::AlignCenter);
    QPalette white = m_title->palette();
    // All three groups are set so that the title stays white when the window is inactive or
    // disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setBrush(group, QPalette::WindowText, Qt::white);
    m_title->setPalette(white);

    // Created after the title, which spans x 15 to 385, so it stacks above the overlapping part
    // and receives the clicks.
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("aboutDialog_CloseBtn"));
    m_close->setGeometry(350, 9, 36, 26);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);

    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("aboutDialog_icon"));
    m_icon->setGeometry(52, 69, 90, 65);
    m_icon->setStyleSheet(QStringLiteral("border-image: url(:/logo-90x65.png);"));

    const QString font = QStringLiteral("font: 9pt \"微软雅黑\";");
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("appName"));
    // The texts run to the box's right edge: names are longer in some languages.
    m_name->setGeometry(170, 90, 250, 24);
    m_name->setStyleSheet(font);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("appVersion"));
    m_version->setGeometry(169, 120, 251, 24);
    m_version->setStyleSheet(font);
    m_resource = new QLabel(this);
    m_resource->setObjectName(QStringLiteral("resVersion"));
    m_resource->setGeometry(170, 150, 250, 24);
    m_resource->setStyleSheet(font);

    // Under the labels, on the picture's lower edge: the update link and the firmware upgrade,
    // ending under the close button, clear of the picture's border.
    m_panel = new setting::AboutPanel(this);
    // The right edge is 18 + 368 = 386, the same as the close button's 350 + 36; move both
    // together.
    m_panel->setGeometry(18, 180, 368, 26);

    new WidgetMover(this);

    const TRText *tr = TRText::instance();
    m_title->setText(tr->text(QStringLiteral("k_about")));
    m_name->setText(tr->text(QStringLiteral("k_app_name")) + QStringLiteral(": ")
                    + tr->text(QStringLiteral("k_zelvorine_tessera")) + tr->text(QStringLiteral("(标准版)")));
    // TF_APP_VERSION must expand to a string literal, as QStringLiteral needs it at compile time.
    // Without a build date the brackets are left out too.
    QString version = tr->text(QStringLiteral("k_version")) + QStringLiteral(": ") + QStringLiteral(TF_APP_VERSION);
    const QString date = CommonHelper::buildDate();
    if (!date.isEmpty())
        version += QStringLiteral("(%1)").arg(date);
    m_version->setText(version);
    m_resource->setText(resourceLine());
}

QString aboutDialog::resourceLine()
{
    return setting::AboutPanel::resourceLine();
}

// The picture is drawn unscaled from the top left corner, above the style sheet's white and below
// the child widgets. One of 400x210 leaves 30 pixels at the right and 12 at the bottom of the
// 430x222 box white.
void aboutDialog::paintEvent(QPaintEvent *p_event)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, QPixmap(QStringLiteral(":/about-popup-400x210.png")));
    painter.end();
    QDialog::paintEvent(p_event);
}
