#include "config/IniFile.h"

#include <gtest/gtest.h>

TEST(IniFile, Placeholder) {}
