#pragma once

#include "blockargbase.h"

#include <QJsonObject>

class SvgItem;

// The argument slot of an icon block: a small tile hanging below the block,
// showing a picture (image choices, booleans) or a short text (numbers, text
// choices), with a menu arrow when it has a dropdown.
class BlockArgH : public BlockArgBase
{
    Q_OBJECT
public:
    BlockArgH(const QString &p_kind, const QColor &p_color, bool p_editable, const QString &p_menuName,
              const QJsonObject &p_description, QGraphicsItem *p_parent = nullptr);

    void setValue(const QVariant &p_value, const QString &p_displayText) override;
    void updateLayout() override;
    QJsonObject jsonSettings() const override { return m_description; }

    const QJsonObject &description() const { return m_description; }
    // The picture of image and boolean slots, else null.
    SvgItem *picture() const { return m_picture; }
    QString picturePath() const { return m_picturePath; }

private:
    void showPicture(const QString &p_path);
    QGraphicsItem *content() const;

    QJsonObject m_description;
    SvgItem *m_picture = nullptr;
    QString m_picturePath;
};
