#pragma once

#include <QWidget>

class BlockPaletteH;
class KindButton;
class QLabel;
class ScriptsPane;

// The palette strip of the icon-block style: the palette, category tabs standing
// on its top edge and the trash that covers it while a block is dragged.
class BlockToolBox : public QWidget
{
    Q_OBJECT
public:
    explicit BlockToolBox(QWidget *p_parent);
    ~BlockToolBox() override;

    // The box made last; the gesture engine shows its trash.
    static BlockToolBox *current();

    void setScriptsPane(ScriptsPane *p_canvas);
    void showTrash(bool p_open);
    void hideTrash();
    void selectKind(KindButton *p_tab);

    BlockPaletteH *palette() const { return m_palette; }
    const QList<KindButton *> &kindButtons() const { return m_kindButtons; }
    KindButton *selected() const { return m_selected; }
    QLabel *trash() const { return m_trash; }
    bool trashOpen() const { return m_trashOpen; }

public slots:
    void onButtonClicked();

protected:
    void moveEvent(QMoveEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void createKindButtons();
    void layoutKindButtons();
    void setTrashOpen(bool p_open);
    QRect tabGeometry(int p_index, bool p_selected) const;

    bool m_trashOpen = false;
    QLabel *m_trash = nullptr;
    BlockPaletteH *m_palette = nullptr;
    QList<KindButton *> m_kindButtons;
    KindButton *m_selected = nullptr;
};
