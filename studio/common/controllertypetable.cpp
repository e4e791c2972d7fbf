// The controller type table, one row per id. Ids 22 to 26 are the firmware
// variants of the vision module and have model codes and firmware files only.
#include "commonhelper.h"

// The extern declarations in commonhelper.h give these const objects external linkage; without
// that include each would be private to this file and its users elsewhere would not link.
const QSet<int> serialControllerTypes = {16, 19};
const QSet<int> scanModeZeroTypes = {15, 21};

// Without a dot, since projectFilePath puts its own before the suffix.
const QString projectFileSuffix = QStringLiteral("zvj");
const QString cFileSuffix = QStringLiteral("zqc");
const QString pythonFileSuffix = QStringLiteral("zqpy");

// Names repeat, so one cannot be turned back into an id: 1, 3 and 6 all read "RK 404".
// controllerDisplayName also returns that text for ids without a row, such as 22, so a forgotten
// row shows up as a plausible name, not as an error.
const QMap<int, QString> controllerDisplayNames = {
    {0, QStringLiteral("")},
    {1, QStringLiteral("RK 404")},
    {2, QStringLiteral("RK 404s")},
    {3, QStringLiteral("RK 404")},
    {4, QStringLiteral("RK 104")},
    {5, QStringLiteral("RK 400")},
    {6, QStringLiteral("RK 404")},
    {7, QStringLiteral("DX 404")},
    {8, QStringLiteral("DX 407")},
    {9, QStringLiteral("DX 405")},
    {10, QStringLiteral("VD 404")},
    {11, QStringLiteral("VD 407")},
    {12, QStringLiteral("VD 405")},
    {13, QStringLiteral("TN 404")},
    {14, QStringLiteral("RK 107")},
    {15, QStringLiteral("TN 407")},
    {16, QStringLiteral("RK 304")},
    {17, QStringLiteral("PF 404")},
    {18, QStringLiteral("PF 407")},
    {19, QStringLiteral("VD 704")},
    {20, QStringLiteral("JX 404")},
    {21, QStringLiteral("PF 405")},
};

// controllerTypeOfCode finds a new id only if no lower id has the same code: 3 shares "RK4404"
// with 1 and is never returned. Id 6 differs from 1 here although their display names are equal.
// For an id without a row controllerModelCode gives an empty string.
const QMap<int, QString> controllerModelCodes = {
    {0, QStringLiteral("")},
    {1, QStringLiteral("RK4404")},
    {2, QStringLiteral("RK4407")},
    {3, QStringLiteral("RK4404")},
    {4, QStringLiteral("RK1404")},
    {5, QStringLiteral("RK4400")},
    {6, QStringLiteral("RK4405")},
    {7, QStringLiteral("DX4404")},
    {8, QStringLiteral("DX4407")},
    {9, QStringLiteral("DX4405")},
    {10, QStringLiteral("VD4404")},
    {11, QStringLiteral("VD4407")},
    {12, QStringLiteral("VD4405")},
    {13, QStringLiteral("TN4404")},
    {14, QStringLiteral("RK1407")},
    {15, QStringLiteral("TN4407")},
    {16, QStringLiteral("RK3404")},
    {17, QStringLiteral("PF4404")},
    {18, QStringLiteral("PF4407")},
    {19, QStringLiteral("VD7404")},
    {20, QStringLiteral("JX4404")},
    {21, QStringLiteral("PF4405")},
    {22, QStringLiteral("K210")},
    {23, QStringLiteral("K210_CARD")},
    {24, QStringLiteral("K210_FACE")},
    {25, QStringLiteral("K210_LANE")},
    {26, QStringLiteral("K210_LEARN")},
};

// Firmware files under the application folder; ids without a row share the default.
const char defaultFirmwareFile[] = "/firmwares/Brontel_Module4/UPDATE.bin";
// Each path starts with a slash because firmwarePath appends it straight to the application
// folder. Ids 0, 1, 9, 13, 15 and 21 have no row, so firmwarePath(9) ends in the default file. The
// .zw1 of row 14 matches the special case in firmwareExtension; change both together.
const QMap<int, QString> controllerFirmwareFiles = {
    {2, QStringLiteral("/firmwares/Brontel_Module7/UPDATE.bin")},
    {3, QStringLiteral("/firmwares/Brontel_Module_Mini/UPDATE.bin")},
    {4, QStringLiteral("/firmwares/Brontel_Module1/UPDATE.bin")},
    {5, QStringLiteral("/firmwares/Brontel_Module0/UPDATE.bin")},
    {6, QStringLiteral("/firmwares/Brontel_Module5/UPDATE.bin")},
    {7, QStringLiteral("/firmwares/Lumio/UPDATE.bin")},
    {8, QStringLiteral("/firmwares/Lumio_D7/UPDATE.bin")},
    {10, QStringLiteral("/firmwares/artisan/UPDATE.bin")},
    {11, QStringLiteral("/firmwares/artisan/UPDATE.bin")},
    {12, QStringLiteral("/firmwares/artisan/UPDATE.bin")},
    {14, QStringLiteral("/firmwares/Brontel_Module1407/UPDATE.zw1")},
    {16, QStringLiteral("/firmwares/Brontel_Module3/UPDATE.bin")},
    {17, QStringLiteral("/firmwares/PF_4404/UPDATE.bin")},
    {18, QStringLiteral("/firmwares/PF_4407/UPDATE.bin")},
    {19, QStringLiteral("/firmwares/Zippa7/UPDATE.bin")},
    {20, QStringLiteral("/firmwares/JX_4404/UPDATE.bin")},
    {22, QStringLiteral("/firmwares/K210/UPDATE.kfpkg")},
    {23, QStringLiteral("/firmwares/K210_CARD/UPDATE.kfpkg")},
    {24, QStringLiteral("/firmwares/K210_FACE/UPDATE.kfpkg")},
    {25, QStringLiteral("/firmwares/K210_LANE/UPDATE.kfpkg")},
    {26, QStringLiteral("/firmwares/K210_LEARN/UPDATE.kfpkg")},
};
