#include "blecommthread.h"
#include "blockcatalog.h"
#include "blockcode.h"
#include "blockidrows.h"
#include "commonhelper.h"
#include "compiledonlyrows.h"
#include "modulecodebase.h"
#include "palettecategory.h"
#include "primitivetable.h"
#include "pythoncode.h"
#include "ruletable.h"
#include "scriptrunner.h"
#include "trtext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct CRules : blockCode
{
    using blockCode::languageRules;
};
struct PythonRules : PythonCode
{
    using PythonCode::languageRules;
};

// The ids one per line (a failure message is cut at about a thousand characters).
QString listed(QList<int> p_ids)
{
    std::sort(p_ids.begin(), p_ids.end());
    QStringList texts;
    for (int id : p_ids) {
        texts << QStringLiteral("%1 %2").arg(id).arg(blockOpcode(id));
        qWarning().noquote() << texts.last();
    }
    return texts.join(QStringLiteral(", "));
}

}  // namespace

// A block id stands in several tables: the id-opcode rows, the block rows, the palette
// lists, the code rules of both generators and their modules, and the online primitives.
// Each check takes the ids one table names and asks the others for their partners.
class TestBlockFacts : public QObject
{
    Q_OBJECT

    QMap<int, QString> m_opcodes;      // the id-opcode rows
    QMap<int, BlockSpec> m_rows;       // the block rows by id
    QSet<int> m_palette;               // ids the palette lists offer, in either block style
    QStringList m_paletteOpcodes;
    QSet<int> m_codeRules;             // ids either generator renders
    QSet<int> m_primitives;            // ids of the primitive table

    bool runsOnline(int p_id) const
    {
        static const QSet<int> hats = ScriptRunner::startHatIds(19);
        return m_primitives.contains(p_id) || bleCommThread::performsItself(p_id) || hats.contains(p_id);
    }

private slots:
    void initTestCase()
    {
        BlockCatalog::init();
        primitives::initPrimitives();
        for (int i = 0; i < kBlockIdRowCount; ++i)
            m_opcodes.insert(kBlockIdRows[i].id, QString::fromLatin1(kBlockIdRows[i].opcode));
        for (const BlockSpec &spec : BlockSpecTable::specs()) {
            if (spec.size() > spec_field::Opcode)
                m_rows.insert(blockId(spec.at(spec_field::Opcode)), spec);
        }
        for (const auto &lists : {PaletteCategory::verticalLists(), PaletteCategory::iconBlockLists()}) {
            for (const PaletteCategory &category : lists) {
                for (const TypeGroup &group : category.groups) {
                    for (const QString &entry : group.blocks) {
                        if (!CommonHelper::isSeparatorToken(entry))
                            m_paletteOpcodes << entry;
                    }
                }
            }
        }
        for (const QString &opcode : qAsConst(m_paletteOpcodes))
            m_palette.insert(blockId(opcode));
        const CRules c;
        const PythonRules python;
        for (const CodeGen::RuleTable *table : {&c.languageRules(), &python.languageRules(), &code_gen::sharedRules()})
            m_codeRules += QSet<int>(table->keyBegin(), table->keyEnd());
        for (const code_gen::ModuleCodeBase *module : c.modules())
            m_codeRules += QSet<int>(module->ruleTable().keyBegin(), module->ruleTable().keyEnd());
        m_primitives = QSet<int>(PrimitiveTable.keyBegin(), PrimitiveTable.keyEnd());
    }

    // Whatever table names an id, the id-opcode rows give it its opcode. (A code rule may
    // stand for an id without a block row: it renders blocks of that opcode from projects.)
    void everyNamedIdHasAnOpcode()
    {
        QSet<int> named = m_codeRules + m_primitives + ScriptRunner::startHatIds(19);
        for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row)
            named.insert(row.key());
        for (int i = 0; i < kCompiledOnlyRowCount; ++i) {
            for (int id = kCompiledOnlyRows[i].firstId; id <= kCompiledOnlyRows[i].lastId; ++id)
                named.insert(id);
        }
        QList<int> missing;
        for (int id : qAsConst(named)) {
            if (m_opcodes.value(id).isEmpty())
                missing << id;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(listed(missing)));
        QStringList unknown;
        for (const QString &opcode : qAsConst(m_paletteOpcodes)) {
            if (blockId(opcode) < 0)
                unknown << opcode;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral(", "))));
    }

    // What the palette offers has a row and does something: as a program, online, or both.
    void everyOfferedBlockWorks()
    {
        QList<int> noRow;
        QList<int> idle;
        for (int id : qAsConst(m_palette)) {
            if (!m_rows.contains(id))
                noRow << id;
            // The generic sub-task hat is never placed: dragging it out makes one of the numbered ones.
            if (!m_codeRules.contains(id) && !runsOnline(id) && blockOpcode(id) != QLatin1String("sub_task"))
                idle << id;
        }
        QVERIFY2(noRow.isEmpty(), qPrintable(listed(noRow)));
        QVERIFY2(idle.isEmpty(), qPrintable(listed(idle)));
    }

    // A block that compiles runs online too, or is marked as compiled only; a mark stands
    // on a block that has a row and compiles, and has no online entry. (Rows that neither
    // compile nor run, such as 134 or the line detections 1026, 1039, 1054, 1069, are
    // offered by no palette: everyOfferedBlockWorks holds that.)
    void compiledBlocksRunOnlineOrAreMarked()
    {
        QList<int> unmarked;
        for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
            const int id = row.key();
            if (m_codeRules.contains(id) && !runsOnline(id) && !isCompiledOnly(id))
                unmarked << id;
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(listed(unmarked)));
        QList<int> stale;
        for (int i = 0; i < kCompiledOnlyRowCount; ++i) {
            const CompiledOnlyRow &row = kCompiledOnlyRows[i];
            for (int id = row.firstId; id <= row.lastId; ++id) {
                if (!m_rows.contains(id) || !m_codeRules.contains(id) || runsOnline(id))
                    stale << id;
            }
        }
        QVERIFY2(stale.isEmpty(), qPrintable(listed(stale)));
    }

    // Every text key of a label has a text; an icon row's icons have files.
    void labelsResolve()
    {
        const QRegularExpression key(QStringLiteral("\\bk_\\w+"));
        QStringList missing;
        for (auto row = m_rows.cbegin(); row != m_rows.cend(); ++row) {
            const QString label = row.value().at(spec_field::Label);
            const QJsonDocument icons = QJsonDocument::fromJson(label.toUtf8());
            if (icons.isObject()) {
                for (const QJsonValue &part : icons.object().value(QStringLiteral("body")).toArray()) {
                    const QString icon = part.toObject().value(QStringLiteral("icon")).toString();
                    if (BlockIconTable::path(icon).isEmpty())
                        missing << QStringLiteral("%1 %2").arg(row.key()).arg(icon);
                }
                continue;
            }
            if (label.trimmed().isEmpty())
                missing << QStringLiteral("%1 (empty)").arg(row.key());
            for (auto match = key.globalMatch(label); match.hasNext();) {
                const QString word = match.next().captured();
                if (!TRText::instance()->contains(word))
                    missing << QStringLiteral("%1 %2").arg(row.key()).arg(word);
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestBlockFacts)
#include "tst_blockfacts.moc"
