/*
 * Builds the widgets of the action editor form and puts the texts on them. setupUi creates two
 * separate panels as children of the given widget, one with the page table and one with the step
 * table and the groups below it, and then calls retranslateUi for the words. The given widget gets
 * no layout here: HumanEditor passes its splitter and arranges the panels itself. The public
 * pointers are null until setupUi has run, and the widgets they point to belong to their Qt
 * parents.
 */
#include "editactionwindow.h"

#include "humanoidresources.h"
#include "serveenablewidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {

const char *const kBoxStyle =
    "QGroupBox{\nbackground-color: rgb(255, 255, 255);\nborder: 2px;\nborder-radius: 8px;\nfont: 16px;\n}\n"
    "QGroupBox:title {\n    top: 10px;\n}";
// Same as the style above plus a top margin of 1ex, which sets the lower groups apart from the one
// over them.
const char *const kLowerBoxStyle =
    "QGroupBox{\nbackground-color: rgb(255, 255, 255);\nborder: 2px;\nborder-radius: 8px;\nfont: 16px;\n"
    "margin-top: 1ex; \n}\nQGroupBox:title {\n    top: 10px;\n}";
// A border image is stretched over the whole button, so the layouts below start from the picture's
// 56 by 24 pixels to keep it undistorted.
const char *const kButtonStyle =
    "QPushButton{border-image:url(:/button56x24.png);background:transparent;border:none;color:white;}"
    "QPushButton:hover{border-image:url(:/button-hover-56x24.png);}"
    "QPushButton:pressed{border-image:url(:/button-pre-56x24.png);}";

// The parent owns the button. It comes back without a text, which is set separately so that it can
// follow the language.
QPushButton *makeButton(QWidget *p_parent, const char *p_name)
{
    auto *button = new QPushButton(p_parent);
    button->setObjectName(QLatin1String(p_name));
    button->setStyleSheet(QLatin1String(kButtonStyle));
    return button;
}

QString tr(const char *p_text)
{
    return QCoreApplication::translate("editActionWindow", p_text);
}

}  // namespace

