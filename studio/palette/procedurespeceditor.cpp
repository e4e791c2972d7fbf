/*
 * Edits the signature of a custom block as a row of graphics items: text fields for the name and
 * labels, and BlockArg slots for the parameters, kept in m_parts in display order. setSpec()
 * builds the row from a spec such as "jump %n high %b"; specString(), argNames() and argDefaults()
 * read it back. Changes of text or focus lay the row out again, renumber duplicate parameter names
 * and check the part that was left. A failed check queues its message and its focus change on a
 * zero timer, so they run after the current event. Confirmation checks the parts again and, in
 * edit mode, rewrites the definition and its calls before accepting. Edit mode relies on setSpec()
 * and setTakenNames() having run before setEditMode().
 */
#include "procedurespeceditor.h"

#include "blockarg.h"
#include "commonhelper.h"
#include "makebuttonstylesheet.h"
#include "paletteresources.h"
#include "qgraphicstextfield.h"
#include "scriptspane.h"
#include "trtext.h"
#include "zvblockbase.h"
#include "zvblockshape.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Dynamic property that carries a row's id on its button, so one slot can serve all the option
// buttons.
const char kOptionProperty[] = "PROPERTY_NAME_ID";
const QColor kProcedureColor(49, 112, 240);

// The id is what addOption() switches on. The label is only marked for translation here; the
// constructor passes it through tr().
struct OptionRow
{
    const char *label;
    int id;
    const char *normal;
    const char *pressed;
};

// There is no row for id 2, the string parameter: addOption() accepts it, but the panel has no
// button for it.
const OptionRow kOptionRows[] = {
    {QT_TRANSLATE_NOOP("ProcedureSpecEditor", "添加一个数字参数"), 1, ":/pe_argtype_number_nol.png",
     ":/pe_argtype_number_pre.png"},
    {QT_TRANSLATE_NOOP("ProcedureSpecEditor", "添加一个布尔参数"), 3, ":/pe_argtype_bool_nol.png",
     ":/pe_argtype_bool_pre.png"},
    {QT_TRANSLATE_NOOP("ProcedureSpecEditor", "添加文本标签"), 4, ":/pe_argtype_text_nol.png",
     ":/pe_argtype_text_pre.png"},
};

// Kind letter, the first name of a new slot, the default value.
struct ParameterKind
{
    const char *kind;
    const char *firstName;
    const char *defaultValue;
};

const ParameterKind kParameterKinds[] = {
    {"b", "boolean1", "0"},
    {"n", "number1", "1"},
    {"s", "string1", ""},
};

// The result points into the static table, so it stays valid; null means an unknown kind, which
// callers must test for.
const ParameterKind *parameterKind(const QString &p_kind)
{
    for (const ParameterKind &row : kParameterKinds)
        if (p_kind == QLatin1String(row.kind))
            return &row;
    return nullptr;
}

// One slot shared by all instances of the dialog. The QPointer turns null when the block is
// deleted, so applyEdit() never meets a dangling pointer.
QPointer<ZVBlockBase> &editedBlockSlot()
{
    static QPointer<ZVBlockBase> block;
    return block;
}

// Trims the text, reduces each run of whitespace to one space and turns the spaces left into
// underscores: "  my  block " becomes "my_block". A spec is split at spaces, so a part has to be a
// single word.
QString normalised(const QString &p_text)
{
    QString text = p_text.simplified();
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

// Also matches an empty text, so callers test for emptiness first. It is separate from nameStart()
// so that "1abc", which passes here and fails there, gets the message about its first character.
const QRegularExpression &nameCharacters()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z0-9_]*$"));
    return re;
}

const QRegularExpression &nameStart()
{
    static const QRegularExpression re(QStringLiteral("^[a-zA-Z_][a-zA-Z0-9_]*$"));
    return re;
}

} // namespace

