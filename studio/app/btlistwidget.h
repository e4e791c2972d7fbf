#pragma once

#include <QMap>
#include <QPointer>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The touch-friendly list of Bluetooth devices on the manual connect page: one
// large button per device, "name(signal)", pressed to choose it, dragged to scroll.
class BtListWidget : public QWidget
{
    Q_OBJECT
public:
    explicit BtListWidget(QWidget *p_parent = nullptr);

    void addDevice(const QString &p_devId, const QString &p_name, int p_rssi);
    void clearDevices();
    // The buttons in list order (for the views that test the list).
    QList<QPushButton *> buttons() const;
    QScrollArea *scrollArea() const { return m_scrollArea; }

signals:
    void btClicked(QString p_devId);

public slots:
    void onButtonClicked();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void resizeEvent(QResizeEvent *p_event) override;

private:
    struct Entry
    {
        QString text;
        QPointer<QPushButton> button;
    };
    void updateButton(QPushButton *p_button, const QString &p_name, int p_rssi);
    void resizeContent();

    QWidget *m_header;
    QScrollArea *m_scrollArea;
    QWidget *m_content;
    QVBoxLayout *m_contentLayout;
    QMap<QString, Entry> m_devices;
    int m_pressX = 0;
    int m_pressY = 0;
    int m_pressValue = 0;
};
