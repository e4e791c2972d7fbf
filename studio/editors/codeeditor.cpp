/*
 * Lays zoom buttons and a watermark over a Scintilla editor. A button click passes through the
 * editor's own signal to a slot that sets the zoom, and Scintilla's zoom notification then writes
 * the new level to the configuration. Both overlays are placed by hand after a resize.
 */
#include "codeeditor.h"

#include "config.h"
#include "zoombuttons.h"

#include <QLabel>
#include <QMouseEvent>

CodeEditor::CodeEditor(QWidget *p_parent)
    : QsciScintilla(p_parent)
    , m_zoomButtons(new ZoomButtons(this))
    , m_watermark(new QLabel(this))
{
    // The label lies over the text, so mouse events must pass through it to reach the editor.
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_watermark->setScaledContents(true);
    connect(m_zoomButtons, &ZoomButtons::zoomButtonClicked, this, &CodeEditor::zoomButtonClicked);
    connect(this, &CodeEditor::zoomButtonClicked, this, &CodeEditor::onZoomButtonClicked);
    connect(this, &QsciScintillaBase::SCN_ZOOM, this, &CodeEditor::onZoomChanged);
}

int CodeEditor::zoomLevel() const
{
    return static_cast<int>(const_cast<CodeEditor *>(this)->SendScintilla(SCI_GETZOOM));
}

void CodeEditor::onZoomButtonClicked(int p_zoomType)
{
    int level = zoomLevel();
    if (p_zoomType == 1)
        ++level;
    else if (p_zoomType == 2)
        --level;
    else if (p_zoomType == 3)
        level = 0;
    zoomTo(level);
}

void CodeEditor::onZoomChanged()
{
    // Until setZoomConfigKey has run there is no key to store the level under.
    if (m_zoomConfigKey.isEmpty())
        return;
    Config::setString(m_zoomConfigKey, QString::number(zoomLevel()));
    Config::save();
}

void CodeEditor::setZoomConfigKey(const QString &p_key)
{
    m_zoomConfigKey = p_key;
    const QString stored = Config::getString(p_key);
    if (stored.isEmpty())
        return;
    zoomTo(stored.toInt());
}

void CodeEditor::setWatermark(const QPixmap &p_pixmap)
{
    m_watermark->setPixmap(p_pixmap);
    placeWatermark();
}

void CodeEditor::emptyUndoBuffer()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void CodeEditor::placeWatermark()
{
    const QPixmap *pixmap = m_watermark->pixmap();
    if (!pixmap || pixmap->isNull())
        return;
    const int w = width();
    const int h = height();
    int pw = pixmap->width();
    int ph = pixmap->height();
    // With width 1000 and a 1200x300 pixmap, 1200 exceeds 768, so the label becomes 800x200, 40
    // pixels from the right and bottom edges.
    if (double(pw) > (w - 40) * 0.8) {
        const int scaled = static_cast<int>(w * 0.8);
        ph = pw > 0 ? ph * scaled / pw : ph;
        pw = scaled;
    }
    m_watermark->setGeometry(w - pw - 40, h - ph - 40, pw, ph);
}

void CodeEditor::mousePressEvent(QMouseEvent *p_event)
{
    // The base class moves the cursor first, so the signal carries the clicked position.
    QsciScintilla::mousePressEvent(p_event);
    int line = 0;
    int index = 0;
    getCursorPosition(&line, &index);
    emit mousePress(line, index);
}

void CodeEditor::resizeEvent(QResizeEvent *p_event)
{
    QsciScintilla::resizeEvent(p_event);
    placeWatermark();
    m_zoomButtons->setGeometry(width() - 40, 10, 30, 90);
}
