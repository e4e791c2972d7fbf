#pragma once

#include "primitives.h"

#include <QColor>
#include <QVector>

class bleCommThread;
struct ScriptBlock;

namespace primitives {

// The icon blocks of the horizontal style: moves at the shared speed level,
// single motors, line patrol, their own loops and waits, sounds on the PC,
// notes and the RGB light.
class HoriPrimis : public Primitives
{
    Q_OBJECT
public:
    static constexpr int kFirstId = 2306;
    static constexpr int kLastId = 2357;

    explicit HoriPrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;

    // The speed level the move blocks drive at (30, 60 or 90), shared by all scripts.
    static int speedLevel();
    static void setSpeedLevel(int p_level);
    // The colours of the light block, in the order of its colour menu.
    static const QVector<QColor> &lightColors();
    // The run of one icon block.
    static double run(const ScriptBlock *p_block, bleCommThread *p_thread);
};

}  // namespace primitives
