// SPDX-License-Identifier: MIT
#include "shell/application_title.h"

#include <gtest/gtest.h>

#include <string>

namespace rozvinka {
namespace {

// The separator is part of each row, so Windows and Linux paths are both checked whatever the
// platform.
struct NameRow
{
    // Becomes the test's suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    std::u16string path;
    char16_t separator;
    // Empty when the file name starts with a stop, as for /opt/.rozvinka.
    std::u16string programName;
};

class ProgramNameTest : public testing::TestWithParam<NameRow>
{
};

TEST_P(ProgramNameTest, IsTheFileNameUpToItsFirstStop)
{
    const NameRow &row = GetParam();
    EXPECT_EQ(std::u16string(ProgramNameOf(row.path, row.separator)), row.programName);
}

// Past the first 255 characters nothing counts, not even a separator.
const std::u16string longFolder = u"C:\\" + std::u16string(252, u'a') + u"\\KRIVKA.EXE";

// In the last row, "C:\" and 252 letters fill the 255 characters that count; the next separator is
// the 256th, so the folder's name is expected, not KRIVKA.
INSTANTIATE_TEST_SUITE_P(Paths, ProgramNameTest,
    testing::Values(NameRow { "WindowsTwoStops", u"D:\\Skola\\KRIVKA.V2.EXE", u'\\', u"KRIVKA" },
        NameRow { "WindowsNoStop", u"C:\\Programy\\Rozvinka", u'\\', u"Rozvinka" },
        NameRow { "DotInFolder", u"C:\\a.b\\krivka.exe", u'\\', u"krivka" },
        NameRow { "SlashIsNoSeparatorOnWindows", u"C:\\x/KRIVKA.EXE", u'\\', u"x/KRIVKA" },
        NameRow { "LinuxPath", u"/opt/KRIVKA.V2", u'/', u"KRIVKA" },
        NameRow { "BareName", u"rozvinka", u'/', u"rozvinka" },
        NameRow { "StopFirst", u"/opt/.rozvinka", u'/', u"" },
        NameRow { "NameBeyond255Characters", longFolder, u'\\', std::u16string(252, u'a') }),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rozvinka
