/*
 * Shows and edits text on the canvas while putting off the cost of a text document until something
 * needs it. A light field holds just a string and a colour; it is measured through one shared
 * document and painted from a cache of laid-out texts, both kept per text. Asking for the document
 * or cursor, setting a width, becoming focusable or taking focus calls ensureDocument(), which
 * moves the string and colour into the base item for good. The free functions at the end take a
 * base item pointer, so they make that switch themselves before they touch the cursor or flags,
 * and answer simple queries without it.
 */
#include "qgraphicstextfield.h"

#include <QAbstractGraphicsShapeItem>
#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QCursor>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtDebug>

namespace {
// Set and cleared as one group with bitwise operations, so an item's other interaction flags
// survive a change of editability.
constexpr Qt::TextInteractionFlags kEditorFlags =
    Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
}

namespace {

// A document set up as a text field's own.
QTextDocument *newFieldDocument()
{
    // The document comes from a real text item so that it carries whatever settings such an item
    // gives its own.
    auto *item = new QGraphicsTextItem();
    QTextDocument *document = item->document();
    // Detached from its parent first, or deleting the item would delete the document too. The
    // caller owns the result.
    document->setParent(nullptr);
    delete item;
    // Matches ensureDocument(), which turns undo off for a field's own document as well.
    document->setUndoRedoEnabled(false);
    return document;
}

// One document shared by all fields without their own, to measure text exactly as a
// field's document would.
QTextDocument &sharedDocument(const QFont &p_font, const QString &p_text)
{
    // Each call may replace the text, so a caller must read what it needs from the returned
    // reference before the next call.
    static QTextDocument *document = newFieldDocument();
    // Font and text are set only when they differ, since setting either makes the document lay
    // itself out again.
    if (document->defaultFont() != p_font)
        document->setDefaultFont(p_font);
    if (document->toPlainText() != p_text || document->isEmpty() != p_text.isEmpty())
        document->setPlainText(p_text);
    return *document;
}

// Texts laid out for painting, one per text, painting as a field's document would:
// the slots of a program show a few texts many times, and laying a text out again
// for each paint is what costs. A text of one line paints the glyphs the document
// lays out, without the document's own pass over its frames; others paint through
// the document.
class PaintDocuments
{
public:
    // The document is owned by the cache and freed in clear(). The position, rectangle and glyphs
    // are filled in only when oneLine is true.
    struct Text
    {
        QTextDocument *document = nullptr;
        bool oneLine = false;
        QPointF at;           // where the line's glyphs are drawn from
        QRectF rect;          // the line
        QList<QGlyphRun> glyphs;
    };

    // The returned reference points into the hash, and a later call may clear or grow it, so it
    // has to be used at once.
    const Text &textFor(const QString &p_text)
    {
        // A default-constructed font is the application's font. When that changes, the kept glyphs
        // and documents are all stale and are dropped together.
        const QFont font;
        if (font != m_font) {
            clear();
            m_font = font;
        }
        auto it = m_texts.constFind(p_text);
        if (it != m_texts.constEnd())
            return it.value();
        // A full cache is emptied whole rather than trimmed: with 256 texts kept, the next new one
        // clears them and starts again at one entry.
        if (m_texts.size() >= kMostDocuments)
            clear();
        Text text;
        text.document = newFieldDocument();
        text.document->setDefaultFont(font);
        text.document->setPlainText(p_text);
        // A newline starts a new block, so "a\nb" has two blocks, skips this step and is painted
        // by its document.
        if (text.document->blockCount() == 1)
            layOutLine(text, font);
        return *m_texts.insert(p_text, text);
    }

private:
    static constexpr int kMostDocuments = 256;