ProcedureSpecEditor::ProcedureSpecEditor(const QString &p_spec, const QStringList &p_names, QWidget *p_parent)
    : QDialog(p_parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    // The id selector in the stylesheet below matches on this object name.
    setObjectName(QStringLiteral("ProcedureSpecEditor"));
    initPaletteResources();
    setStyleSheet(QStringLiteral("QDialog#ProcedureSpecEditor{background-color:rgb(255,255,255);}"));
    resize(600, 400);

    m_view = new QGraphicsView(this);
    m_view->setObjectName(QStringLiteral("PSE_graphicsView"));
    m_view->setStyleSheet(
        QStringLiteral("QGraphicsView#PSE_graphicsView{border:none; background-color:rgb(245,245,245);}"));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    // Without this the view would centre a scene smaller than itself, and the row would shift
    // while it grows.
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_view->setScene(new QGraphicsScene(this));
    m_outline = new ZVBlockShape(ZVBlockShapeBase::Command, kProcedureColor);
    m_view->scene()->addItem(m_outline);
    m_outline->setPos(10, 10);

    m_moreButton = new QToolButton(this);
    m_moreButton->setText(TRText::instance()->text(QStringLiteral("k_option")));
    m_moreButton->hide();
    connect(m_moreButton, &QToolButton::released, this, &ProcedureSpecEditor::onMoreBtnClicked);

    m_optionsPanel = new QWidget(this);
    auto *options = new QVBoxLayout(m_optionsPanel);
    options->setSpacing(10);
    options->addStretch(1);
    for (const OptionRow &row : kOptionRows) {
        auto *line = new QHBoxLayout();
        line->addStretch(1);
        auto *label = new QLabel(tr(row.label), m_optionsPanel);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        line->addWidget(label, 2);
        auto *button = new QPushButton(m_optionsPanel);
        button->setMinimumSize(100, 30);
        button->setProperty(kOptionProperty, row.id);
        const QString normal = QString::fromLatin1(row.normal);
        const QString pressed = QString::fromLatin1(row.pressed);
        if (row.id == 4) {
            button->setText(tr("文本"));
            button->setStyleSheet(makeButtonStyleSheet(normal, pressed, normal, QStringLiteral("rgb(110,227,222)")));
        } else {
            // A button held down under the pointer matches both :hover and :pressed. Of two equal
            // matches the later rule wins, so :pressed has to stay last.
            button->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1)} ").arg(normal)
                                  + QStringLiteral("QPushButton:hover {border-image:url(%1)}").arg(pressed)
                                  + QStringLiteral("QPushButton:pressed {border-image:url(%1)}").arg(normal));
        }
        connect(button, &QPushButton::released, this, &ProcedureSpecEditor::onOptionsBtnClicked);
        line->addWidget(button);
        line->addStretch(2);
        options->addLayout(line, 1);
        m_optionButtons.append(button);
    }

    m_deleteButton = new QPushButton(this);
    m_deleteButton->setObjectName(QStringLiteral("PSE_deleteButton"));
    m_deleteButton->setFixedSize(25, 18);
    m_deleteButton->hide();
    connect(m_deleteButton, &QPushButton::released, this, &ProcedureSpecEditor::onDeleteItem);

    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("PSE_comfirmBtn"));
    ok->setMinimumSize(100, 30);
    connect(ok, &QPushButton::released, this, &ProcedureSpecEditor::onComfirmBtnClicked);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("PSE_cancelBtn"));
    cancel->setMinimumSize(100, 30);
    connect(cancel, &QPushButton::released, this, &ProcedureSpecEditor::onCancelBtnClicked);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_view);
    auto *middle = new QVBoxLayout();
    middle->setContentsMargins(9, 9, 9, 9);
    middle->setSpacing(6);
    middle->addWidget(m_moreButton, 1);
    middle->addWidget(m_optionsPanel, 5);
    layout->addLayout(middle);
    auto *bottom = new QHBoxLayout();
    bottom->setContentsMargins(10, 10, 10, 10);
    bottom->addStretch(3);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    bottom->addStretch(3);
    layout->addLayout(bottom);

    m_messageTimer = new QTimer(this);
    m_messageTimer->setSingleShot(true);
    connect(m_messageTimer, &QTimer::timeout, this, &ProcedureSpecEditor::onToolTipTimeout);
    m_delayTimer = new QTimer(this);
    m_delayTimer->setSingleShot(true);
    connect(m_delayTimer, &QTimer::timeout, this, &ProcedureSpecEditor::onDelayTimeout);

    // Has to come last: adding parts uses the scene, the outline and the delete button, and the
    // focus changes it causes can queue a message on the delay timer.
    setSpec(p_spec, p_names);
}

