/*
 * Serialises the model into a fixed-size binary image by first laying down blank values and then
 * overwriting what the pages supply. write prepares the header, slots and tail, writePages fills
 * the slots, and the trailer is appended last. Unused slots and step records therefore keep their
 * blank contents. Steps beyond a page's first eight are collected as ready-made slot records and
 * placed only after all model pages have theirs; what finds no room is listed in m_leftOut.
 */
#include "actionwriter.h"

#include <QMap>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace actions {

namespace {

// A slot is 6 bytes of page fields, then 8 step records of 52 bytes, which end at 422; the name
// area takes the remaining 26 bytes up to 448.
constexpr int kNameOffset = 422;
constexpr int kNameBytes = 20;
constexpr int kStepsOffset = 6;

void putU16(char *p_at, int p_value)
{
    qToLittleEndian<quint16>(quint16(p_value), p_at);
}

}  // namespace

ActionWriter::ActionWriter(ActionModel *p_model, QObject *p_parent) : QObject(p_parent), m_model(p_model) {}

// Angle 0 gives 512 and larger angles give smaller positions: 30 degrees is 512 - 88.8 = 423.2,
// stored as 423, while -30 degrees gives 600.
int ActionWriter::positionOf(double p_angle)
{
    return truncatedPosition(512.0 - p_angle * 888.0 / 300.0);
}

int ActionWriter::truncatedPosition(double p_position)
{
    const double position = std::trunc(p_position);
    // Converting a double outside the int range is undefined behaviour, so only values within it
    // are cast directly. NaN fails this comparison too and ends up as 0.
    if (std::fabs(position) < 2147483648.0)
        return int(position);
    // Far outside any servo's range: only the low 16 bits are stored, so keep those.
    if (!std::isfinite(position))
        return 0;
    // Removing multiples of 65536 leaves the low 16 bits as they were: 4294967306 becomes 10.
    return int(std::fmod(position, 65536.0));
}

// Sets all 20 servos to 512, the position of angle 0, and all mask bits to one. Byte 48 stays 0
// until writeStep puts 1 there.
void ActionWriter::blankStep(char *p_record, int p_moveTime)
{
    putU16(p_record, p_moveTime);
    putU16(p_record + 2, 0);
    for (int i = 0; i < 20; ++i)
        putU16(p_record + 4 + 2 * i, 512);
    std::memset(p_record + 44, 0xFF, 4);
    p_record[48] = 0;
    std::memset(p_record + 49, 0xFF, 3);
}

// Continuation records keep the repeat count of 1 and the rate of 100 set here, because writePages
// gives them only a name and steps.
void ActionWriter::blankSlot(char *p_slot, int p_moveTime)
{
    std::memset(p_slot, 0, kSlotSize);
    p_slot[2] = 1;
    putU16(p_slot + 4, 100);
    for (int s = 0; s < kStepsPerSlot; ++s)
        blankStep(p_slot + kStepsOffset + kStepSize * s, p_moveTime);
}

// Needs a record already filled by blankStep, since servos the step doesn't list keep their 512
// there. The mask is built from zero, so those servos end with their bit cleared. Times are stored
// in units of 10 ms, rounded down: 1250 ms becomes 125.
void ActionWriter::writeStep(const ActionModel::ActionStep_t &p_step, char *p_record)
{
    p_record[48] = 1;
    putU16(p_record, p_step.duration / 10);
    putU16(p_record + 2, p_step.waitTime / 10);
    quint32 mask = 0;
    for (const ActionModel::Serve_t &serve : p_step.serves) {
        if (serve.Id < 1 || serve.Id > 20)
            continue;
        // Servo 3 uses mask bit 2 and the position at bytes 8 and 9. If an Id occurs twice, the
        // later entry decides both.
        const int bit = serve.Id - 1;
        putU16(p_record + 4 + 2 * bit, positionOf(serve.Value));
        if (serve.enabled)
            mask |= 1u << bit;
        else
            mask &= ~(1u << bit);
    }
    qToLittleEndian<quint32>(mask, p_record + 44);
}

void ActionWriter::writeName(char *p_slot, const QByteArray &p_utf8)
{
    char *name = p_slot + kNameOffset;
    // Clearing the whole area to the slot's end leaves zeros behind a name. The limit of 20 counts
    // UTF-8 bytes, not characters.
    std::memset(name, 0, 26);
    std::memcpy(name, p_utf8.constData(), size_t(qMin(kNameBytes, p_utf8.size())));
}

