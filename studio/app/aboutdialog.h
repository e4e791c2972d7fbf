#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The frameless box with the studio's name, version, build date and resource version.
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

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    QLabel *m_title;
    QPushButton *m_close;
    QLabel *m_icon;
    QLabel *m_name;
    QLabel *m_version;
    QLabel *m_resource;
};
