#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

// The 2,000-block project the load benchmarks open: 100 stacks of 20 blocks, every
// fourth holding a reporter; other sizes take more or fewer such stacks.
namespace benchprogram {

constexpr int kStacks = 100;
constexpr int kBlocksPerStack = 20;

inline QString newId()
{
    return QUuid::createUuid().toString(QUuid::Id128);
}

inline QByteArray bigProgram(int p_stacks = kStacks)
{
    QJsonArray scripts;
    for (int s = 0; s < p_stacks; ++s) {
        QJsonArray stack;
        for (int b = 0; b < kBlocksPerStack; b += 4) {
            stack.append(QJsonArray{"controlWait", newId(), QJsonArray{"+", newId(), "1", "2"}});
            stack.append(QJsonArray{"controlWait", newId(), "0.5"});
            stack.append(QJsonArray{"controlFor", newId(), "3", QJsonArray()});
        }
        scripts.append(QJsonArray{40 + (s % 10) * 400, 40 + (s / 10) * 900, stack});
    }
    const QJsonObject document{{"Version", "3"}, {"Edition", "standard"}, {"Scripts", scripts}};
    return QJsonDocument(document).toJson();
}

// One script of p_blocks blocks under the main hat, in the pattern above: the loads
// whose cost may grow with the length of a single stack rather than with the blocks.
inline QByteArray longStack(int p_blocks)
{
    QJsonArray stack;
    stack.append(QJsonArray{"main", newId()});
    for (int b = 1; b < p_blocks; b += 4) {
        stack.append(QJsonArray{"controlWait", newId(), QJsonArray{"+", newId(), "1", "2"}});
        stack.append(QJsonArray{"controlWait", newId(), "0.5"});
        stack.append(QJsonArray{"controlFor", newId(), "3", QJsonArray()});
    }
    const QJsonObject document{{"Version", "3"}, {"Edition", "standard"},
                               {"Scripts", QJsonArray{QJsonArray{40, 40, stack}}}};
    return QJsonDocument(document).toJson();
}

}  // namespace benchprogram
