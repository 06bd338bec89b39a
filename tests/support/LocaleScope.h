#pragma once

#include "core/Parsing.h"

#include <clocale>
#include <gtest/gtest.h>

// Runs a test as on a machine whose locale uses the given decimal separator:
// with a comma the C library's locale really is German (as Qt sets it from
// the environment at start-up), so that anything formatted through it shows.
// The C locale and the full stop come back at the end.
class LocaleScope {
public:
    explicit LocaleScope(char separator) {
        if (separator == ',') {
            const char* name = std::setlocale(LC_ALL, "de_DE.UTF-8");
            EXPECT_NE(name, nullptr) << "the de_DE.UTF-8 locale is missing (package locales-all)";
        }
        SetDecimalSeparator(separator);
    }
    ~LocaleScope() {
        std::setlocale(LC_ALL, "C");
        SetDecimalSeparator('.');
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};
