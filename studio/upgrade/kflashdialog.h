#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QProgressBar;
class QPushButton;
class QTextEdit;

// Flashes one of the AI vision module's four firmware programs over a serial
// port through the embedded Python interpreter's flashing script.
class KFlashDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KFlashDialog(QWidget *parent = nullptr);

    void showFirmwareInfo(int p_typeId, const QString &p_kindText);
    bool isFlashing() const { return m_flashing; }

    QTextEdit *log() const { return m_log; }
    QProgressBar *progressBar() const { return m_progress; }
    QWidget *progressRow() const { return m_progressRow; }
    QComboBox *portBox() const { return m_portBox; }
    QComboBox *kindBox() const { return m_kindBox; }
    QPushButton *downloadButton() const { return m_download; }
    QPushButton *cancelButton() const { return m_cancel; }

    static const QStringList k210Kinds;
    static QString lastPort;
    static QString headerText;
    // The serial ports offered; the system's list unless a test gives its own.
    static std::function<QStringList()> &portLister();

public slots:
    void onOKClicked();
    void onKFlashProgress(int p_value);
    void onKFlashFinished(bool ret);
    void onPortAdded(QString name);
    void onPortRemoved(QString name);
    void onDevicesCurrentIndexChanged(QString);

protected:
    void closeEvent(QCloseEvent *p_event) override;
    void keyPressEvent(QKeyEvent *p_event) override;

private:
    void fillPorts();
    void toast(const QString &p_text);

    QTextEdit *m_log;
    QProgressBar *m_progress;
    QWidget *m_progressRow;
    QComboBox *m_portBox;
    QComboBox *m_kindBox;
    QPushButton *m_download;
    QPushButton *m_cancel;
    bool m_flashing = false;
};