    // The one line as the document lays it out: inside its margin, from the left.
    static void layOutLine(Text &p_text, const QFont &p_font)
    {
        const QTextDocument &document = *p_text.document;
        QTextLayout layout(document.begin().text(), p_font);
        layout.setTextOption(document.defaultTextOption());
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            // The width is far beyond that of a real text, so the line does not wrap at the
            // field's edge.
            line.setLineWidth(kUnbounded);
            line.setPosition(QPointF(0, 0));
        }
        layout.endLayout();
        // A line separator or a wrap leaves the rest of the text to the document.
        const int length = document.begin().text().size();
        // For "ab", a line separator and "cd", the text is 5 long but the first line stops at the
        // separator. Returning here leaves oneLine false, so the document draws both lines.
        if (!line.isValid() || line.textStart() + line.textLength() < length)
            return;
        // The document insets its content by this margin on every side; the glyphs need the same
        // offset to land where the document would put them.
        const qreal margin = document.documentMargin();
        p_text.at = QPointF(margin, margin);
        p_text.rect = QRectF(p_text.at, QSizeF(line.naturalTextWidth(), line.height()));
        p_text.glyphs = layout.glyphRuns();
        p_text.oneLine = true;
    }

    void clear()
    {
        // The hash holds plain pointers, so clearing it alone would leak the documents.
        for (const Text &text : qAsConst(m_texts))
            delete text.document;
        m_texts.clear();
    }

    static constexpr qreal kUnbounded = 1e9;
    QFont m_font;
    QHash<QString, Text> m_texts;
};

} // namespace

// Text interaction starts off: the base item makes its text control without any.
QGraphicsTextField::QGraphicsTextField()
{
    unsetCursor();
}

// Const because the getters call it, though it changes the item. It does its work once; later
// calls return at the first test.
void QGraphicsTextField::ensureDocument() const
{
    if (!m_light)
        return;
    auto *self = const_cast<QGraphicsTextField *>(this);
    // Announced while the field is still light: boundingRect() answers from the base item as soon
    // as m_light is false.
    self->prepareGeometryChange();
    m_light = false;
    // Without a colour of its own the field leaves the base item's default untouched.
    if (m_lightColor.isValid())
        self->QGraphicsTextItem::setDefaultTextColor(m_lightColor);
    self->QGraphicsTextItem::setPlainText(m_lightText);
    QTextDocument *doc = self->QGraphicsTextItem::document();
    doc->setUndoRedoEnabled(false);
    // Connected after the text has been moved over, so the switch itself is not reported as a
    // change of text.
    connect(doc, &QTextDocument::contentsChanged, self, &QGraphicsTextField::textChanged);
}

// A light field emits textChanged itself, even for an equal text. Once there is a document, the
// signal comes from its contentsChanged connection instead.
void QGraphicsTextField::setPlainText(const QString &p_text)
{
    if (!m_light) {
        QGraphicsTextItem::setPlainText(p_text);
        return;
    }
    prepareGeometryChange();
    m_lightText = p_text;
    update();
    emit textChanged();
}

QString QGraphicsTextField::toPlainText() const
{
    return m_light ? m_lightText : QGraphicsTextItem::toPlainText();
}

void QGraphicsTextField::setDefaultTextColor(const QColor &p_color)
{
    // Kept in both states; ensureDocument() hands it to the base item when the field switches.
    m_lightColor = p_color;
    if (!m_light)
        QGraphicsTextItem::setDefaultTextColor(p_color);
    update();
}

QColor QGraphicsTextField::defaultTextColor() const
{
    if (m_light)
        return m_lightColor.isValid() ? m_lightColor : QColor(Qt::black);
    return QGraphicsTextItem::defaultTextColor();
}

// Asking for the document ends the light state, even if the caller only reads from it.
// toPlainText(), font() and defaultTextColor() answer without that cost.
QTextDocument *QGraphicsTextField::document() const
{
    ensureDocument();
    return QGraphicsTextItem::document();
}

QTextCursor QGraphicsTextField::textCursor() const
{
    ensureDocument();
    return QGraphicsTextItem::textCursor();
}

void QGraphicsTextField::setTextCursor(const QTextCursor &p_cursor)
{
    ensureDocument();
    QGraphicsTextItem::setTextCursor(p_cursor);
}

