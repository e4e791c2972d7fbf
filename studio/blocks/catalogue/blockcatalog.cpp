/*
 * Builds the block vocabulary at start-up and answers lookups on it. init() collects the block
 * definitions into one list, hands that to BlockSpecTable, has the menu, hint, category, icon,
 * range and LED colour tables built, and finally seals the block ids. Lookups by opcode, menu or
 * hint go to those tables, while category questions go to CommandList first. The initialised flag
 * ties it together: it makes init() run once and turns the guarded builders off afterwards.
 */
#include "blockcatalog.h"

#include "commandlist.h"
#include "commonhelper.h"
#include "jsonutil.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonObject>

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
    // Later calls return here, so neither the tables are rebuilt nor the ids sealed a second time.
    if (m_initialised)
        return;
    initCatalogueResources();
    QList<BlockSpec> specs;
    buildSpecs(specs);
    BlockSpecTable::set(specs);
    buildMenus();
    buildArgHints();
    buildCategoryTable();
    buildIconMap();
    buildRanges();
    buildLedColorNames();
    // Set only after the builders have run: those that test this flag would otherwise do nothing
    // and leave their tables unbuilt.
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
    // The list grows in the order of these calls. Nothing here clears it or looks for duplicates,
    // so the caller passes an empty list, as init() does.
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
    return BlockSpecTable::specOf(p_opcode);
}

QColor BlockCatalog::categoryColor(const QString &p_categoryId)
{
    // Category ids are a few digits: read without the locale's parser; not a number reads as category 0.
    int id = 0;
    // Nine digits reach at most 999999999, which fits an int; ten could overflow the sum below.
    constexpr int kShortDigits = 9;
    const int length = p_categoryId.size();
    bool digits = length > 0 && length <= kShortDigits;
    for (int i = 0; digits && i < length; ++i) {
        const ushort c = p_categoryId.at(i).unicode();
        digits = c >= '0' && c <= '9';
        // For "21" the value goes 0, 2, 21. A character that is no digit spoils the value, but it
        // also ends the loop and sends the text to toInt() below.
        id = id * 10 + (c - '0');
    }
    // Empty, longer or signed text ends up here; toInt() gives 0 when it can't read a number, and
    // overwrites whatever the loop left in id.
    if (!digits)
        id = p_categoryId.toInt();
    const CommandList::Category &category = CommandList::instance()->category(id);
    // Compared by address: the shared empty category stands for "not found", and only then does
    // the built-in colour table decide.
    if (&category != &CommandList::emptyCategory())
        return category.color;
    return BlockCategoryTable::color(id);
}

int BlockCatalog::categoryIdOf(const QString &p_opcode)
{
    // If several categories list the opcode, the first one in CommandList's order wins; -1 means
    // none does.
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
    // Without a menu the key is left out altogether rather than written as an empty string.
    if (!p_menuId.isEmpty())
        arg.insert(QStringLiteral("menuId"), p_menuId);
    QJsonObject body;
    // The single argument is still wrapped in an array: kind "m" with menu "ports" gives
    // {"body":[{"menuId":"ports","type":"m"}]}.
    body.insert(QStringLiteral("body"), QJsonArray{arg});
    return jsonToString(body);
}

QColor BlockCatalog::colorFromRgb(int p_rgb)
{
    return CommonHelper::colorFromRgb(p_rgb);
}

const QMap<QString, QStringList> &BlockCatalog::menus()
{
    return BlockMenuTable::menus();
}

const QMap<QString, QMap<int, QString>> &BlockCatalog::argHints()
{
    return ArgHintTable::hints();
}

// Each table is built once: read-only once start-up is over.
void BlockCatalog::buildArgHints()
{
    // The flag is still false while init() runs, so the table is built then; a call made later
    // leaves it untouched, and references handed out by argHints() keep seeing the same content.
    if (!m_initialised)
        ArgHintTable::build();
}

void BlockCatalog::buildCategoryTable()
{
    if (!m_initialised)
        BlockCategoryTable::build();
}

void BlockCatalog::buildIconMap()
{
    if (!m_initialised)
        BlockIconTable::build();
}

void BlockCatalog::buildRanges()
{
    if (!m_initialised)
        BlockRangeTable::build();
}

void BlockCatalog::buildLedColorNames()
{
    if (!m_initialised)
        LedColorTable::build();
}
