#pragma once

#include <QWidget>

class BtListWidget;
class QLabel;
class zvButton;

// The manual page of the Bluetooth connect dialog: the device list and a refresh button.
class ManualConnectWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ManualConnectWidget(QWidget *p_parent = nullptr);

    zvButton *pageButton() const { return m_pageButton; }
    zvButton *refreshButton() const { return m_refreshButton; }
    BtListWidget *list() const { return m_list; }

private:
    QLabel *m_title;
    zvButton *m_pageButton;
    zvButton *m_refreshButton;
    BtListWidget *m_list;
};
