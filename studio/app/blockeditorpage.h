#pragma once

class BlockPalette;
class BlockToolBox;
class CodePreview;
class DragWidget;
class QHBoxLayout;
class QSplitter;
class QVBoxLayout;
class QWidget;
class ScriptsPane;
class ZVBlockWidget;
class ZWToolBar;

// The main window's block-editor page: the tool bar on top; below it the category column,
// the canvas and the code preview in the splitter; the block palette floating over the
// canvas, or under the canvas the icon-block strip. The window builds it step by step in
// its layout order and wires the parts to its slots.
class BlockEditorPage
{
public:
    BlockEditorPage() = default;
    BlockEditorPage(const BlockEditorPage &) = delete;
    BlockEditorPage &operator=(const BlockEditorPage &) = delete;

    // The page widget "mainWidget" and its tool bar (p_window parents the tool bar's dialogs).
    void createPage(QWidget *p_window);
    // The category column (block style 1; parent the window) and the splitter.
    void createColumnAndSplitter(QWidget *p_window, bool p_withColumn);
    // The canvas for the controller type, in the splitter's pane 0.
    void createCanvas(QWidget *p_window, int p_type);
    // The preview pane (parent the window), not yet in the splitter.
    void createCodePreview(QWidget *p_window);
    // Closes the layout; the icon-block style adds its palette strip and drops the preview.
    void finishLayout(bool p_iconBlocks);
    // The floating palette of block style 1, hidden, feeding the canvas.
    void createBlockPalette();
    // The one drag picture, hidden.
    void createDragWidget();

    QWidget *widget() const { return m_widget; }
    ZWToolBar *toolBar() const { return m_toolBar; }
    ZVBlockWidget *categoryColumn() const { return m_categoryColumn; }
    DragWidget *dragWidget() const { return m_dragWidget; }
    QSplitter *splitter() const { return m_splitter; }
    ScriptsPane *canvas() const { return m_canvas; }
    CodePreview *codeView() const { return m_codeView; }
    BlockPalette *blockPalette() const { return m_blockPalette; }
    BlockToolBox *blockToolBox() const { return m_blockToolBox; }

    // The palette at the canvas's top-left corner, as high as the canvas, on p_category.
    void showPaletteOn(int p_category);
    // Hiding the palette also unchecks the category column.
    void showPalette(bool p_visible);
    // Rebuilds the palette page shown when it is one of the dynamic pages.
    void refreshPalette();

private:
    QWidget *m_widget = nullptr;
    QVBoxLayout *m_vertical = nullptr;
    QHBoxLayout *m_horizontal = nullptr;
    ZWToolBar *m_toolBar = nullptr;
    ZVBlockWidget *m_categoryColumn = nullptr;
    QSplitter *m_splitter = nullptr;
    ScriptsPane *m_canvas = nullptr;
    CodePreview *m_codeView = nullptr;
    BlockPalette *m_blockPalette = nullptr;
    BlockToolBox *m_blockToolBox = nullptr;
    DragWidget *m_dragWidget = nullptr;
};
