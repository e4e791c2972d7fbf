#include "blockcatalog.h"

#include "catalogrows.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "jsonutil.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonObject>

QList<BlockSpec> BlockCatalog::m_specs;
QHash<QString, int> BlockCatalog::m_specIndex;
QMap<QString, QStringList> BlockCatalog::m_menus;
QMap<QString, QMap<int, QString>> BlockCatalog::m_argHints;
QVector<BlockCategory> BlockCatalog::m_categoryTable;
QMap<QString, QString> BlockCatalog::m_iconMap;
QMap<QString, QColor> BlockCatalog::m_ledColors;
QMap<QString, QString> BlockCatalog::m_ranges;
bool BlockCatalog::m_initialised = false;

// Q_INIT_RESOURCE may not be used inside a namespace; the static library needs it
// so that the block icons resolve in every program that links it.
static void initCatalogueResources()
{
    Q_INIT_RESOURCE(catalogue);
    Q_INIT_RESOURCE(categories);
}

namespace {

QString uiText(const char *p_key)
{
    return TRText::instance()->text(QString::fromUtf8(p_key));
}

} // namespace

void BlockCatalog::init()
{
    if (m_initialised)
        return;
    initCatalogueResources();
    buildSpecs(m_specs);
    for (int i = 0; i < m_specs.size(); ++i)
        if (m_specs[i].size() > spec_field::Opcode && !m_specIndex.contains(m_specs[i].at(spec_field::Opcode)))
            m_specIndex.insert(m_specs[i].at(spec_field::Opcode), i);
    buildMenus();
    buildArgHints();
    buildCategoryTable();
    buildIconMap();
    buildRanges();
    buildLedColorNames();
    m_initialised = true;
    // From here on the interpreter threads may read the id table without a lock.
    sealBlockIds();
}

bool BlockCatalog::isInitialised()
{
    return m_initialised;
}

void BlockCatalog::buildSpecs(QList<BlockSpec> &p_specs)
{
    addMotionBlocks(p_specs);
    addSoundLightBlocks(p_specs);
    addSensorBlocks(p_specs);
    p_specs.append(BlockSpec{uiText("k_touch_event_port") + QStringLiteral(" %m.ports"),
                             QStringLiteral("h"), QStringLiteral("21"), blockOpcode(1317),
                             QStringLiteral("1")});
    addRecognitionBlocks(p_specs);
    addIoBlocks(p_specs);
    addMotionBlocks_std(p_specs);
    addSoundLightBlocks_std(p_specs);
    addSensorBlocks_std(p_specs);
    addEventBlocks(p_specs);
    addVisionBlocks(p_specs);
    addIoBlocks_std(p_specs);
    addMotionBlocks_ipad(p_specs);
    addDetectionBlocks(p_specs);
    addServoBlocks_r7(p_specs);
    addScreenBlocks_r7(p_specs);
    addMotionBlocks_r0(p_specs);
    addSoundLightBlocks_r0(p_specs);
    addSensorBlocks_r0(p_specs);
    addMotionBlocks_zippa(p_specs);
    addSoundLightBlocks_zippa(p_specs);
    addSensorBlocks_zippa(p_specs);
    addPatrolBlocks_zippa(p_specs);
    addMotionBlocks_zippa5(p_specs);
    addSoundLightBlocks_zippa5(p_specs);
    addSensorBlocks_zippa5(p_specs);
    addMotionBlocks_tn4(p_specs);
    addSoundLightBlocks_tn4(p_specs);
    addSensorBlocks_tn4(p_specs);
    addMotionBlocks_tn7(p_specs);
    addSoundLightBlocks_tn7(p_specs);
    addSensorBlocks_tn7(p_specs);
    addMotionBlocks_d4(p_specs);
    addSoundLightBlocks_d4(p_specs);
    addSensorBlocks_d4(p_specs);
    addDebugBlocks(p_specs);
    addPatrolBlocks_d4(p_specs);
    addHoriBlocks(p_specs);
    addHoriBlocks_tn4(p_specs);
    addHoriBlocks_tn7(p_specs);
    addMotionBlocks_r3(p_specs);
    addLooksBlocks_r3(p_specs);
    addSensorBlocks_r3(p_specs);
    addPatrolBlocks_r3(p_specs);
    addMotionBlocks_r9(p_specs);
    addSoundLightBlocks_r9(p_specs);
    addSensorBlocks_r9(p_specs);
    addEventBlocks_r9(p_specs);
    addPatrolBlocks_r9(p_specs);
    addServoBlocks_j4(p_specs);
    addSoundLightBlocks_j4(p_specs);
    addSensorBlocks_j4(p_specs);
    addLoopBlocks(p_specs);
    addLogicBlocks(p_specs);
    addMathBlocks(p_specs);
    addPatrolBlocks(p_specs);
    addSubtaskBlocks(p_specs);
    addVariableBlocks(p_specs);
    addMachineLearningBlocks(p_specs);
    addAiBlocks(p_specs);
    p_specs.append(BlockSpec{uiText("k_main"), QStringLiteral("h"), QStringLiteral("21"),
                             blockOpcode(0)});
}

BlockSpec BlockCatalog::specOf(const QString &p_opcode)
{
    const int index = m_specIndex.value(p_opcode, -1);
    return index >= 0 ? m_specs.at(index) : BlockSpec();
}