void ActionWriter::write(QByteArray &p_out)
{
    m_leftOut.clear();
    QByteArray image(kImageSize, '\0');
    char *data = image.data();
    const char header[10] = {'\xFF', '\xFF', '\xFF', 1, 1, 0, 0, 0, 0, 0};
    std::memcpy(data, header, sizeof header);
    std::memset(data + 10, 0xFF, 30);
    for (int k = 0; k < kPageSlots; ++k)
        blankSlot(data + kHeaderSize + kSlotSize * k, 100);
    // The slots end at 40 + 128 x 448 = 57384, and these 88 bytes complete the 57472.
    char *tail = data + kHeaderSize + kSlotSize * kPageSlots;
    std::memset(tail, 0, 88);
    std::memset(tail + 85, 0xFF, 3);

    writePages(data);

    p_out = image;
    char trailer[kTrailerSize];
    std::memset(trailer, 0xFF, sizeof trailer);
    const char magic[8] = {0x55, '\xAA', 0x5A, 0x5A, 0x55, '\xAA', 0x5A, 0x5A};
    std::memcpy(trailer, magic, sizeof magic);
    const char edition[] = " ZelvoRine Motion Edition";  // 25 characters and the 00
    std::memcpy(trailer + 8, edition, sizeof edition);
    p_out.append(trailer, kTrailerSize);
}

void ActionWriter::writePages(char *p_image)
{
    auto slotAt = [p_image](int p_slot) { return p_image + kHeaderSize + kSlotSize * p_slot; };
    const QList<ActionModel::ActionPage_t *> &pages = m_model->pages;
    const int written = qMin(kPageSlots, pages.size());
    QMap<int, QList<QByteArray>> continuations;

    for (int i = 0; i < written; ++i) {
        const ActionModel::ActionPage_t &page = *pages.at(i);
        char *slot = slotAt(i);
        const QByteArray name = page.name.toUtf8();
        writeName(slot, name);
        slot[0] = char(page.nextPage);
        slot[1] = char(page.exitPage);
        slot[2] = char(page.repeatTimes);
        putU16(slot + 4, page.rate);
        for (int s = 0; s < qMin(kStepsPerSlot, page.steps.size()); ++s)
            writeStep(page.steps.at(s), slot + kStepsOffset + kStepSize * s);
        int number = 0;
        // A page of 20 steps gets two records, for indexes 8 to 15 and 16 to 19, with names ending
        // in -1 and -2.
        for (int first = kStepsPerSlot; first < page.steps.size(); first += kStepsPerSlot) {
            QByteArray record(kSlotSize, '\0');
            blankSlot(record.data(), 50);
            writeName(record.data(), QStringLiteral("%1-%2").arg(page.name, QString::number(++number)).toUtf8());
            for (int s = first; s < qMin(first + kStepsPerSlot, page.steps.size()); ++s)
                writeStep(page.steps.at(s), record.data() + kStepsOffset + kStepSize * (s - first));
            continuations[i].append(record);
        }
    }
    for (int i = kPageSlots; i < pages.size(); ++i)
        m_leftOut << QStringLiteral("%1 (%2)").arg(i + 1).arg(pages.at(i)->name);
    if (continuations.isEmpty())
        return;

    // Continuations start behind the model's own pages and are served in page order, so earlier
    // pages take the free slots first. With 126 pages two slots are left; with 128 or more there
    // are none.
    int free = pages.size();
    for (int i = 0; i < pages.size(); ++i) {
        if (!continuations.contains(i))
            continue;
        const QList<QByteArray> &records = continuations.value(i);
        int placed = 0;
        if (free < kPageSlots) {
            slotAt(i)[0] = char(free);
            for (const QByteArray &record : records) {
                if (free >= kPageSlots)
                    break;
                std::memcpy(slotAt(free), record.constData(), kSlotSize);
                slotAt(free)[0] = char(free + 1);
                ++free;
                ++placed;
            }
        }
        if (placed < records.size()) {
            // The page's own slot holds steps 1 to 8 and each placed record eight more. If one of
            // two records for 20 steps was placed, the report reads 17-20.
            const int firstLost = kStepsPerSlot * (placed + 1) + 1;
            m_leftOut << QStringLiteral("%1 (%2): %3-%4")
                             .arg(i + 1)
                             .arg(pages.at(i)->name)
                             .arg(firstLost)
                             .arg(pages.at(i)->steps.size());
        }
    }
}

}  // namespace actions
