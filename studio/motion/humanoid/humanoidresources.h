#pragma once

#include <QPixmap>
#include <QString>

// Registers the humanoid editor's pictures; safe to call more than once.
void initHumanoidResources();

// Loads one of those pictures, registering them first, so that a widget may load it while it is built.
QPixmap humanoidPicture(const QString &p_path);
