#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
namespace setting {
class AboutPanel;
}

// The frameless box with the studio's name, version, build date and resource version, and
// the update corner (setting::AboutPanel).
class aboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit aboutDialog(QWidget *p_parent = nullptr);

    // The third line: empty without the updater, else "资源: " and the version or "资源错误".
    static QString resourceLine();

    QLabel *titleLabel() const { return m_title; }
    QLabel *nameLabel() const { return m_name; }
    QLabel *versionLabel() const { return m_version; }
    QLabel *resourceLabel() const { return m_resource; }
    setting::AboutPanel *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    QLabel *m_title;
    QPushButton *m_close;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_version;
    QLabel *m_resource;
    setting::AboutPanel *m_panel;
};
