/*
 * Paints a frameless tool window by hand: the constructor sets up the title, the close button and
 * the mouse dragging, and paintEvent draws the background beneath these child widgets.
 */
#include "editorpopup.h"

#include "widgetmover.h"
#include "windowshape.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

EditorPopup::EditorPopup(const QString &p_objectName, const QString &p_background, const QSize &p_size,
                         QWidget *p_parent)
    : QDialog(p_parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_background(p_background)
    , m_title(new QLabel(this))
    , m_close(new QPushButton(this))
{
    setObjectName(p_objectName);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(p_size);
    WindowShape::keepOpaque(this);
    new WidgetMover(this);
    m_title->setObjectName(p_objectName + QStringLiteral("_TitleBar"));
    m_title->setGeometry(15, 9, 370, 26);
    QPalette palette = m_title->palette();
    palette.setBrush(QPalette::All, QPalette::WindowText, Qt::white);
    m_title->setPalette(palette);
    m_close->setObjectName(p_objectName + QStringLiteral("_CloseBtn"));
    m_close->setGeometry(350, 9, 36, 26);
    // In a dialog a button is auto-default unless told otherwise, so Enter in a field could press
    // this one and close the window.
    m_close->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
}

void EditorPopup::paintEvent(QPaintEvent *p_event)
{
    QPainter painter(this);
    const QPixmap background(m_background);
    // A picture that cannot be loaded gives a null pixmap; the flat fill then keeps the
    // translucent window visible.
    if (background.isNull())
        painter.fillRect(rect(), QColor(58, 64, 76));
    else
        painter.drawPixmap(0, 0, background);
    QDialog::paintEvent(p_event);
}

void EditorPopup::keyPressEvent(QKeyEvent *p_event)
{
    // Caught before QDialog, whose own Escape handling calls reject() instead of close().
    if (p_event->key() == Qt::Key_Escape) {
        p_event->ignore();
        close();
        return;
    }
    QDialog::keyPressEvent(p_event);
}