ProcedureSpecEditor::~ProcedureSpecEditor()
{
    // Delivers the events already waiting while the members and parts still exist; actions still
    // queued after that are dropped below.
    QCoreApplication::processEvents();
    // Focus leaving the parts while the scene goes must not run checks on a half-destroyed dialog.
    m_pendingActions.clear();
    m_delayTimer->stop();
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        if (QGraphicsTextField *field = fieldOf(part))
            disconnect(field, nullptr, this, nullptr);
        if (auto *object = dynamic_cast<QObject *>(part))
            disconnect(object, nullptr, this, nullptr);
    }
}

// Must be set before an edit is confirmed, since applyEdit() finds the definition through this
// block and changes nothing without it.
void ProcedureSpecEditor::setEditedBlock(ZVBlockBase *p_block)
{
    editedBlockSlot() = p_block;
}

ZVBlockBase *ProcedureSpecEditor::editedBlock()
{
    return editedBlockSlot();
}

// A label is its own field, while a slot holds one inside. The scene's focus item is the inner
// field, so this is how a focused item is traced back to its part. Null for a null part or a slot
// without a field.
QGraphicsTextField *ProcedureSpecEditor::fieldOf(QGraphicsItem *p_part) const
{
    if (auto *field = dynamic_cast<QGraphicsTextField *>(p_part))
        return field;
    if (auto *slot = dynamic_cast<BlockArg *>(p_part))
        return slot->textField();
    return nullptr;
}

QString ProcedureSpecEditor::partText(QGraphicsItem *p_part)
{
    if (auto *field = dynamic_cast<QGraphicsTextField *>(p_part))
        return field->toPlainText();
    if (auto *slot = dynamic_cast<BlockArg *>(p_part))
        return slot->fieldText();
    return QString();
}

void ProcedureSpecEditor::setPartText(QGraphicsItem *p_part, const QString &p_text)
{
    if (auto *field = dynamic_cast<QGraphicsTextField *>(p_part))
        field->setPlainText(p_text);
    else if (auto *slot = dynamic_cast<BlockArg *>(p_part))
        if (slot->textField())
            slot->textField()->setPlainText(p_text);
}

void ProcedureSpecEditor::setSpec(const QString &p_spec, const QStringList &p_names)
{
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        // Deleting a part that has the focus can send a focus-out to handlers that read m_parts,
        // where deleted items stay until clear(). A slot and its field are separate senders, so
        // both are disconnected.
        if (QGraphicsTextField *field = fieldOf(part))
            disconnect(field, nullptr, this, nullptr);
        if (auto *object = dynamic_cast<QObject *>(part))
            disconnect(object, nullptr, this, nullptr);
        delete part;
    }
    m_parts.clear();
    m_selectedPart = nullptr;
    // Counts the parameters added, not the words. "jump %n high %b" with the single name "h" gives
    // the field "jump", a number slot "h", the field "high" and a boolean slot with an empty name,
    // as value() returns an empty string past the end.
    int p = 0;
    for (const QString &word : p_spec.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Only the character after the percent sign decides the kind; a lone "%" is too short and
        // counts as label text.
        if (word.size() >= 2 && word.startsWith(QLatin1Char('%'))) {
            // A kind other than b, n or s adds nothing.
            const QString kind = word.mid(1, 1);
            // The index advances only for a known kind, so a skipped word does not use up the name
            // of the next parameter.
            if (parameterKind(kind))
                addPart(newParameter(kind, p_names.value(p++)));
            continue;
        }
        // Neighbouring plain words share one field: "move to %n" gives the field "move to" and one
        // slot.
        if (auto *last = dynamic_cast<QGraphicsTextField *>(m_parts.isEmpty() ? nullptr : m_parts.last()))
            last->setPlainText(last->toPlainText() + QLatin1Char(' ') + word);
        else
            addPart(newTextField(word));
    }
    // The row keeps at least one part, so an empty spec starts with an empty name field.
    if (m_parts.isEmpty())
        addPart(newTextField(QString()));
    // Covers words joined to the last field after addPart() had laid it out.
    fixLayout(true);
}

