#include "commandlist.h"

namespace {
// Built during static initialisation and kept until exit, so its address is stable.
const CommandList::Category s_emptyCategory;
}

CommandList::CommandList(QObject *p_parent)
    : QObject(p_parent)
{
}

CommandList *CommandList::instance()
{
    static CommandList *s_instance = new CommandList();
    return s_instance;
}

const CommandList::Category &CommandList::emptyCategory()
{
    return s_emptyCategory;
}

const CommandList::Category &CommandList::category(int p_id) const
{
    for (const Category &category : m_categories) {
        if (category.id == p_id)
            return category;
    }
    return s_emptyCategory;
}
