#pragma once

#include <QtGlobal>

// Row types of the compiled-in start-up tables of the catalogue and the argument rules.

struct ArgHintRow {
    int blockId;
    int index;
    const char *key;     // UI text key, or nullptr for a literal hint
    const char *literal; // appended to the key's text, or the whole hint
};

enum class RuleKind { MinMax, RegExp, CharLen, DenyBlock, ProxyDebugger, ProxyChart };

struct ValidatorRow {
    int ruleSet;
    RuleKind kind;
    int min;      // MinMax
    int max;      // MinMax; CharLen: the maximum length
    int numKind;  // MinMax: 1 integer, 2 decimal
    const char *pattern;
    const char *messageKey; // UI text key of the message, or nullptr
    const char *messageLiteral;
};

struct RuleKeyRow {
    int blockId;
    int index;
    int ruleSet;
};

struct CategoryRow {
    int id;
    const char *pressedIcon;
    const char *normalIcon;
    const char *nameKey;
    int rgb;
};

struct IconRow {
    const char *name;
    const char *path;
};

struct RangeRow {
    int blockId;
    const char *range;
};

struct LedColorRow {
    const char *name;
    int rgb;
};

extern const ArgHintRow kArgHintRows[];
extern const int kArgHintRowCount;
extern const ValidatorRow kValidatorRows[];
extern const int kValidatorRowCount;
extern const RuleKeyRow kRuleKeyRows[];
extern const int kRuleKeyRowCount;
extern const CategoryRow kCategoryRows[];
extern const int kCategoryRowCount;
extern const IconRow kIconRows[];
extern const int kIconRowCount;
extern const RangeRow kRangeRows[];
extern const int kRangeRowCount;
extern const LedColorRow kLedColorRows[];
extern const int kLedColorRowCount;