void ProcedureSpecEditor::setEditMode(bool p_on)
{
    m_editMode = p_on;
    if (!p_on)
        return;
    // Takes the block's own name off the list, or keeping it unchanged would be refused as a
    // duplicate. It reads the first part and the list as they are now, so a later setTakenNames()
    // undoes it. Switching edit mode off does not put the name back.
    if (auto *name = dynamic_cast<QGraphicsTextField *>(m_parts.value(0)))
        m_takenNames.removeOne(name->toPlainText());
}

// The text is set before the signals are connected, so the handlers do not run for a field that is
// not in m_parts yet.
QGraphicsTextField *ProcedureSpecEditor::newTextField(const QString &p_text)
{
    auto *field = new QGraphicsTextField();
    field->setPlainText(p_text);
    setTextEditable(field, true);
    setBackgroundColor(field, m_fieldColour);
    field->setDefaultTextColor(Qt::white);
    connect(field, &QGraphicsTextField::textChanged, this, &ProcedureSpecEditor::onTextFieldChanged);
    connect(field, &QGraphicsTextField::focusEvent, this, &ProcedureSpecEditor::onTextFieldFocusEvent);
    return field;
}

BlockArg *ProcedureSpecEditor::newParameter(const QString &p_kind, const QString &p_name)
{
    auto *slot = new BlockArg(p_kind, Qt::white, true, QString());
    // The slot holds a name here, not a number.
    slot->setNumberKind(0);
    // The name goes in before the connections here too, for the same reason as in newTextField().
    if (slot->textField()) {
        slot->textField()->setPlainText(p_name);
        connect(slot->textField(), &QGraphicsTextField::focusEvent, this,
                &ProcedureSpecEditor::onBlockArgFocusEvent);
    }
    connect(slot, &BlockArgBase::textFiledChanged, this, &ProcedureSpecEditor::onTextFieldChanged);
    return slot;
}

// The part joins m_parts and the scene before it gets the focus: the focus handlers look it up in
// the list, and only an item in the scene can take the focus. The scene owns the item; m_parts
// just refers to it.
void ProcedureSpecEditor::addPart(QGraphicsItem *p_part)
{
    m_parts.append(p_part);
    m_view->scene()->addItem(p_part);
    if (auto *field = dynamic_cast<QGraphicsTextField *>(p_part)) {
        // The scene's focus item receives keys only while the view itself has the keyboard focus.
        // Moving the focus also makes the field that had it run its check, so adding a part after
        // an empty name can bring the user back to the name.
        m_view->setFocus();
        m_view->scene()->setFocusItem(field);
    } else if (auto *slot = dynamic_cast<BlockArg *>(p_part)) {
        slot->startEditing(-1);
    }
    fixLayout(true);
}

// An unknown id does nothing, which includes the 0 that toInt() gives for a missing property. Each
// new slot starts with the same first name; makeNamesUnique() renumbers it on a focus change, so a
// second "number1" becomes "number2".
void ProcedureSpecEditor::addOption(int p_id)
{
    switch (p_id) {
    case 1:
        addPart(newParameter(QStringLiteral("n"), QStringLiteral("number1")));
        break;
    case 2:
        addPart(newParameter(QStringLiteral("s"), QStringLiteral("string1")));
        break;
    case 3:
        addPart(newParameter(QStringLiteral("b"), QStringLiteral("boolean1")));
        break;
    case 4:
        addPart(newTextField(QString()));
        break;
    default:
        break;
    }
}

void ProcedureSpecEditor::onOptionsBtnClicked()
{
    // sender() is null when the slot is called directly instead of through a signal.
    if (QObject *button = sender())
        addOption(button->property(kOptionProperty).toInt());
}

