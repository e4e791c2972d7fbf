#pragma once

#include "tevent.h"

#include <QString>

#include <tuple>

class ZVBlockBase;

// Values the script threads hand to the canvas on the GUI thread.
namespace online {

constexpr int kShowValueEvent = 1104;
constexpr int kChartValueEvent = 1115;

using ShowValueEvent = TEvent<std::tuple<ZVBlockBase *, QString>>;
using ChartValueEvent = TEvent<std::tuple<ZVBlockBase *, float>>;

}  // namespace online
