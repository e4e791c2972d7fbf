/*
 * Declares the tile chooser, which only reports what was pressed. A receiver of its signals asks
 * for the selected type and does the storing or closing itself.
 */
#pragma once

#include <QList>
#include <QSize>
#include <QWidget>

class QLabel;
class QListWidget;
class QListWidgetItem;
class zvButton;

// The controller models offered, as a row of picture tiles.
class ControllerSelector : public QWidget
{
    Q_OBJECT
public:
    // One row of the fixed model table; type is the number that identifies the model to callers.
    struct Item
    {
        int type;
        QString name;
        QString icon;
        QString description;
    };
    // Item data role that holds a tile's type, written by fillList and read wherever a row is
    // matched to a type.
    static constexpr int kTypeRole = 100;

    explicit ControllerSelector(QWidget *p_parent = nullptr);

    static const QList<Item> &ensureItems();
    static QSize iconSize();

    // 0 while no tile is current.
    int currentType() const;
    void setCurrentType(int p_type);

    QListWidget *list() const { return m_list; }
    zvButton *closeButton() const { return m_closeButton; }

signals:
    // Also emitted by the confirm button while no tile is selected, so receivers must check
    // currentType for 0.
    void controllerChanged();
    void closeButtonClicked();

public slots:
    void onItemDoubleClicked(QListWidgetItem *p_item);

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    QWidget *createButtonRow(QWidget *p_parent);
    void fillList();

    QListWidget *m_list = nullptr;
    zvButton *m_closeButton = nullptr;
    QLabel *m_restartHint = nullptr;
};
