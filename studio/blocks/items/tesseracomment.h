#pragma once

#include <QGraphicsObject>
#include <QJsonArray>
#include <QSizeF>
#include <QString>

class CommentShadow;
class ExpandButton;
class QGraphicsLabel;
class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsTextField;
class ZVBlockBase;

// A yellow note on the script canvas, free or attached beside a block's stack,
// foldable to its header.
class TesseraComment : public QGraphicsObject
{
    Q_OBJECT
public:
    // Item type of every comment, so that scenes are searched for comments without casts.
    enum { Type = UserType + 3 };
    int type() const override { return Type; }

    static constexpr int kHeaderHeight = 20;
    static constexpr int kMinHeight = 120;
    static constexpr int kFoldedHeight = 19;

    TesseraComment(const QString &p_text, bool p_expanded, int p_width, int p_blockIndex,
                   QGraphicsItem *p_parent = nullptr);
    ~TesseraComment() override;

    static TesseraComment *commentById(const QString &p_id);
    // Every comment there is, on any scene, in no set order.
    static QList<TesseraComment *> allComments();
    void setCommentId(const QString &p_id);
    QJsonArray toJson() const;
    QString toJsonText() const;
    static TesseraComment *fromJson(const QJsonArray &p_array);
    static TesseraComment *fromJsonText(const QString &p_text);
    void updateBlockIndex(const QList<ZVBlockBase *> &p_blocks);
    void attachToBlockIndex(const QList<ZVBlockBase *> &p_blocks);
    void updateAttachment();
    void rememberOrigin();
    void setContentText(const QString &p_text, int p_cursor);
    void focusEditor();
    void setExpanded(bool p_expanded);
    void setBlock(ZVBlockBase *p_block);
    QString text() const;
    QString title() const;

    QRectF boundingRect() const override;
    void paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget) override;

    // The block the comment belongs to, or null for a free comment.
    ZVBlockBase *block() const { return m_block; }
    // Records the owning block without moving the comment there (a command places it).
    void assignBlock(ZVBlockBase *p_block) { m_block = p_block; }
    // Makes the comment a free one, out of its block.
    void detachFromBlock();
    const QString &commentId() const { return m_commentId; }
    // Where rememberOrigin found the comment: its block and position.
    const QString &originBlockId() const { return m_originBlockId; }
    QPoint originPos() const { return m_originPos; }
    bool isExpanded() const { return m_expanded; }
    int blockIndex() const { return m_blockIndex; }
    QGraphicsTextField *textField() const { return m_textField; }
    QGraphicsLineItem *connector() const { return m_connector; }

public slots:
    void onContentsTextChanged();
    void onContentTextUndo();
    void onContentTextRedo();

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *p_event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *p_event) override;

private:
    ZVBlockBase *m_block = nullptr;
    QString m_originBlockId;
    bool m_originExpanded = true;
    QPoint m_originPos;
    QString m_lastText;
    QGraphicsPathItem *m_header = nullptr;
    QGraphicsLabel *m_title = nullptr;
    QGraphicsTextField *m_textField = nullptr;
    ExpandButton *m_expander = nullptr;
    QGraphicsLineItem *m_connector = nullptr;
    CommentShadow *m_shadow = nullptr;
    QString m_commentId;
    bool m_recordEdits = true;
    int m_cursorPosition = 0;
    bool m_expanded = true;
    int m_blockIndex = -1;
    QSizeF m_size;
    QSizeF m_expandedSize;

    void makeExpandButton();
    QPainterPath expanderPath() const;
    void layoutText();
    void updateTitle();
    void placeBesideBlock();
    void drawConnector();
};
