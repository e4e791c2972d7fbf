#pragma once

#include <QAbstractItemModel>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace actions {

// The servo actions of a project: an ordered list of pages, each a timed sequence of
// servo poses. It is the page list's item model (one row per page) and reads and writes
// its JSON form, "action.json". Editors change the records in place and announce it.
class ActionModel : public QAbstractItemModel
{
public:
    struct Serve_t
    {
        int Id = 0;
        double Value = 0.0;  // degrees, 0 is the servo's middle
        bool enabled = true;
    };

    struct ActionStep_t
    {
        int duration = 0;  // ms of the move
        int waitTime = 0;  // ms the pose is held
        QList<Serve_t> serves;
    };

    struct ActionPage_t
    {
        QString name;
        int nextPage = 0;  // 1-based, 0 or less ends playback
        int exitPage = 0;
        int repeatTimes = 1;
        int rate = 100;
        QList<ActionStep_t> steps;
        int valuesRead = 0;  // not part of the document
    };

    explicit ActionModel(QObject *p_parent = nullptr);
    ~ActionModel() override;

    QModelIndex index(int p_row, int p_column, const QModelIndex &p_parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &p_index) const override;
    int rowCount(const QModelIndex &p_parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &p_parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &p_index, int p_role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &p_index, const QVariant &p_value, int p_role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &p_index) const override;
    bool insertRows(int p_row, int p_count, const QModelIndex &p_parent = QModelIndex()) override;
    bool removeRows(int p_row, int p_count, const QModelIndex &p_parent = QModelIndex()) override;

    void clear();
    // Replaces everything from an action document; a refused one leaves the model empty
    // and errorString saying why.
    bool read(const QByteArray &p_bytes);
    void write(QByteArray &p_bytes);

    QList<ActionPage_t *> pages;
    QString errorString;

private:
    void deletePages();
};

// One sensor value shown beside the servos of the humanoid editor.
struct SensorInfo_t
{
    QString key;
    QString name;
    QString unit;  // printf-style format, may be empty
    QVariant value;
};

// What one read-back from the robot carried.
struct RobotInfo_t
{
    QMap<int, int> positions;  // servo number -> raw position
    QList<SensorInfo_t> sensors;
};

}  // namespace actions
