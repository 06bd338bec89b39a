#pragma once

#include "support/LocaleScope.h"
