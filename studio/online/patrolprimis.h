#pragma once

#include "primitives.h"

namespace primitives {

class PatrolPrimis : public Primitives
{
    Q_OBJECT
public:
    explicit PatrolPrimis(QObject *p_parent = nullptr);

    void registerPrimitives() override;
};

}  // namespace primitives

class bleCommThread;

namespace primitives {

// Line-patrol requests that the robot completes by itself; each waits for the completion reply.
void patrolInterroad_zippa(int p_speed, bleCommThread *p_thread);
void patrolTime_zippa(int p_speed, float p_seconds, bleCommThread *p_thread);
void patrolTurnleft_zippa(int p_speed, bleCommThread *p_thread);
void patrolTurnright_zippa(int p_speed, bleCommThread *p_thread);

}  // namespace primitives
