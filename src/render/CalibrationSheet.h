#pragma once

#include <string>

// A one-page PDF for measuring what a printer does to a page: rulers of
// 150 mm with a marked 100 mm point along both axes, and a 50 x 50 mm
// square, on paper of `widthMM` x `heightMM` (at least 180 x 200 mm), at
// its exact size and asking viewers not to scale it.
bool WriteCalibrationSheet(const std::string& path, double widthMM, double heightMM,
                           std::string& error);

constexpr double CalibrationMinWidth = 180;
constexpr double CalibrationMinHeight = 200;