void QGraphicsTextField::setTextWidth(qreal p_width)
{
    // A light field has no wrap width: its size is that of the unwrapped text.
    ensureDocument();
    QGraphicsTextItem::setTextWidth(p_width);
}

QFont QGraphicsTextField::font() const
{
    // The application's font, the same one plainTextSize() and drawPlainText() use for light text.
    return m_light ? QFont() : QGraphicsTextItem::font();
}

QSizeF QGraphicsTextField::lightSize() const
{
    return plainTextSize(m_lightText);
}

QSizeF QGraphicsTextField::plainTextSize(const QString &p_text)
{
    // Texts by font key; the table of the last font asked for is at hand.
    static QHash<QString, QHash<QString, QSizeF>> byFont;
    static QFont cachedFont;
    // Points into byFont. Entries are added to byFont only where this pointer is set anew, so it
    // does not outlive a move of the table.
    static QHash<QString, QSizeF> *sizes = &byFont[cachedFont.key()];
    const QFont font;
    if (font != cachedFont) {
        cachedFont = font;
        sizes = &byFont[font.key()];
    }
    auto it = sizes->constFind(p_text);
    if (it != sizes->constEnd())
        return it.value();
    const QSizeF size = sharedDocument(font, p_text).size();
    sizes->insert(p_text, size);
    return size;
}

// The colour is applied while drawing and is no part of the cache, so fields of different colours
// share one entry. An invalid clip leaves nothing out.
void QGraphicsTextField::drawPlainText(QPainter *p_painter, const QString &p_text, const QColor &p_color,
                                       const QRectF &p_clip)
{
    static PaintDocuments *documents = new PaintDocuments();
    const PaintDocuments::Text &text = documents->textFor(p_text);
    if (text.oneLine) {
        // The document leaves out a line outside the clip.
        if (p_clip.isValid() && !p_clip.intersects(text.rect))
            return;
        // Glyph runs carry their own font and take their colour from the pen, so the pen is the
        // only painter state to put back.
        const QPen pen = p_painter->pen();
        p_painter->setPen(p_color);
        for (const QGlyphRun &run : text.glyphs)
            p_painter->drawGlyphRun(text.at, run);
        p_painter->setPen(pen);
        return;
    }
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, p_color);
    context.clip = p_clip;
    text.document->documentLayout()->draw(p_painter, context);
}

// Qt sends this change before the new flags take effect, so the document exists by the time the
// item can take focus.
QVariant QGraphicsTextField::itemChange(GraphicsItemChange p_change, const QVariant &p_value)
{
    // Anything that may type into the field needs the document first.
    if (p_change == ItemFlagsChange && (p_value.toUInt() & ItemIsFocusable))
        ensureDocument();
    return QGraphicsTextItem::itemChange(p_change, p_value);
}

QRectF QGraphicsTextField::boundingRect() const
{
    QRectF rect = m_light ? QRectF(QPointF(0, 0), lightSize()) : QGraphicsTextItem::boundingRect();
    // The minimum only enlarges: with a minimum of 40 by 20, a text of 25 by 24 gives 40 by 24.
    if (m_minimumSize.isValid()) {
        rect.setWidth(qMax(rect.width(), m_minimumSize.width()));
        rect.setHeight(qMax(rect.height(), m_minimumSize.height()));
    }
    return rect;
}

void QGraphicsTextField::paint(QPainter *p_painter, const QStyleOptionGraphicsItem *p_option, QWidget *p_widget)
{
    if (m_backgroundColor.isValid()) {
        p_painter->save();
        p_painter->setPen(Qt::NoPen);
        p_painter->setBrush(m_backgroundColor);
        // The corner values of drawRoundRect are relative to the rectangle's size, on a scale up
        // to 99. They are not lengths, so drawRoundedRect with the same numbers gives other
        // corners.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        p_painter->drawRoundRect(p_option->rect, 5, 5);
        QT_WARNING_POP
        p_painter->restore();
    }
    if (m_light) {
        drawPlainText(p_painter, m_lightText, defaultTextColor(), p_option->exposedRect);
        return;
    }
    QStyleOptionGraphicsItem option(*p_option);
    // Hides the dashed frame the base class draws around a focused item; the item itself keeps its
    // focus.
    option.state &= ~QStyle::State_HasFocus;
    QGraphicsTextItem::paint(p_painter, &option, p_widget);
}

