#include "play/PlayTest.h"

#include <sstream>

#include "platform/content/TypeRegistry.h"
#include "platform/storage/Files.h"

namespace {

using ShippedContentTest = PlayTest;

TEST_F(ShippedContentTest, EveryEntryLoads) {
    const Application application(options);
    const std::vector<std::string> entries = Content::ListEntries();
    EXPECT_THAT(entries, testing::Contains("scenes/Manager"));
    for (const std::string& entry : entries) EXPECT_NO_THROW(EXPECT_TRUE(Content::FindEntry(entry))) << entry;
}

// Content and saves name classes by these names, so a class that moves or is renamed in the code must keep its name.
// The list beside this test is every name that content could use when it was made; a type added since joins it.
TEST_F(ShippedContentTest, EveryClassKeepsTheNameThatContentKnowsItBy) {
    const Application application(options);
    const std::optional<std::string> listed = Files::Read(Files::BesideProgram("content-names.txt"));
    ASSERT_TRUE(listed);
    std::set<std::string> expected;
    std::istringstream lines(*listed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) expected.insert(line);
    }
    const std::vector<std::string> names = TypeRegistry::current().Names();
    const std::set<std::string> registered(names.begin(), names.end());
    for (const std::string& name : registered) EXPECT_TRUE(expected.contains(name)) << "Not in the list: " << name;
    for (const std::string& name : expected) EXPECT_TRUE(registered.contains(name)) << "No longer registered: " << name;
}

}  // namespace