// Meant to run once for a form, since each call creates a full new set of widgets and overwrites
// the pointers to the earlier one.
void editActionWindow::setupUi(QWidget *p_widget)
{
    initHumanoidResources();
    p_widget->resize(1376, 825);

    auto *pagePanel = new QWidget(p_widget);
    // Both panels are capped at 320 pixels, so further width goes to the servo panel that
    // HumanEditor adds as the third. At 1376 pixels that leaves it at least 736, less the splitter
    // handles.
    pagePanel->setMaximumWidth(320);
    auto *pagePanelBox = new QHBoxLayout(pagePanel);
    pagePanelBox->setContentsMargins(5, 5, 5, 5);
    groupBox = new QGroupBox(pagePanel);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setStyleSheet(QLatin1String(kBoxStyle));
    pagePanelBox->addWidget(groupBox);
    auto *pageBox = new QVBoxLayout(groupBox);
    pageBox->setContentsMargins(10, 10, 10, 10);
    auto *pageButtons = new QHBoxLayout;
    pageButtons->setContentsMargins(0, 0, 0, 0);
    // The stretch takes the free width on the left and so pushes both buttons to the right edge.
    pageButtons->addStretch(100);
    btn_add_page = makeButton(groupBox, "btn_add_page");
    btn_del_page = makeButton(groupBox, "btn_del_page");
    for (QPushButton *button : {btn_add_page, btn_del_page}) {
        button->setMinimumSize(56, 24);
        pageButtons->addWidget(button);
    }
    btn_del_page->setText(QStringLiteral("删除"));
    pageBox->addLayout(pageButtons);
    tableWidget_page = new QTableWidget(groupBox);
    tableWidget_page->setObjectName(QStringLiteral("tableWidget_page"));
    // The columns have to exist before retranslateUi runs, because setHorizontalHeaderLabels fills
    // existing columns and drops labels beyond them.
    tableWidget_page->setColumnCount(4);
    pageBox->addWidget(tableWidget_page);

    auto *stepPanel = new QWidget(p_widget);
    stepPanel->setMaximumWidth(320);
    auto *stepPanelBox = new QVBoxLayout(stepPanel);
    stepPanelBox->setContentsMargins(5, 5, 5, 5);
    groupBox_2 = new QGroupBox(stepPanel);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    groupBox_2->setStyleSheet(QLatin1String(kBoxStyle));
    stepPanelBox->addWidget(groupBox_2);
    auto *stepBox = new QVBoxLayout(groupBox_2);
    stepBox->setContentsMargins(10, 10, 10, 10);
    stepBox->setSpacing(0);
    // Keeps the table clear of the group title, which the style sheet draws inside the box, 10
    // pixels from its top. The groups below reserve the same 40 pixels.
    stepBox->addSpacing(40);
    tableWidget_action = new QTableWidget(groupBox_2);
    tableWidget_action->setObjectName(QStringLiteral("tableWidget_action"));
    tableWidget_action->setColumnCount(3);
    stepBox->addWidget(tableWidget_action);
    auto *stepButtonsRow = new QWidget(groupBox_2);
    stepButtonsRow->setMinimumHeight(24);
    auto *stepButtons = new QHBoxLayout(stepButtonsRow);
    stepButtons->setContentsMargins(0, 0, 0, 0);
    btn_add = makeButton(stepButtonsRow, "btn_add");
    btn_up = makeButton(stepButtonsRow, "btn_up");
    btn_down = makeButton(stepButtonsRow, "btn_down");
    btn_del = makeButton(stepButtonsRow, "btn_del");
    // At least the picture's width; wider where a language's word needs it.
    for (QPushButton *button : {btn_add, btn_up, btn_down, btn_del}) {
        button->setMinimumWidth(56);
        button->setFixedHeight(24);
        stepButtons->addWidget(button);
    }
    stepBox->addWidget(stepButtonsRow);

    groupBox_command = new QGroupBox(stepPanel);
    groupBox_command->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_command->setMinimumHeight(50);
    groupBox_command->setStyleSheet(QLatin1String(kLowerBoxStyle));
    auto *commandBox = new QVBoxLayout(groupBox_command);
    commandBox->addSpacing(40);
    auto *commandRow = new QHBoxLayout;
    solveFaultButton = makeButton(groupBox_command, "solveFaultButton");
    lrSwitchingButton = makeButton(groupBox_command, "lrSwitchingButton");
    for (QPushButton *button : {solveFaultButton, lrSwitchingButton}) {
        button->setFixedSize(56, 24);
        commandRow->addWidget(button);
    }
    commandRow->addStretch(1);
    commandBox->addLayout(commandRow);
    stepPanelBox->addWidget(groupBox_command);

    // This panel and the page parameter group below are both created here; HumanEditor::build then
    // hides one of them, depending on the controller type.
    serveEnableWidget = new ServeEnableWidget(stepPanel);
    stepPanelBox->addWidget(serveEnableWidget);

    groupBox_3 = new QGroupBox(stepPanel);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setMinimumHeight(200);
    groupBox_3->setStyleSheet(QLatin1String(kLowerBoxStyle));
    auto *paramBox = new QVBoxLayout(groupBox_3);
    paramBox->addSpacing(40);
    auto *repeatRow = new QHBoxLayout;
    label = new QLabel(groupBox_3);
    label->setObjectName(QStringLiteral("label"));
    spinBox_repeat = new QSpinBox(groupBox_3);
    spinBox_repeat->setObjectName(QStringLiteral("spinBox_repeat"));
    // A page is played at least once, so 0 cannot be entered.
    spinBox_repeat->setMinimum(1);
    repeatRow->addWidget(label);
    repeatRow->addWidget(spinBox_repeat);
    paramBox->addLayout(repeatRow);
    auto *rateRow = new QHBoxLayout;
    label_2 = new QLabel(groupBox_3);
    label_2->setObjectName(QStringLiteral("label_2"));
    doubleSpinBox_rate = new QDoubleSpinBox(groupBox_3);
    doubleSpinBox_rate->setObjectName(QStringLiteral("doubleSpinBox_rate"));
    doubleSpinBox_rate->setDecimals(1);
    doubleSpinBox_rate->setMinimum(0.1);
    // Set after the minimum: raising that from 0 to 0.1 has already moved the value up to 0.1, and
    // the form is to start at 1.0.
    doubleSpinBox_rate->setValue(1.0);
    rateRow->addWidget(label_2);
    rateRow->addWidget(doubleSpinBox_rate);
    paramBox->addLayout(rateRow);
    stepPanelBox->addWidget(groupBox_3);

    // Comes last because it writes to widgets from all the groups above.
    retranslateUi(p_widget);
    // Looks for slots named after the child objects on p_widget itself. The splitter that
    // HumanEditor passes has none, so the real wiring is in HumanEditor::connectSignals.
    QMetaObject::connectSlotsByName(p_widget);
}

// Needs the widgets from setupUi. It sets texts and creates no widgets, so it can be run again
// when the language changes.
void editActionWindow::retranslateUi(QWidget *p_widget)
{
    p_widget->setWindowTitle(tr("MainWindow"));
    groupBox->setTitle(tr("动作页组"));
    // Labels go to columns by position, so their order must match the columns that the table code
    // and the delegates use.
    tableWidget_page->setHorizontalHeaderLabels({tr("序号"), tr("名称"), tr("下一页"), tr("退出页")});
    btn_add_page->setText(tr("添加"));
    groupBox_2->setTitle(tr("动作步骤"));
    btn_del->setText(tr("删除"));
    btn_up->setText(tr("上移"));
    tableWidget_action->setHorizontalHeaderLabels({tr("步骤"), tr("执行时间"), tr("等待时间")});
    btn_add->setText(tr("添加"));
    btn_down->setText(tr("下移"));
    groupBox_command->setTitle(tr("舵机命令"));
    solveFaultButton->setText(tr("解决故障"));
    lrSwitchingButton->setText(tr("左右交换"));
    groupBox_3->setTitle(tr("动作步骤页参数"));
    label->setText(tr("重复次数 ："));
    label_2->setText(tr("执行速率："));
}
