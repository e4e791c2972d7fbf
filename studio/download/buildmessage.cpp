#include "buildmessage.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const QString kErrorIcon = QStringLiteral(":/error-icon-30x30.png");
const QString kSuccessIcon = QStringLiteral(":/download-completed-icon-30x30.png");
}

BuildMessage::BuildMessage(QTextEdit *p_message, QLabel *p_icon, const QWidget *p_checkBox,
                           const QWidget *p_closeButton)
    : m_message(p_message), m_icon(p_icon), m_checkBox(p_checkBox), m_closeButton(p_closeButton)
{
}

QString BuildMessage::text() const
{
    return m_message->toPlainText();
}

void BuildMessage::set(const QString &p_text)
{
    m_message->setText(p_text);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fit();
}

void BuildMessage::setIcon(const QString &p_path)
{
    m_iconPath = p_path;
    m_icon->setPixmap(QPixmap(p_path));
}

void BuildMessage::fail(const QString &p_text)
{
    set(p_text);
    setIcon(kErrorIcon);
    m_outcome = Outcome::Failed;
}

void BuildMessage::succeed(const QString &p_text)
{
    set(p_text);
    setIcon(kSuccessIcon);
    m_outcome = Outcome::Succeeded;
}

void BuildMessage::fit()
{
    // The words show whole in every language: the box takes the room between the title and
    // the buttons (or the check box), beside the icon, and a long text takes a smaller font.
    constexpr int kLeft = 130;
    constexpr int kWidth = 250;
    constexpr int kTop = 42;
    const int bottom = (m_checkBox->isHidden() ? m_closeButton->y() : m_checkBox->y()) - 4;
    // Measured with the style sheet's font, as it will be drawn.
    m_message->ensurePolished();
    QTextDocument *document = m_message->document();
    QFont font = m_message->font();
    for (int size = 14; size >= 11; --size) {
        font.setPixelSize(size);
        document->setDefaultFont(font);
        // Measured as narrow as with a scroll bar: a box shown with one while it was short
        // lays its words out that narrow until it has the height they need there.
        document->setTextWidth(kWidth - m_message->verticalScrollBar()->sizeHint().width());
        if (document->size().height() <= bottom - kTop)
            break;
    }
    const int height = qMin(int(document->size().height()) + 4, bottom - kTop);
    m_message->setFont(font);
    const int centre = m_icon->geometry().center().y();
    m_message->setGeometry(kLeft, qBound(kTop, centre - height / 2, bottom - height), kWidth, height);
}

