#pragma once

struct ExpectedText
{
    const char *key;
    const char *source;
    const char *english; // nullptr: no English translation, the source text shows
    const char *zhCn;    // nullptr: the simplified-Chinese catalogue shows the source text
    bool plain;
};

extern const ExpectedText expectedTexts[];
extern const int expectedTextCount;