// Sets the parts side by side, 4 apart, each centred vertically on the tallest. Parts of 50 x 20
// and 30 x 24 give h = 24: the first goes to (16, 18), the second to (70, 16), and x ends at 104.
// The outline becomes 98 wide and 35 high.
void ProcedureSpecEditor::fixLayout(bool p_update)
{
    m_outline->setPos(10, 10);
    int h = 0;
    for (QGraphicsItem *part : qAsConst(m_parts))
        h = std::max(h, int(part->boundingRect().height()));
    int x = 16;
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        const QRectF bounds = part->boundingRect();
        part->setPos(x, 16 + int((h - bounds.height()) / 2));
        x = int(x + bounds.width() + 4);
    }
    // x counts from the scene's origin but the outline starts at 10, hence the subtraction; a
    // nearly empty row keeps a width of 40.
    m_outline->setSize(std::max(x + 4 - 10, 40), h + 11);
    if (p_update)
        updateDeleteButton();
}

void ProcedureSpecEditor::updateDeleteButton()
{
    // The name is the fallback when no part has the focus, and as it cannot be deleted the button
    // is then hidden. The choice is stored because the focus may have moved to the delete button
    // by the time onDeleteItem() runs.
    m_selectedPart = m_parts.value(0);
    QGraphicsItem *focus = m_view->scene()->focusItem();
    for (QGraphicsItem *part : qAsConst(m_parts))
        if (focus && fieldOf(part) == focus)
            m_selectedPart = part;
    if (m_selectedPart) {
        const QPoint p = m_selectedPart->pos().toPoint();
        // The button is a child of the dialog and not a scene item, so the position goes from
        // scene to view to dialog and must be worked out again whenever the layout changes.
        const QPoint inDialog = m_view->mapTo(this, m_view->mapFromScene(QPointF(p.x(), -6)));
        m_deleteButton->move(inDialog.x() + int(m_selectedPart->boundingRect().width() / 2) - 6, inDialog.y());
    }
    // The size test comes first and also keeps first() from being called on an empty list.
    m_deleteButton->setVisible(m_parts.size() >= 2 && m_selectedPart && m_selectedPart != m_parts.first());
}

// An index out of range, negative ones included, gives null and is ignored; queued calls depend on
// this, as the parts may have changed since they were posted.
void ProcedureSpecEditor::selectPart(int p_index)
{
    QGraphicsItem *part = m_parts.value(p_index);
    if (!part)
        return;
    m_view->setFocus();
    m_view->scene()->setFocusItem(fieldOf(part));
    updateDeleteButton();
}

void ProcedureSpecEditor::onDeleteItem()
{
    if (m_selectedPart) {
        // m_selectedPart is either null or an element of m_parts, so the index is valid. Code that
        // removes parts has to keep it that way.
        const int i = m_parts.indexOf(m_selectedPart);
        QGraphicsItem *part = m_parts.takeAt(i);
        if (QGraphicsTextField *field = fieldOf(part))
            disconnect(field, nullptr, this, nullptr);
        disconnect(dynamic_cast<QObject *>(part), nullptr, this, nullptr);
        delete part;
        m_selectedPart = nullptr;
        if (i > 0) {
            m_currentIndex = i - 1;
            QPointer<ProcedureSpecEditor> self(this);
            const int index = m_currentIndex;
            // The left neighbour is selected after the button's event has finished. The index is
            // copied because a check may change m_currentIndex before the action runs, and the
            // QPointer covers a dialog that is gone by then.
            postDelayed([self, index] {
                if (self)
                    self->selectPart(index);
            });
        }
        // Also picks a new m_selectedPart, which was cleared because its part no longer exists.
        fixLayout(true);
    }
    if (m_parts.isEmpty())
        addPart(newTextField(QString()));
}

void ProcedureSpecEditor::onTextFieldChanged()
{
    fixLayout(true);
}

void ProcedureSpecEditor::onTextFieldFocusEvent(QGraphicsTextField *p_sender, bool p_in)
{
    if (p_in) {
        setBackgroundColor(p_sender, m_focusColour);
        p_sender->setDefaultTextColor(Qt::black);
        updateDeleteButton();
        return;
    }
    // Leaving a label checks it. The result is not needed here, as a failed check has already
    // queued its message and the return of the focus.
    m_currentIndex = m_parts.indexOf(p_sender);
    isVaildLabel(p_sender, m_currentIndex);
    setBackgroundColor(p_sender, m_fieldColour);
    p_sender->setDefaultTextColor(Qt::white);
    p_sender->update();
}

