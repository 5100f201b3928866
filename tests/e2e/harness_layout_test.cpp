// SPDX-License-Identifier: MIT
// The test scripts click the window's controls where window_layout.sh says
// they stand; the window is built from the design layout. The two must
// agree, or a script clicks beside a control.
#include "shell/window_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace rozvinka::layout;

// The arrays of the script, by name: "layout_ok_button=(296 304 75 25)".
std::map<std::string, std::vector<int>> readScriptLayout()
{
    std::ifstream script(ROZVINKA_HARNESS_LAYOUT);
    std::map<std::string, std::vector<int>> arrays;
    for (std::string line; std::getline(script, line);) {
        const auto equals = line.find("=(");
        if (line.starts_with('#') || equals == std::string::npos || !line.ends_with(')'))
            continue;
        std::istringstream numbers(line.substr(equals + 2, line.size() - equals - 3));
        std::vector<int> &values = arrays[line.substr(0, equals)];
        for (int value = 0; numbers >> value;)
            values.push_back(value);
    }
    return arrays;
}

std::vector<int> inClientArea(const DesignRect &rect, bool isInGroupBox)
{
    const int left = isInGroupBox ? GroupBox.rect.left : 0;
    const int top = isInGroupBox ? GroupBox.rect.top : 0;
    return { left + rect.left, top + rect.top, rect.width, rect.height };
}

TEST(HarnessLayout, ScriptsClickWhereTheControlsStand)
{
    const auto script = readScriptLayout();
    const std::map<std::string, std::vector<int>> design {
        { "layout_d_field", inClientArea(DField.rect, true) },
        { "layout_r_field", inClientArea(RField.rect, true) },
        { "layout_new_input_button", inClientArea(NewInputButton.rect, true) },
        { "layout_ok_button", inClientArea(OkButton.rect, true) },
        { "layout_quit_button", inClientArea(QuitButton.rect, false) },
        { "layout_image_area", inClientArea(ImageArea, false) },
        { "layout_outer_size", { OuterWidth, OuterHeight } },
    };
    EXPECT_EQ(script, design);
}

} // namespace
