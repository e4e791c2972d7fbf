/*
 * Picks the block list of a category for one controller type by testing exclusions first, then
 * groups that name the type, then the catch-all group.
 */
#include "palettecategory.h"

// The result points into this category's own groups, so it is valid only as long as the category
// exists and its groups are unchanged. Do not call this on a temporary and keep the pointer. A
// group with an empty block list is still returned, so nullptr means left out and an empty list
// does not.
const TypeGroup *PaletteCategory::groupFor(int p_type) const
{
    // This must come first, since the catch-all below would otherwise bring the category back.
    // Type 5 is left out of line following, for example, although that category has a group with
    // kOtherTypes.
    if (leftOutFor.contains(p_type))
        return nullptr;
    // Named types are tried across all groups before the catch-all is considered. In line
    // following the first group holds kOtherTypes and the second names type 2; a single pass
    // testing both would give type 2 the wrong list. If two groups named the same type, the
    // earlier one would win.
    for (const TypeGroup &group : groups) {
        if (group.types.contains(p_type))
            return &group;
    }
    // Reached only by types that no group names, such as 22, or any type in a category whose only
    // group is kOtherTypes, as in logic and maths.
    for (const TypeGroup &group : groups) {
        if (group.types.contains(kOtherTypes))
            return &group;
    }
    // No group covers the type and there is no catch-all. In the AI category only type 2 is named,
    // so type 5 ends here without being listed in leftOutFor.
    return nullptr;
}
