#pragma once

#include <QGraphicsObject>
#include <QJsonArray>
#include <QPointF>
#include <QSizeF>
#include <QString>

class QGraphicsRectItem;
class QGraphicsTextField;
class ZVBlockBase;

// The panel of the free-code block: an editable, resizable code area between a
// header line (the C function head when the block is a custom block's body) and
// a footer line.
class RawCode : public QGraphicsObject
{
    Q_OBJECT
public:
    static constexpr int kMinWidth = 200;
    static constexpr int kMinHeight = 73;

    RawCode(const QString &p_code, ZVBlockBase *p_block);

    void setSize(qreal p_width, qreal p_height);
    QSizeF size() const { return m_size; }
    void setContentText(const QString &p_text, int p_cursor);
    void updateHeader();
    static QString signatureOf(ZVBlockBase *p_procDef);
    QJsonArray toJson() const;
    void fromJson(const QJsonArray &p_array);

    bool isResizeCursor() const;
    void startResize(const QPointF &p_point);
    void resizeByDrag(const QPointF &p_point);
    void emitResized();

    QString headerText() const;
    QString codeText() const;
    QString footerText() const;

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // The free-code block the part belongs to.
    ZVBlockBase *block() const { return m_block; }
    // The field the user types the code into.
    QGraphicsTextField *codeField() const { return m_code; }

signals:
    void textChanged(QString p_oldText, int p_oldPos, QString p_newText, int p_newPos);
    void resized(QSizeF p_oldSize, QSizeF p_newSize);
    void undo();
    void redo();

public slots:
    void onContentsTextChanged();

protected:
    void hoverMoveEvent(QGraphicsSceneHoverEvent *p_event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    ZVBlockBase *m_block;
    QGraphicsRectItem *m_clip = nullptr;
    QGraphicsTextField *m_code = nullptr;
    QGraphicsTextField *m_header = nullptr;
    QGraphicsTextField *m_footer = nullptr;
    QSizeF m_size{kMinWidth, kMinHeight};
    QSizeF m_sizeAtPress;
    QPointF m_pressPoint;
    QString m_lastText;
    bool m_recordEdits = true;
    int m_cursorPosition = 0;

    void buildParts();
    void layoutParts();
    QPainterPath topEdgePath() const;
    void appendBottomEdge(QPainterPath &p_path) const;
    bool m_resizeCursor = false;
};
