/*
 * Checks the locale's decimal separator and how it reaches the parsers, and how the owner name is
 * taken from the account's name field or else the login.
 */
#include "core/Parsing.h"
#include "platform/Locale.h"
#include "platform/UserIdentity.h"

#include <gtest/gtest.h>

namespace {

TEST(Locale, DecimalSeparatorIsASingleAsciiCharacterOrAFullStop) {
    EXPECT_EQ(platform::LocaleDecimalSeparator("de_DE"), ',');
    EXPECT_EQ(platform::LocaleDecimalSeparator("fr_FR"), ',');
    EXPECT_EQ(platform::LocaleDecimalSeparator("en_US"), '.');
    EXPECT_EQ(platform::LocaleDecimalSeparator("ar_EG"), '.'); // U+066B is not ASCII
}

TEST(Locale, InitLocaleHandsTheSeparatorToTheParsers) {
    // Starting from '#' shows that InitLocale overwrote the separator; the last line puts '.' back
    // for the tests that follow.
    SetDecimalSeparator('#');
    platform::InitLocale();
    EXPECT_TRUE(DecimalSeparator() == '.' || DecimalSeparator() == ',');
    SetDecimalSeparator('.');
}

TEST(UserIdentity, OwnerIsTheFullNameOrElseTheLogin) {
    // Only the first comma-separated field counts as the name, and when it is empty the login is
    // used instead.
    EXPECT_EQ(platform::OwnerFromAccount("Jane Collector,Room 4,555-1234,", "jane"),
              "Jane Collector");
    EXPECT_EQ(platform::OwnerFromAccount("Jane Collector", "jane"), "Jane Collector");
    EXPECT_EQ(platform::OwnerFromAccount(",,,", "jane"), "jane");
    EXPECT_EQ(platform::OwnerFromAccount("", "jane"), "jane");
    EXPECT_FALSE(platform::RegisteredOwner().empty());
    EXPECT_EQ(platform::RegisteredOrganization(), "");
}

} // namespace
