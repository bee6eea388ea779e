#include "play/PlayTest.h"

namespace {

using ShippedContentTest = PlayTest;

TEST_F(ShippedContentTest, EveryEntryLoads) {
    const Application application(options);
    const std::vector<std::string> entries = Content::ListEntries();
    EXPECT_THAT(entries, testing::Contains("scenes/Manager"));
    for (const std::string& entry : entries) EXPECT_NO_THROW(EXPECT_TRUE(Content::FindEntry(entry))) << entry;
}

}  // namespace