// The first slot with a name keeps it and later ones are renumbered: three slots called "number1"
// become "number1", "number2" and "number3". Labels are not compared.
void ProcedureSpecEditor::makeNamesUnique()
{
    QStringList earlier;
    for (QGraphicsItem *part : qAsConst(m_parts)) {
        auto *slot = dynamic_cast<BlockArg *>(part);
        if (!slot)
            continue;
        const QString name = partText(slot);
        const QString unique = uniqueName(name, earlier);
        if (unique != name)
            setPartText(slot, unique);
        earlier.append(unique);
    }
}

void ProcedureSpecEditor::onBlockArgFocusEvent(QGraphicsTextField *p_sender, bool p_in)
{
    // Runs on gaining and on losing the focus, ahead of the check, so the check sees the final
    // name.
    makeNamesUnique();
    if (p_in) {
        updateDeleteButton();
        return;
    }
    // The signal carries the inner field while m_parts holds the slot, so indexOf() would not find
    // it.
    for (int i = 0; i < m_parts.size(); ++i) {
        auto *slot = dynamic_cast<BlockArg *>(m_parts[i]);
        if (slot && slot->textField() == p_sender) {
            m_currentIndex = i;
            isVaildBlockArg(slot, i);
            return;
        }
    }
}

// The rewritten text is stored in the part even though the result is false. "my block" fails once
// and leaves "my_block" in the field, which passes this test the next time.
bool ProcedureSpecEditor::normalise(QGraphicsItem *p_part, QString &p_text)
{
    const QString text = partText(p_part);
    p_text = normalised(text);
    if (p_text == text)
        return true;
    setPartText(p_part, p_text);
    return false;
}

// Just the first problem is reported. For the name " 2x" that is the whitespace; the field then
// holds "2x", and the next check reports the leading digit. Text of blanks alone normalises to
// nothing and counts as empty. The identifier rules and the taken names apply to index 0, the
// name; other labels only have to be non-empty and free of whitespace.
bool ProcedureSpecEditor::isVaildLabel(QGraphicsTextField *p_field, int p_index)
{
    m_currentIndex = p_index;
    QString text;
    const bool clean = normalise(p_field, text);
    QString message;
    if (text.isEmpty())
        message = p_index == 0 ? tr("函数名不能为空") : tr("文本不能为空");
    else if (!clean)
        message = tr("不能包含空白字符");
    else if (p_index == 0 && !nameCharacters().match(text).hasMatch())
        message = tr("函数名只能包含字母，数字，下划线");
    else if (p_index == 0 && !nameStart().match(text).hasMatch())
        message = tr("函数名首字母不能是数字");
    else if (p_index == 0 && m_takenNames.contains(text))
        message = tr("函数名以存在,不能重复定义");
    if (message.isEmpty())
        return true;
    failAt(p_index, message);
    return false;
}

// Applies the identifier rules at every position. Duplicate names are not an error here, since
// makeNamesUnique() and argNames() renumber them.
bool ProcedureSpecEditor::isVaildBlockArg(BlockArg *p_slot, int p_index)
{
    m_currentIndex = p_index;
    if (!p_slot->textField())
        return false;
    QString text;
    const bool clean = normalise(p_slot, text);
    QString message;
    if (text.isEmpty())
        message = tr("参数名不能为空");
    else if (!clean)
        message = tr("不能包含空白字符");
    else if (!nameCharacters().match(text).hasMatch())
        message = tr("参数名只能包含字母，数字，下划线");
    else if (!nameStart().match(text).hasMatch())
        message = tr("参数名首字母不能是数字");
    if (message.isEmpty())
        return true;
    failAt(p_index, message);
    return false;
}

QPoint ProcedureSpecEditor::partViewPos(QGraphicsItem *p_part) const
{
    return m_view->mapTo(const_cast<ProcedureSpecEditor *>(this), m_view->mapFromScene(p_part->scenePos()));
}

