/*
 * Rebuilds the palette's category list for one type. setType() picks the icon-block or the
 * vertical table by the block style, and appendCategories() copies the group that fits the type,
 * along with its name, icons and colour.
 */
#include "blockcatalog.h"
#include "commandlist.h"
#include "commonhelper.h"
#include "language.h"
#include "palettecategory.h"
#include "trtext.h"

namespace {

void appendCategories(QList<CommandList::Category> &p_categories,
                      const QVector<PaletteCategory> &p_table, int p_type)
{
    const bool english = Language::instance()->languageId() == Language::English;
    for (const PaletteCategory &entry : p_table) {
        const TypeGroup *group = entry.groupFor(p_type);
        // A category without a group for this type is left out of the palette altogether.
        if (!group)
            continue;
        CommandList::Category category;
        category.pressedIcon = QString::fromLatin1(entry.pressedIcon);
        category.normalIcon = QString::fromLatin1(entry.normalIcon);
        category.id = entry.id;
        // An English name wins in English; otherwise the group's key overrides the entry's. The
        // icon-block light category thus reads "k_AV" for type 13.
        if (english && entry.englishName)
            category.name = QString::fromLatin1(entry.englishName);
        else
            category.name = TRText::instance()->text(
                QString::fromLatin1(group->nameKey ? group->nameKey : entry.nameKey));
        category.color = BlockCatalog::colorFromRgb(entry.rgb);
        category.blocks = group->blocks;
        p_categories.append(category);
    }
}

} // namespace

void CommandList::setType(int p_type)
{
    // Must come first, because the build methods only append.
    m_categories.clear();
    m_type = p_type;
    if (CommonHelper::instance()->m_blockStyle == 2)
        buildIconBlockLists(p_type);
    else
        buildVerticalLists(p_type);
}

void CommandList::buildVerticalLists(int p_type)
{
    appendCategories(m_categories, PaletteCategory::verticalLists(), p_type);
}

void CommandList::buildIconBlockLists(int p_type)
{
    appendCategories(m_categories, PaletteCategory::iconBlockLists(), p_type);
}