QVariant QGraphicsTextField::inputMethodQuery(Qt::InputMethodQuery p_query) const
{
    return QGraphicsTextItem::inputMethodQuery(p_query);
}

void QGraphicsTextField::OnKeyBoardTextChang(const QString &p_text)
{
    setPlainText(p_text);
}

bool QGraphicsTextField::sceneEvent(QEvent *p_event)
{
    // Tab and Backtab are caught before the base class passes the key to keyPressEvent(), so they
    // put no tab in the text. The signal's argument is true for the backward direction.
    if (p_event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(p_event);
        qDebug() << "QGraphicsTextField::sceneEvent  " << p_event;
        if (key->key() == Qt::Key_Tab) {
            emit tabKeyPress(false);
            p_event->accept();
            return true;
        }
        if (key->key() == Qt::Key_Backtab) {
            emit tabKeyPress(true);
            p_event->accept();
            return true;
        }
    }
    return QGraphicsTextItem::sceneEvent(p_event);
}

void QGraphicsTextField::focusInEvent(QFocusEvent *p_event)
{
    // Makes the document before the base class handles the focus, in case the field is still
    // light.
    ensureDocument();
    qDebug() << "focusInEvent" << hasFocus();
    QGraphicsTextItem::focusInEvent(p_event);
    emit focusEvent(this, true);
}

void QGraphicsTextField::focusOutEvent(QFocusEvent *p_event)
{
    qDebug() << "focusOutEvent" << hasFocus();
    QGraphicsTextItem::focusOutEvent(p_event);
    emit focusEvent(this, false);
}

void QGraphicsTextField::keyPressEvent(QKeyEvent *p_event)
{
    qDebug() << "keyPressEvent: " << p_event->key();
    const int key = p_event->key();
    // In a single-line field Return and Enter act like a forward Tab instead of breaking the line.
    if (!m_multiLine && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit tabKeyPress(false);
        p_event->accept();
        return;
    }
    // Ctrl+Y and the platform's Redo key (Ctrl+Shift+Z here) both redo.
    const Qt::KeyboardModifiers modifiers = p_event->modifiers() & ~Qt::KeypadModifier;
    // Compared for equality, so Ctrl+Shift+Z is not ctrlOnly and goes to redo, not undo.
    const bool ctrlOnly = modifiers == Qt::ControlModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    // Undo and redo leave as signals because the field's document keeps no undo history of its
    // own.
    if (p_event->matches(QKeySequence::Redo) || (ctrlOnly && key == Qt::Key_Y) || (ctrlShift && key == Qt::Key_Z)) {
        emit redo();
        p_event->accept();
        return;
    }
    if (p_event->matches(QKeySequence::Undo) || (ctrlOnly && key == Qt::Key_Z)) {
        emit undo();
        p_event->accept();
        return;
    }
    QGraphicsTextItem::keyPressEvent(p_event);
}

void QGraphicsTextField::keyReleaseEvent(QKeyEvent *p_event)
{
    QGraphicsTextItem::keyReleaseEvent(p_event);
    qDebug() << "keyReleaseEvent: " << p_event->key();
}

namespace {
// Null means either a plain text item or a field that already has its document; in both cases the
// base class's methods can be used directly.
QGraphicsTextField *lightField(const QGraphicsTextItem *p_item)
{
    auto *field = dynamic_cast<const QGraphicsTextField *>(p_item);
    return field && !field->hasDocument() ? const_cast<QGraphicsTextField *>(field) : nullptr;
}
// Must run before cursor or document calls through a base pointer: those methods are not virtual
// in Qt, so they would bypass the field's versions and reach a document without the field's text.
void needDocument(const QGraphicsTextItem *p_item)
{
    if (QGraphicsTextField *field = lightField(p_item))
        field->ensureDocument();
}
} // namespace

