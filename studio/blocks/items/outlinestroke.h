#pragma once

#include <QtGlobal>

class QPainter;
class QPainterPath;

// Paints an outline path with the painter's brush and pen, as QPainter::drawPath
// does, pixel for pixel. Where the raster engine would work out the pen's outline
// afresh on each paint (a zoomed view), the outline is kept by the path's geometry
// and the view's scale: a program repeats a few outline sizes many times.
namespace outlinestroke {

// p_key names the path's geometry: two paths with the same key are the same path.
void drawPath(QPainter *p_painter, const QPainterPath &p_path, quint64 p_key);

} // namespace outlinestroke