QColor BlockCatalog::categoryColor(const QString &p_categoryId)
{
    const int id = p_categoryId.toInt(); // not a number reads as category 0
    const CommandList::Category &category = CommandList::instance()->category(id);
    if (&category != &CommandList::emptyCategory())
        return category.color;
    for (const BlockCategory &row : qAsConst(m_categoryTable)) {
        if (row.id == id)
            return row.color;
    }
    return defaultCategoryColor();
}

int BlockCatalog::categoryIdOf(const QString &p_opcode)
{
    for (const CommandList::Category &category : CommandList::instance()->categories()) {
        if (category.blocks.contains(p_opcode))
            return category.id;
    }
    return -1;
}

QString BlockCatalog::horiArgJson(const QString &p_kind, const QString &p_menuId)
{
    QJsonObject arg;
    arg.insert(QStringLiteral("type"), p_kind);
    if (!p_menuId.isEmpty())
        arg.insert(QStringLiteral("menuId"), p_menuId);
    QJsonObject body;
    body.insert(QStringLiteral("body"), QJsonArray{arg});
    return jsonToString(body);
}

QColor BlockCatalog::colorFromRgb(int p_rgb)
{
    return CommonHelper::colorFromRgb(p_rgb);
}

const QList<BlockSpec> &BlockCatalog::specs()
{
    return m_specs;
}

const QMap<QString, QStringList> &BlockCatalog::menus()
{
    return m_menus;
}

bool BlockCatalog::hasMenu(const QString &p_menu)
{
    return m_menus.contains(p_menu);
}

QStringList BlockCatalog::menuEntries(const QString &p_menu)
{
    return m_menus.value(p_menu);
}

int BlockCatalog::menuIndex(const QString &p_menu, const QString &p_value)
{
    const auto it = m_menus.constFind(p_menu);
    return it == m_menus.constEnd() ? -1 : it.value().indexOf(p_value);
}

const QMap<QString, QMap<int, QString>> &BlockCatalog::argHints()
{
    return m_argHints;
}

bool BlockCatalog::hasArgHints(const QString &p_opcode)
{
    return m_argHints.contains(p_opcode);
}

QString BlockCatalog::argHint(const QString &p_opcode, int p_index)
{
    const auto it = m_argHints.constFind(p_opcode);
    return it == m_argHints.constEnd() ? QString() : it.value().value(p_index);
}

const QMap<int, QString> *BlockCatalog::argHintsOf(const QString &p_opcode)
{
    const auto it = m_argHints.constFind(p_opcode);
    return it == m_argHints.constEnd() ? nullptr : &it.value();
}

const QVector<BlockCategory> &BlockCatalog::categoryTable()
{
    return m_categoryTable;
}

const QMap<QString, QString> &BlockCatalog::iconMap()
{
    return m_iconMap;
}

QString BlockCatalog::iconPath(const QString &p_name)
{
    return m_iconMap.value(p_name);
}

const QMap<QString, QColor> &BlockCatalog::ledColors()
{
    return m_ledColors;
}

QColor BlockCatalog::ledColor(const QString &p_name)
{
    return m_ledColors.value(p_name);
}

const QMap<QString, QString> &BlockCatalog::ranges()
{
    return m_ranges;
}

QString BlockCatalog::rangeText(const QString &p_opcode)
{
    return m_ranges.value(p_opcode);
}

void BlockCatalog::buildArgHints()
{
    if (m_initialised)
        return; // read-only once start-up is over
    QMap<QString, QMap<int, QString>> hints;
    for (int i = 0; i < kArgHintRowCount; ++i) {
        const ArgHintRow &row = kArgHintRows[i];
        QString text = row.key ? uiText(row.key) : QString();
        text += QString::fromUtf8(row.literal);
        hints[blockOpcode(row.blockId)].insert(row.index, text);
    }
    m_argHints = hints;
}

void BlockCatalog::buildCategoryTable()
{
    if (m_initialised)
        return; // read-only once start-up is over
    m_categoryTable.clear();
    m_categoryTable.reserve(kCategoryRowCount);
    for (int i = 0; i < kCategoryRowCount; ++i) {
        const CategoryRow &row = kCategoryRows[i];
        BlockCategory category;
        category.pressedIcon = QString::fromUtf8(row.pressedIcon);
        category.normalIcon = QString::fromUtf8(row.normalIcon);
        category.id = row.id;
        category.name = uiText(row.nameKey);
        category.color = colorFromRgb(row.rgb);
        m_categoryTable.append(category);
    }
}

void BlockCatalog::buildIconMap()
{
    if (m_initialised)
        return; // read-only once start-up is over
    QMap<QString, QString> icons;
    for (int i = 0; i < kIconRowCount; ++i)
        icons.insert(QString::fromUtf8(kIconRows[i].name), QString::fromUtf8(kIconRows[i].path));
    m_iconMap = icons;
}

void BlockCatalog::buildRanges()
{
    if (m_initialised)
        return; // read-only once start-up is over
    QMap<QString, QString> ranges;
    for (int i = 0; i < kRangeRowCount; ++i)
        ranges.insert(blockOpcode(kRangeRows[i].blockId), QString::fromUtf8(kRangeRows[i].range));
    ranges.insert(QString(), QString()); // no range for a block without opcode
    m_ranges = ranges;
}

void BlockCatalog::buildLedColorNames()
{
    if (m_initialised)
        return; // read-only once start-up is over
    QMap<QString, QColor> colors;
    for (int i = 0; i < kLedColorRowCount; ++i)
        colors.insert(QString::fromUtf8(kLedColorRows[i].name), colorFromRgb(kLedColorRows[i].rgb));
    colors.insert(QString(), QColor());
    m_ledColors = colors;
}
