#pragma once

#include <QColor>
#include <QGraphicsTextItem>
#include <QSizeF>

class QGraphicsItem;
class QPainter;

// The editable text of slots, comments and free-code blocks. Editing is on only
// while the user edits; the document's own undo is off so that Ctrl+Z and Ctrl+Y
// reach the canvas undo stack; Tab, Shift+Tab and (single-line) Return navigate.
//
// A program holds thousands of slots and most are never edited, so the text
// document is made on first need (editing, focus, cursor or document access);
// until then the field keeps its text itself and measures and paints it the way
// the document would. Use the field through this class, not its base, so that
// the text calls below are the ones that run.
class QGraphicsTextField : public QGraphicsTextItem
{
    Q_OBJECT
public:
    QGraphicsTextField();

    void setPlainText(const QString &p_text);
    QString toPlainText() const;
    void setDefaultTextColor(const QColor &p_color);
    QColor defaultTextColor() const;
    QTextDocument *document() const;
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor &p_cursor);
    void setTextWidth(qreal p_width);
    QFont font() const;
    // Makes the text document now; the field behaves the same before and after.
    void ensureDocument() const;
    bool hasDocument() const { return !m_light; }

    // Size and painting of a field's plain text before it has a document, for
    // owners that show a text without a field of their own yet.
    static QSizeF plainTextSize(const QString &p_text);
    static void drawPlainText(QPainter *p_painter, const QString &p_text, const QColor &p_color,
                              const QRectF &p_clip);

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery p_query) const override;

    void setBackground(const QColor &p_color) { m_backgroundColor = p_color; }
    // Return and Enter make new lines instead of ending the edit.
    void setMultiLine(bool p_multiLine) { m_multiLine = p_multiLine; }
    // The least size the field takes, whatever its text.
    void setMinimumSize(const QSizeF &p_size) { m_minimumSize = p_size; }

signals:
    void textChanged();
    void focusEvent(QGraphicsTextField *p_sender, bool p_in);
    void tabKeyPress(bool p_shift);
    void undo();
    void redo();

public slots:
    void OnKeyBoardTextChang(const QString &p_text);

protected:
    bool sceneEvent(QEvent *p_event) override;
    QVariant itemChange(GraphicsItemChange p_change, const QVariant &p_value) override;
    void focusInEvent(QFocusEvent *p_event) override;
    void focusOutEvent(QFocusEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;
    void keyReleaseEvent(QKeyEvent *p_event) override;

private:
    QSizeF lightSize() const;

    QColor m_backgroundColor;
    bool m_multiLine = false;
    QSizeF m_minimumSize;
    mutable bool m_light = true;
    QString m_lightText;
    QColor m_lightColor;
};

// Helpers on text items, shared by slots, comments, free-code blocks and editors.
void setTextEditable(QGraphicsTextItem *p_item, bool p_on);
void beginTextEdit(QGraphicsTextItem *p_item, int p_cursor);
int cursorPosition(const QGraphicsTextItem *p_item);
void setCursorPosition(QGraphicsTextItem *p_item, int p_position);
bool hasSelection(const QGraphicsTextItem *p_item);
void selectAll(QGraphicsTextItem *p_item);
void clearSelection(QGraphicsTextItem *p_item);
void setBackgroundColor(QGraphicsTextField *p_item, const QColor &p_color);

// Rounded (radius 4) background over an item's bounding rectangle.
void drawRoundedBackground(const QGraphicsItem *p_item, QPainter *p_painter, const QColor &p_fill,
                           const QColor &p_border);
void setBrushColor(QAbstractGraphicsShapeItem *p_item, const QColor &p_color);
