#pragma once

#include "actionmodel.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

namespace actions {

// Builds the motion image of controller type 20: a header, 128 page slots of 448 bytes
// and a tail (57,472 bytes), then a 64-byte trailer. Pages with more than eight steps go
// on in continuation pages placed after the model's pages.
class ActionWriter : public QObject
{
public:
    static constexpr int kPageSlots = 128;
    static constexpr int kSlotSize = 448;
    static constexpr int kStepSize = 52;
    static constexpr int kStepsPerSlot = 8;
    static constexpr int kHeaderSize = 40;
    static constexpr int kImageSize = 57472;
    static constexpr int kTrailerSize = 64;

    ActionWriter(ActionModel *p_model, QObject *p_parent = nullptr);

    void write(QByteArray &p_out);

    // What the last write could not place: one line per page left out, or per page
    // whose continuation steps found no free slot. Empty when everything fitted.
    QStringList leftOut() const { return m_leftOut; }

    // One step into a 52-byte step record that holds blank values (shared with the
    // player's step payload).
    static void writeStep(const ActionModel::ActionStep_t &p_step, char *p_record);
    static void blankStep(char *p_record, int p_moveTime);
    // 512 - angle x 888 / 300, truncated toward zero.
    static int positionOf(double p_angle);
    // A servo position truncated toward zero; far outside any servo's range (a file's
    // angle may be any number) only its low 16 bits are kept, which is all that is sent.
    static int truncatedPosition(double p_position);

private:
    static void blankSlot(char *p_slot, int p_moveTime);
    static void writeName(char *p_slot, const QByteArray &p_utf8);
    void writePages(char *p_image);

    ActionModel *m_model;
    QStringList m_leftOut;
};

}  // namespace actions
