#pragma once

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;
class zvButton;

namespace notification {
class Observer;
}

// The strip of round buttons over the canvas; each opens or closes one side panel
// with the frameless panel animation and lines open panels up side by side.
class ToolBox : public QWidget
{
    Q_OBJECT
public:
    struct Entry
    {
        zvButton *button = nullptr;
        QWidget *panel = nullptr;
    };

    explicit ToolBox(QWidget *p_parent);
    ~ToolBox() override;

    void addPanel(QWidget *p_panel, const QString &p_iconPath);
    // Takes the panel's button out; the panel itself stays its owner's.
    void removePanel(QWidget *p_panel);
    void setDebugPanel(QWidget *p_panel, const QString &p_iconPath);
    void setChartPanel(QWidget *p_panel, const QString &p_iconPath);
    QPoint panelPosition(QWidget *p_panel);

    // The widget the panels line up left of; by default the parent's "ZoomButtons" child.
    void setAnchorWidget(QWidget *p_anchor) { m_anchor = p_anchor; }
    // The tool box of panels belongs to the serial controllers.
    void showForControllerType(int p_type);
    // Global position of a chart window's entry in the chart bar (the chart bar knows it).
    void setChartItemLocator(const std::function<QPoint(QWidget *)> &p_locator) { m_chartItemLocator = p_locator; }

    zvButton *buttonOf(QWidget *p_panel) const { return m_panels.value(p_panel).button; }
    int panelCount() const { return m_panels.size(); }

public slots:
    void onButtonClocked();

protected:
    void resizeEvent(QResizeEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void applySizeRule();
    QWidget *anchorWidget() const;
    // The strip's rectangle where the panel is placed: on the screen for a tool window.
    QRect anchorGeometryFor(QWidget *p_panel) const;
    void followWindow();
    QPoint keptOnScreen(QWidget *p_panel, QPoint p_place, const QRect &p_anchor);
    void replacePanels();
    void takeHidePoint(QWidget *p_dialog);

    QMap<QWidget *, Entry> m_panels;
    QWidget *m_background = nullptr;
    QWidget *m_debugPanel = nullptr;
    QWidget *m_chartPanel = nullptr;
    QVBoxLayout *m_layout = nullptr;
    notification::Observer *m_hidePointObserver = nullptr;
    QWidget *m_anchor = nullptr;
    std::function<QPoint(QWidget *)> m_chartItemLocator;
    QPointer<QWidget> m_followedWindow;
};
