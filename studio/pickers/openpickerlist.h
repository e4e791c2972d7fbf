#pragma once

#include <QGraphicsItem>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QList>
#include <QPointer>
#include <QRect>

// The open pop-ups of one kind. Entries are guarded, so a pop-up the scene
// deleted (a cleared canvas) reads as null instead of dangling.
template <typename T>
class OpenPickerList
{
public:
    QList<QPointer<T>> &entries() { return m_entries; }

    void append(T *p_picker) { m_entries.append(QPointer<T>(p_picker)); }

    T *first() const
    {
        for (const QPointer<T> &picker : m_entries)
            if (picker)
                return picker;
        return nullptr;
    }

    // Deleted later: a close may come from inside the pop-up's own event handler.
    void closeAll()
    {
        const QList<QPointer<T>> open = m_entries;
        m_entries.clear();
        for (const QPointer<T> &picker : open) {
            if (!picker)
                continue;
            picker->hide();
            picker->deleteLater();
        }
    }

    QRect openRect() const
    {
        T *picker = first();
        if (!picker)
            return QRect();
        const QPointF at = picker->scenePos();
        const QRectF bounds = picker->boundingRect();
        return QRect(int(at.x()), int(at.y()), int(bounds.width()), int(bounds.height()));
    }

    bool closeIfOutside(const QPointF &p_scenePos)
    {
        if (!first())
            return false;
        if (openRect().contains(QPoint(int(p_scenePos.x()), int(p_scenePos.y()))))
            return false;
        closeAll();
        return true;
    }

private:
    QList<QPointer<T>> m_entries;
};
