/*
 * Turns one spec token into a new item without a parent, which the caller has to place and own.
 * classifySpecWord decides the kind, and a token that is neither slot nor icon becomes a label.
 */
#include "blockpartfactory.h"

#include "blockarg.h"
#include "blockcatalog.h"
#include "blocklabel.h"
#include "specword.h"
#include "svgitem.h"
#include "trtext.h"

#include <QGraphicsPixmapItem>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QtDebug>

QGraphicsItem *BlockPartFactory::make(const QString &p_token, const QColor &p_color)
{
    const SpecWord word = classifySpecWord(p_token);
    if (word.kind == SpecWord::Slot)
        return new BlockArg(word.slotKind, p_color, word.editable, word.menuName);
    if (word.kind == SpecWord::Icon) {
        const QString &name = word.iconName;
        const QString path = BlockIconTable::path(name);
        // Vector icons get a fixed size of 20 by 20, while other pictures are sized from their own
        // pixels below.
        if (path.endsWith(QLatin1String(".svg"))) {
            auto *svg = new SvgItem(path);
            svg->setSize(QSize(20, 20));
            return svg;
        }
        QPixmap pixmap(path);
        if (QScreen *screen = QGuiApplication::primaryScreen())
            pixmap.setDevicePixelRatio(screen->devicePixelRatio());
        // Grows the picture by a quarter and cuts off fractions: 16 pixels become 20, and 17
        // become 21. A picture that failed to load stays null and gives an empty item.
        const QSize scaled(int(pixmap.width() * (1 + 0.25)), int(pixmap.height() * (1 + 0.25)));
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        qDebug() << "icon name:" << name << "size:" << scaled << "pixmap size" << pixmap.size();
        return new QGraphicsPixmapItem(pixmap);
    }
    return label(p_token);
}

BlockLabel *BlockPartFactory::label(const QString &p_key)
{
    return new BlockLabel(TRText::instance()->text(p_key));
}
