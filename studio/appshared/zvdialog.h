#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <climits>

class QLabel;
class QParallelAnimationGroup;
class zvButton;

// Base of the studio's floating panels: a frameless, rounded tool window with a
// title bar and a close button, dragged by the mouse, that grows out of and
// shrinks into a point on the screen.
class zvDialog : public QWidget
{
    Q_OBJECT
public:
    static constexpr QPoint kUnsetPoint{INT_MIN, INT_MIN};

    explicit zvDialog(QWidget *p_parent = nullptr);

    virtual void adjustContentSize();

    void showAnimated(const QPoint &p_from = kUnsetPoint);
    void hideAnimated(const QPoint &p_to);

    // 50 to 500 ms: a fifth of the distance in pixels.
    static int animationDuration(const QPoint &p_from, const QPoint &p_to);

    QWidget *content() const { return m_content; }
    QWidget *titleBar() const { return m_titleBar; }
    // The words on the title bar, left of the close button; also the window's title.
    void setTitle(const QString &p_title);
    QString title() const;
    zvButton *closeButton() const { return m_closeButton; }
    bool isAnimating() const { return m_showing || m_hiding; }
    bool wasShown() const { return m_shown; }

    QPoint hidePoint() const { return m_hidePoint; }
    void setHidePoint(const QPoint &p_point) { m_hidePoint = p_point; }
    QPoint homePosition() const { return m_homePos; }
    QSize homeSize() const { return m_homeSize; }
    void setHomeGeometry(const QPoint &p_pos, const QSize &p_size)
    {
        m_homePos = p_pos;
        m_homeSize = p_size;
    }
    bool hasHomeGeometry() const { return m_homePos != kUnsetPoint && m_homeSize != QSize(INT_MIN, INT_MIN); }

signals:
    void animationHideFinished();
    void animationShowFinished();

public slots:
    void onCloseButtonClicked();

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;

private:
    void createTitleBar();
    QPoint toParent(const QPoint &p_global) const;

    QWidget *m_background = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_title = nullptr;
    zvButton *m_closeButton = nullptr;
    bool m_showing = false;
    bool m_hiding = false;
    QPoint m_hidePoint{0, 0};
    QPoint m_homePos = kUnsetPoint;
    QSize m_homeSize{INT_MIN, INT_MIN};
    QParallelAnimationGroup *m_hideAnimation = nullptr;
    QParallelAnimationGroup *m_showAnimation = nullptr;
    bool m_shown = false;
};

Q_DECLARE_METATYPE(zvDialog *)