void ProcedureSpecEditor::failAt(int p_index, const QString &p_message)
{
    if (QGraphicsItem *part = m_parts.value(p_index))
        m_messagePos = partViewPos(part);
    // Checks often run inside a focus-out event, where setting the focus at once would interfere
    // with the change in progress. The part and its position are looked up again when the action
    // runs, because parts may have moved or gone by then.
    QPointer<ProcedureSpecEditor> self(this);
    postDelayed([self, p_index, p_message] {
        if (!self)
            return;
        QGraphicsItem *part = self->m_parts.value(p_index);
        if (!part)
            return;
        self->m_view->setFocus();
        self->m_view->scene()->setFocusItem(self->fieldOf(part));
        self->showToolTip(self->partViewPos(part), p_message);
    });
}

// Actions run in the order posted, one for each timeout. Starting a timer that is already running
// only restarts it, so no action is lost.
void ProcedureSpecEditor::postDelayed(const std::function<void()> &p_action)
{
    m_pendingActions.append(p_action);
    m_delayTimer->start(0);
}

void ProcedureSpecEditor::onDelayTimeout()
{
    if (m_pendingActions.isEmpty())
        return;
    // The action leaves the list and the timer is set for the next one before it runs, so it may
    // post further actions; no member is touched after the call.
    const std::function<void()> action = m_pendingActions.takeFirst();
    if (!m_pendingActions.isEmpty())
        m_delayTimer->start(0);
    action();
}

void ProcedureSpecEditor::showToolTip(const QPoint &p_pos, const QString &p_text)
{
    // Created with the first message, so messageLabel() is null until then.
    if (!m_messageLabel) {
        m_messageLabel = new QLabel(this);
        m_messageLabel->setStyleSheet(QStringLiteral(
            "background-color:rgb(255,255,255); border-color:rgb(118,118,118); color:rgb(118,118,118);"));
        m_messageLabel->setAlignment(Qt::AlignCenter);
    }
    const QSize size = m_messageLabel->fontMetrics().size(Qt::TextSingleLine, p_text) + QSize(10, 10);
    m_messageLabel->resize(size);
    // Puts the label 20 above the part: for text of 100 x 16 the label is 110 x 26, and a part at
    // (50, 80) gets it at (50, 34).
    m_messageLabel->move(p_pos.x(), p_pos.y() - (size.height() + 20));
    m_messageLabel->setText(p_text);
    m_messageLabel->show();
    m_messageLabel->raise();
    // Restarts the countdown, so a message that replaces another also stays for its full three
    // seconds.
    m_messageTimer->start(3000);
}

void ProcedureSpecEditor::onToolTipTimeout()
{
    if (m_messageLabel)
        m_messageLabel->hide();
}

void ProcedureSpecEditor::onMoreBtnClicked()
{
    m_optionsPanel->setVisible(!m_optionsPanel->isVisible());
}

void ProcedureSpecEditor::onCancelBtnClicked()
{
    reject();
}

// Stops at the first part that fails and leaves the dialog open with nothing written. A text that
// merely had to be normalised fails as well, so it takes a second confirmation.
void ProcedureSpecEditor::onComfirmBtnClicked()
{
    for (int i = 0; i < m_parts.size(); ++i) {
        if (auto *slot = dynamic_cast<BlockArg *>(m_parts[i])) {
            if (!isVaildBlockArg(slot, i))
                return;
        } else if (auto *field = dynamic_cast<QGraphicsTextField *>(m_parts[i])) {
            if (!isVaildLabel(field, i))
                return;
        }
    }
    if (m_editMode)
        applyEdit();
    accept();
}

// Reverses setSpec(). A label "move" and a number slot first give "move  %n" with two spaces,
// since a slot brings its own leading space; simplified() reduces them to "move %n".
QString ProcedureSpecEditor::specString() const
{
    QString spec;
    for (QGraphicsItem *part : m_parts) {
        if (auto *slot = dynamic_cast<BlockArg *>(part))
            spec += QStringLiteral(" %") + slot->kind();
        else
            spec += partText(part);
        if (!spec.endsWith(QLatin1Char(' ')))
            spec += QLatin1Char(' ');
    }
    if (spec.endsWith(QLatin1Char(' ')))
        spec.chop(1);
    return spec.simplified();
}

