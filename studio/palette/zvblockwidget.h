#pragma once

#include <QPointer>
#include <QSize>
#include <QVector>
#include <QWidget>

class BlockPalette;
class QLabel;
class QToolButton;
class QVBoxLayout;

// The category column at the left edge of the main window: one checkable button
// per palette category, and the trash overlay shown while a canvas item is dragged.
class ZVBlockWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZVBlockWidget(QWidget *p_parent = nullptr);
    ~ZVBlockWidget() override;

    // The palette a click on the checked button closes; none until given.
    void setPalette(BlockPalette *p_palette);

    void uncheckAll();
    void showTrash(bool p_open);
    void hideTrash();

    QVector<QToolButton *> buttons() const { return m_buttons; }
    int currentIndex() const { return m_currentIndex; }
    QSize buttonSize() const { return m_buttonSize; }
    QLabel *trash() const { return m_trash; }
    bool isTrashOpen() const { return m_trashOpen; }

signals:
    void categoryChanged(int p_index);

public slots:
    void btnClicked();
    void onCatagoryChanged(int p_index);
    void onControllerTypeChanged(int p_type);

protected:
    void paintEvent(QPaintEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    void setupUi();
    void rebuildButtons();
    void clearButtons();
    void styleTrash();

    QVector<QToolButton *> m_buttons;
    QVBoxLayout *m_buttonLayout = nullptr;
    QSize m_buttonSize{158, 56};
    int m_currentIndex = -1;
    bool m_trashOpen = false;
    QLabel *m_trash = nullptr;
    QPointer<BlockPalette> m_palette;
};
