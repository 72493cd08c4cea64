/*
 * Holds kLooks, LookName, LookOfName and UnknownLookMessage to one fixed table of looks, which
 * sets both their order and the exact spelling of their names, and checks that near misses are
 * refused.
 */
#include "look/Looks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vbm {
namespace {

// The names every file and command line already holds: a renamed row would
// make old designs and scripts unreadable.
struct NameRow {
    TLook Look;
    const char* Name;
};
constexpr NameRow kNames[] = {{TLook::Windows, "Windows"},   {TLook::XP, "XP"},
                              {TLook::Glass, "Glass"},       {TLook::Office, "Office"},
                              {TLook::CheckBox, "CheckBox"}, {TLook::RadioButton, "RadioButton"}};

TEST(LooksTest, EachLookHasItsNameAndTheNameGivesItBack)
{
    // The loop uses one index for both arrays, so a look added to kLooks without a row here must
    // stop the test before it reads past the end of kNames.
    ASSERT_EQ(std::size(kNames), kLooks.size());
    std::set<std::string> seen;
    for (size_t i = 0; i < kLooks.size(); ++i) {
        SCOPED_TRACE(kNames[i].Name);
        EXPECT_EQ(kLooks[i], kNames[i].Look) << "page order";
        EXPECT_STREQ(LookName(kNames[i].Look), kNames[i].Name);
        EXPECT_EQ(LookOfName(QString::fromLatin1(kNames[i].Name)), kNames[i].Look);
        EXPECT_TRUE(seen.insert(LookName(kLooks[i])).second) << "two looks share a name";
    }
}

TEST(LooksTest, TextThatIsNoLookNameIsRefusedWithTheNamesListed)
{
    // Matching is exact: case, blanks around or inside the name, a trailing line break and a list
    // of two names each spoil it.
    for (const char* text : {"", "windows", "WINDOWS", " XP", "XP ", "Glass\n", "Check Box", "Radio", "Windows,XP"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(LookOfName(QString::fromLatin1(text)), std::nullopt);
    }
    EXPECT_EQ(UnknownLookMessage(QStringLiteral("Fancy")),
              QStringLiteral("unknown look \"Fancy\"; available: Windows, XP, Glass, Office, CheckBox, RadioButton"));
}

}  // namespace
}  // namespace vbm