// Makes names unique against those already collected, without changing the slots, so duplicates
// not yet renumbered on screen are resolved here as well.
QStringList ProcedureSpecEditor::argNames() const
{
    QStringList names;
    for (QGraphicsItem *part : m_parts)
        if (auto *slot = dynamic_cast<BlockArg *>(part))
            names.append(uniqueName(partText(slot), names));
    return names;
}

// Runs parallel to argNames(), one entry for each slot in the same order: "%n %s" gives "1" and an
// empty string.
QStringList ProcedureSpecEditor::argDefaults() const
{
    QStringList defaults;
    for (QGraphicsItem *part : m_parts)
        if (auto *slot = dynamic_cast<BlockArg *>(part))
            if (const ParameterKind *kind = parameterKind(slot->kind()))
                defaults.append(QString::fromLatin1(kind->defaultValue));
    return defaults;
}

// Counts on from the digits at the end of a taken name: "x" becomes "x1", and "x9" becomes "x10".
// Leading zeros are lost, so a taken "a007" tries "a7" first. Digits too large for an int convert
// to 0 and the count starts there.
QString ProcedureSpecEditor::uniqueName(const QString &p_name, const QStringList &p_list)
{
    if (!p_list.contains(p_name))
        return p_name;
    int digits = 0;
    while (digits < p_name.size() && p_name.at(p_name.size() - 1 - digits).isDigit())
        ++digits;
    const QString base = p_name.left(p_name.size() - digits);
    int number = digits > 0 ? p_name.right(digits).toInt() : 1;
    QString candidate = base + QString::number(number);
    while (p_list.contains(candidate))
        candidate = base + QString::number(++number);
    return candidate;
}

void ProcedureSpecEditor::setCanvas(ScriptsPane *p_canvas)
{
    m_canvas = p_canvas;
}

void ProcedureSpecEditor::applyEdit()
{
    const QString spec = specString();
    ZVBlockBase *edited = editedBlock();
    ScriptsPane *canvas = m_canvas;
    if (spec.isEmpty() || !edited)
        return;
    // The edited block may be the definition itself or a call of it. A call is resolved through
    // the canvas, so without one there is no definition to change.
    ZVBlockBase *definition = nullptr;
    if (edited->opcode() == QLatin1String("procDef"))
        definition = edited;
    else if (edited->opcode() == QLatin1String("call") && canvas)
        definition = canvas->procedureDefinitionBySpec(edited->spec());
    if (!definition)
        return;
    // Read before setSpec() replaces it, because the calls are looked up by the old spec below.
    const QString oldSpec = definition->spec();
    definition->procedure().setParamNames(argNames());
    definition->setDefaultArgs(argDefaults());
    definition->procedure().setProcedureFlag(false);
    definition->setSpec(spec, definition->defaultArgs());
    // Parameter reporters in the body hold an index into the old parameter list; it is reset
    // because a parameter may have moved or gone.
    if (definition->nextBlock())
        ZVBlockBase::collectBlocks(definition->nextBlock(), [](ZVBlockBase *p_block) {
            if (p_block->opcode() == QLatin1String("getParam"))
                p_block->procedure().setParamIndex(-1);
        });
    if (canvas) {
        // The definition changed in place: the calls are looked up in the program as it is now.
        canvas->document()->markStale();
        for (ZVBlockBase *call : canvas->callBlocksOf(oldSpec, false))
            call->updateSpec(spec, definition->defaultArgs());
        // The edit is not undoable, and older commands describe the blocks before it.
        canvas->undoStack()->clear();
    }
    CommonHelper::refreshPalette();
    if (canvas)
        canvas->notifyScriptsChanged();
}

// The delete button is placed by hand in dialog coordinates, so no layout moves it along. The
// resize() in the constructor delivers no event before the dialog is shown, so m_view exists by
// the time this runs.
void ProcedureSpecEditor::resizeEvent(QResizeEvent *p_event)
{
    QDialog::resizeEvent(p_event);
    updateDeleteButton();
}
