#pragma once

#include "tevent.h"

#include <QString>

#include <tuple>

// Values the script threads hand to the canvas on the GUI thread, keyed by block id.
namespace online {

constexpr int kShowValueEvent = 1104;
constexpr int kChartValueEvent = 1115;

using ShowValueEvent = TEvent<std::tuple<QString, QString>>;
using ChartValueEvent = TEvent<std::tuple<QString, float>>;

}  // namespace online
