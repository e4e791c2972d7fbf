#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSlider;

// A number box for -100..100 whose drop button opens a horizontal slider in a
// small always-on-top window under the box.
class ZvComboBox : public QWidget
{
    Q_OBJECT
public:
    explicit ZvComboBox(QWidget *p_parent = nullptr);
    ~ZvComboBox() override;

    virtual void showPopup();
    virtual void hidePopup();

    QSlider *slider() const { return m_slider; }
    QLineEdit *numberField() const { return m_numberField; }
    QPushButton *dropButton() const { return m_dropButton; }

signals:
    void valueChanged(int value);

public slots:
    void onDropdownPressed();
    void onEditTextChanged(const QString &p_text);
    void onSliderValueChanged(int p_value);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;
    void moveEvent(QMoveEvent *p_event) override;

private:
    QSlider *m_slider = nullptr;
    QElapsedTimer m_shownAt;
    QLineEdit *m_numberField = nullptr;
    QPushButton *m_dropButton = nullptr;
};
