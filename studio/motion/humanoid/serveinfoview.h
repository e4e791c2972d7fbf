#pragma once

#include "zvdialog.h"

#include <QMap>
#include <QPoint>
#include <QPointer>

#include <climits>

namespace notification {
class Observer;
}
class QScrollArea;
class QTimer;
class QVBoxLayout;
class ServeInfoItem;
class TransporterAsync;

// The servo information panel of controller type 19: while shown it asks the
// controller once a second for its servo positions and lists one row per servo that
// answers, each with buttons that release and restore its torque.
class ServeInfoView : public zvDialog
{
    Q_OBJECT
public:
    explicit ServeInfoView(QWidget *p_canvas);
    ~ServeInfoView() override;

    void adjustContentSize() override;

    static int itemHeight;
    static int itemWidth;

    const QMap<int, ServeInfoItem *> &rows() const { return items; }
    QWidget *contentsWidget() const { return contents; }
    QScrollArea *scroll() const { return scrollArea; }
    bool isPolling() const;

public slots:
    void onTimeout();
    void onAnimationShowFinished();
    void onReleaseTorqueClicked();
    void onRestoreTorqueClicked();
    void onReadServeValueReceive(const QByteArray &p_data);

protected:
    void showEvent(QShowEvent *p_event) override;
    void hideEvent(QHideEvent *p_event) override;
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void setItem(int p_serve, const QString &p_text);

    QWidget *m_canvas;
    QMap<int, ServeInfoItem *> items;
    QVBoxLayout *itemsLayout;
    QScrollArea *scrollArea;
    QWidget *contents;
    QTimer *pollTimer;
    TransporterAsync *transporter;
    notification::Observer *m_hideObserver = nullptr;
    bool hidden = true;
    QPoint pressPos{INT_MIN, INT_MIN};
    int pressScrollValue = 0;
};
