#pragma once

#include <QByteArray>
#include <QString>

// The 4-byte version field of a controller or firmware file as "V1.2.3":
// byte 3 as a character, then bytes 2, 1 and 0 in decimal. Empty below 4 bytes.
QString versionText(const QByteArray &p_bytes);

// Compares two version texts part by part as numbers after dropping every "V";
// a missing or non-numeric part counts 0. 1: the first is newer, -1 older, 0 equal.
int compareVersionText(const QString &p_a, const QString &p_b);