void setTextEditable(QGraphicsTextItem *p_item, bool p_on)
{
    // A light field has no editing flags to clear, so it stays light.
    if (!p_on && lightField(p_item)) {
        p_item->unsetCursor();
        return;
    }
    needDocument(p_item);
    if (p_on) {
        p_item->setTextInteractionFlags(p_item->textInteractionFlags() | kEditorFlags);
        p_item->setCursor(Qt::IBeamCursor);
    } else {
        p_item->setTextInteractionFlags(p_item->textInteractionFlags() & ~kEditorFlags);
        p_item->unsetCursor();
    }
}

// Starts editing. An item without focus gets it with all its text selected; one that has focus
// keeps its cursor. A position other than -1 then replaces the selection with a plain cursor.
void beginTextEdit(QGraphicsTextItem *p_item, int p_cursor)
{
    needDocument(p_item);
    // Comes before setFocus(): interaction flags are what make a text item focusable.
    p_item->setTextInteractionFlags(p_item->textInteractionFlags() | kEditorFlags);
    p_item->setCursor(Qt::IBeamCursor);
    QTextCursor cursor = p_item->textCursor();
    if (!p_item->hasFocus()) {
        p_item->setFocus(Qt::OtherFocusReason);
        cursor.select(QTextCursor::Document);
    }
    // characterCount() includes the closing paragraph separator, so "abc" counts 4 and the last
    // valid position is 3. A request for 9 becomes 3, and one for -5 becomes 0.
    if (p_cursor != -1)
        cursor.setPosition(qBound(0, p_cursor, p_item->document()->characterCount() - 1));
    p_item->setTextCursor(cursor);
}

int cursorPosition(const QGraphicsTextItem *p_item)
{
    // A field without its document has never had a cursor moved: it is at the start.
    if (lightField(p_item))
        return 0;
    return p_item->textCursor().position();
}

void setCursorPosition(QGraphicsTextItem *p_item, int p_position)
{
    needDocument(p_item);
    QTextCursor cursor = p_item->textCursor();
    // Clamped as in beginTextEdit(); moving the cursor this way also drops a selection.
    cursor.setPosition(qBound(0, p_position, p_item->document()->characterCount() - 1));
    p_item->setTextCursor(cursor);
}

bool hasSelection(const QGraphicsTextItem *p_item)
{
    if (lightField(p_item))
        return false;
    return p_item->textCursor().hasSelection();
}

void selectAll(QGraphicsTextItem *p_item)
{
    needDocument(p_item);
    // textCursor() returns a copy, so the selection shows only once the cursor is set back on the
    // item.
    QTextCursor cursor = p_item->textCursor();
    cursor.select(QTextCursor::Document);
    p_item->setTextCursor(cursor);
}

void clearSelection(QGraphicsTextItem *p_item)
{
    if (lightField(p_item))
        return;
    QTextCursor cursor = p_item->textCursor();
    cursor.clearSelection();
    p_item->setTextCursor(cursor);
}

void setBackgroundColor(QGraphicsTextField *p_item, const QColor &p_color)
{
    p_item->setBackground(p_color);
}

// The painter keeps this brush, pen and antialiasing afterwards; a caller that needs its earlier
// state saves it first.
void drawRoundedBackground(const QGraphicsItem *p_item, QPainter *p_painter, const QColor &p_fill,
                           const QColor &p_border)
{
    p_painter->setBrush(p_fill);
    p_painter->setPen(QPen(p_border, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_painter->setRenderHint(QPainter::Antialiasing, true);
    p_painter->drawRoundedRect(p_item->boundingRect(), 4, 4);
}

void setBrushColor(QAbstractGraphicsShapeItem *p_item, const QColor &p_color)
{
    p_item->setBrush(QBrush(p_color, Qt::SolidPattern));
}
