#pragma once

#include <QString>

class ZVBlockBase;

// A live view that keeps one name per block (the debug view's keys, the chart
// bar's chart names).
class BlockKeyView
{
public:
    virtual ~BlockKeyView() = default;
    // True when a block other than p_block carries exactly p_key.
    virtual bool hasKeyOfOtherBlock(const QString &p_key, ZVBlockBase *p_block) const = 0;
};
