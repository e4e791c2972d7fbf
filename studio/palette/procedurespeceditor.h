#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <functional>

class BlockArg;
class QGraphicsItem;
class QGraphicsTextField;
class QGraphicsView;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class ScriptsPane;
class ZVBlockBase;
class ZVBlockShape;

// The modal dialog that makes a new custom block or edits an existing one: a
// preview of name, labels and parameter slots, each checked as it loses focus
// and again on confirmation.
class ProcedureSpecEditor : public QDialog
{
    Q_OBJECT
public:
    ProcedureSpecEditor(const QString &p_spec, const QStringList &p_names, QWidget *p_parent = nullptr);
    ~ProcedureSpecEditor() override;

    void setSpec(const QString &p_spec, const QStringList &p_names);
    void setTakenNames(const QStringList &p_names) { m_takenNames = p_names; }
    // The canvas an edit changes the calls and the history of; none: only the definition.
    void setCanvas(ScriptsPane *p_canvas);
    QStringList takenNames() const { return m_takenNames; }
    void setEditMode(bool p_on);
    static void setEditedBlock(ZVBlockBase *p_block);
    static ZVBlockBase *editedBlock();

    QString specString() const;
    QStringList argNames() const;
    QStringList argDefaults() const;
    static QString uniqueName(const QString &p_name, const QStringList &p_list);

    // Adds a part as the option buttons do: 1 number, 2 text, 3 boolean parameter, 4 label.
    void addOption(int p_id);
    QList<QGraphicsItem *> parts() const { return m_parts; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QLabel *messageLabel() const { return m_messageLabel; }
    QGraphicsView *view() const { return m_view; }
    QList<QPushButton *> optionButtons() const { return m_optionButtons; }
    // The text a part shows: a label's text or a parameter's name.
    static QString partText(QGraphicsItem *p_part);
    static void setPartText(QGraphicsItem *p_part, const QString &p_text);
    void selectPart(int p_index);

public slots:
    void onOptionsBtnClicked();
    void onComfirmBtnClicked();
    void onCancelBtnClicked();
    void onMoreBtnClicked();
    void onTextFieldChanged();
    void onTextFieldFocusEvent(QGraphicsTextField *p_sender, bool p_in);
    void onBlockArgFocusEvent(QGraphicsTextField *p_sender, bool p_in);
    void onDeleteItem();
    void onToolTipTimeout();
    void onDelayTimeout();

protected:
    void resizeEvent(QResizeEvent *p_event) override;

private:
    QGraphicsTextField *newTextField(const QString &p_text);
    BlockArg *newParameter(const QString &p_kind, const QString &p_name);
    void addPart(QGraphicsItem *p_part);
    void fixLayout(bool p_update);
    void updateDeleteButton();
    bool isVaildLabel(QGraphicsTextField *p_field, int p_index);
    bool isVaildBlockArg(BlockArg *p_slot, int p_index);
    // Normalises the text; false (with the message) when it had to be rewritten.
    bool normalise(QGraphicsItem *p_part, QString &p_text);
    void failAt(int p_index, const QString &p_message);
    void makeNamesUnique();
    void postDelayed(const std::function<void()> &p_action);
    void showToolTip(const QPoint &p_pos, const QString &p_text);
    QGraphicsTextField *fieldOf(QGraphicsItem *p_part) const;
    QPoint partViewPos(QGraphicsItem *p_part) const;
    void applyEdit();

    QPointer<ScriptsPane> m_canvas;
    QGraphicsView *m_view = nullptr;
    ZVBlockShape *m_outline = nullptr;
    QList<QGraphicsItem *> m_parts;
    int m_currentIndex = 0;
    QToolButton *m_moreButton = nullptr;
    QWidget *m_optionsPanel = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QGraphicsItem *m_selectedPart = nullptr;
    QList<QPushButton *> m_optionButtons;
    QLabel *m_messageLabel = nullptr;
    QPoint m_messagePos;
    QTimer *m_messageTimer = nullptr;
    QTimer *m_delayTimer = nullptr;
    QList<std::function<void()>> m_pendingActions;
    QColor m_fieldColour{9, 172, 242};
    QColor m_focusColour{140, 211, 242};
    QStringList m_takenNames;
    bool m_editMode = false;
};
