#pragma once

#include <string>

// A paper named on the command line: "A4", "Letter" or "WxH" in mm; false
// for anything else.
bool PaperSize(const std::string& name, double& w, double& h);
