#pragma once

#include "arghinttable.h"
#include "blockcategorytable.h"
#include "blockicontable.h"
#include "blockids.h"
#include "blockmenutable.h"
#include "blockrangetable.h"
#include "blockspec.h"
#include "blockspectable.h"
#include "ledcolortable.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The block vocabulary: every block definition of every controller model and the
// start-up tables that go with it. init() builds them once on the GUI thread; each
// table is owned by its own class (BlockSpecTable, BlockMenuTable, ArgHintTable,
// BlockCategoryTable, BlockIconTable, BlockRangeTable, LedColorTable), read-only
// afterwards, and their accessors hand out const references so no lookup can insert.
class BlockCatalog
{
public:
    // Colours of the blocks made outside the catalogue.
    static constexpr QRgb kDefaultCategoryRgb = BlockCategoryTable::kDefaultRgb;
    static constexpr QRgb kCodeBlockRgb = 0xFFF7931E;      // "proc_code"
    static constexpr QRgb kListReporterRgb = 0xFFCC5B22;   // "contentsOfList:"
    static constexpr QRgb kParamReporterRgb = 0xFF09ACF2;  // "getParam"
    static constexpr QRgb kProcedureRgb = 0xFF3170F0;      // "procDef", "proc_declaration"
    static constexpr QRgb kVariableRgb = 0xFFF0C800;       // "readVariable", "setVar:to:", "changeVar:by:"

    // LED matrix kinds and the menu name of a slot without choices.
    static constexpr const char kLedSymbol[] = "symbol";
    static constexpr const char kLedCustom[] = "custom";
    static constexpr const char kLedEmoticon[] = "emoticon";
    static constexpr const char kNullMenu[] = "null";

    // Start-up: definitions, menus, hints, categories, icons, ranges, LED colours;
    // then seals the block id table.
    static void init();
    static bool isInitialised();

    static void buildSpecs(QList<BlockSpec> &p_specs);

    // Lookups.
    static BlockSpec specOf(const QString &p_opcode);
    static QColor categoryColor(const QString &p_categoryId);
    static int categoryIdOf(const QString &p_opcode);
    static QString horiArgJson(const QString &p_kind, const QString &p_menuId);
    static QColor colorFromRgb(int p_rgb);

    // The menu and hint tables, read-only.
    static const QMap<QString, QStringList> &menus();
    static const QMap<QString, QMap<int, QString>> &argHints();

    // Table builders, each called once by init().
    static void buildMenus();
    static void buildArgHints();
    static void buildCategoryTable();
    static void buildIconMap();
    static void buildRanges();
    static void buildLedColorNames();

    // Block-table builders: each appends its records to p_specs in one append.
    static void addMotionBlocks(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks(QList<BlockSpec> &p_specs);
    static void addSensorBlocks(QList<BlockSpec> &p_specs);
    static void addRecognitionBlocks(QList<BlockSpec> &p_specs);
    static void addIoBlocks(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_std(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_std(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_std(QList<BlockSpec> &p_specs);
    static void addEventBlocks(QList<BlockSpec> &p_specs);
    static void addVisionBlocks(QList<BlockSpec> &p_specs);
    static void addIoBlocks_std(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_ipad(QList<BlockSpec> &p_specs);
    static void addDetectionBlocks(QList<BlockSpec> &p_specs);
    static void addServoBlocks_r7(QList<BlockSpec> &p_specs);
    static void addScreenBlocks_r7(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_r0(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_r0(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_r0(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_zippa(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_zippa(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_zippa(QList<BlockSpec> &p_specs);
    static void addPatrolBlocks_zippa(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_zippa5(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_zippa5(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_zippa5(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_tn4(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_tn4(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_tn4(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_tn7(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_tn7(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_tn7(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_d4(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_d4(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_d4(QList<BlockSpec> &p_specs);
    static void addDebugBlocks(QList<BlockSpec> &p_specs);
    static void addPatrolBlocks_d4(QList<BlockSpec> &p_specs);
    static void addHoriBlocks(QList<BlockSpec> &p_specs);
    static void addHoriBlocks_tn4(QList<BlockSpec> &p_specs);
    static void addHoriBlocks_tn7(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_r3(QList<BlockSpec> &p_specs);
    static void addLooksBlocks_r3(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_r3(QList<BlockSpec> &p_specs);
    static void addPatrolBlocks_r3(QList<BlockSpec> &p_specs);
    static void addMotionBlocks_r9(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_r9(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_r9(QList<BlockSpec> &p_specs);
    static void addEventBlocks_r9(QList<BlockSpec> &p_specs);
    static void addPatrolBlocks_r9(QList<BlockSpec> &p_specs);
    static void addServoBlocks_j4(QList<BlockSpec> &p_specs);
    static void addSoundLightBlocks_j4(QList<BlockSpec> &p_specs);
    static void addSensorBlocks_j4(QList<BlockSpec> &p_specs);
    static void addLoopBlocks(QList<BlockSpec> &p_specs);
    static void addLogicBlocks(QList<BlockSpec> &p_specs);
    static void addMathBlocks(QList<BlockSpec> &p_specs);
    static void addPatrolBlocks(QList<BlockSpec> &p_specs);
    static void addSubtaskBlocks(QList<BlockSpec> &p_specs);
    static void addVariableBlocks(QList<BlockSpec> &p_specs);
    static void addMachineLearningBlocks(QList<BlockSpec> &p_specs);
    static void addAiBlocks(QList<BlockSpec> &p_specs);

    // Label line of the negation block (defined with the logic table).
    static QString notBlockSpec();

private:
    static bool m_initialised;
};
