#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "layers/include_layers.h"

namespace layers {

namespace {

// The folders an #include may name from each folder of the tree. Dependencies point one way: app
// over render over maze and platform. A layer's tests and its test helpers
// stand on that layer, those below it and the helpers of each.
struct LayerRule {
    std::string_view folder;
    std::vector<std::string_view> mayInclude;
};

const std::vector<std::string_view> kPlatform = {"platform"};
const std::vector<std::string_view> kRender = {"render", "maze", "platform"};
const std::vector<std::string_view> kApp = {"app", "render", "maze", "platform"};
const std::vector<std::string_view> kPlatformTests = {"platform", "support/platform"};
const std::vector<std::string_view> kRenderTests = {"render", "maze", "platform", "support/render",
                                                    "support/platform"};
const std::vector<std::string_view> kAppTests = {
    "app", "render", "maze", "platform", "support/app", "support/render", "support/platform"};

const std::vector<LayerRule> kRules = {
    {"src/maze", {"maze"}},
    {"src/platform", kPlatform},
    {"src/render", kRender},
    {"src/app", kApp},
    {"tests/maze", {"maze"}},
    {"tests/platform", kPlatformTests},
    {"tests/render", kRenderTests},
    {"tests/app", kAppTests},
    {"tests/programs", kAppTests},
    {"tests/type1_font", kAppTests},
    {"tests/support/platform", kPlatformTests},
    {"tests/support/render", kRenderTests},
    {"tests/support/app", kAppTests},
    {"tests/smoke", {}},
    {"tests/layers", {"layers"}},
};

const std::vector<std::string_view> kProjectFolders = {"maze",    "platform", "render", "app",
                                                       "support", "smoke",    "layers"};

struct CheckCase {
    const char* label;
    std::vector<std::string> lines;
    std::vector<std::string_view> allowed;
    std::vector<UpwardInclude> expected;
    friend void PrintTo(const CheckCase& test, std::ostream* out) { *out << test.label; }
};

class IncludeCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(IncludeCheck, FindsTheIncludesThatPointUp) {
    const CheckCase& test = GetParam();
    EXPECT_EQ(FindUpwardIncludes(test.lines, test.allowed, kProjectFolders), test.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, IncludeCheck,
    ::testing::Values(
        CheckCase{"OwnAndLowerLayers",
                  {"#include \"render/page_layout.h\"", "#include \"maze/maze_model.h\"",
                   "#include \"platform/graphics.h\""},
                  kRender,
                  {}},
        CheckCase{
            "UpwardIncludeNamedByLine",
            {"#pragma once", "", "#include \"platform/graphics.h\"", "#include \"app/win_main.h\""},
            kPlatform,
            {{4, "app/win_main.h"}}},
        CheckCase{
            "EveryUpwardIncludeOnItsOwnLine",
            {"#include \"render/maze_renderer.h\"", "#include <vector>", "#include \"app/app.h\""},
            {"maze"},
            {{1, "render/maze_renderer.h"}, {3, "app/app.h"}}},
        CheckCase{"SpacedDirective",
                  {"  #  include   \"app/win_main.h\"  // the window"},
                  kPlatform,
                  {{1, "app/win_main.h"}}},
        CheckCase{"AngledProjectHeader", {"#include <app/app.h>"}, kRender, {{1, "app/app.h"}}},
        CheckCase{"LibraryHeaders",
                  {"#include <QString>", "#include <sys/resource.h>",
                   "#include <X11/extensions/XTest.h>", "#include <gtest/gtest.h>"},
                  {},
                  {}},
        CheckCase{"HeaderBesideTheFile", {"#include \"dialog_test.moc\""}, {}, {}},
        CheckCase{"ClimbingOut",
                  {"#include \"../app/win_main.h\"", "#include \"./graphics.h\""},
                  kPlatform,
                  {{1, "../app/win_main.h"}, {2, "./graphics.h"}}},
        CheckCase{
            "NotADirective",
            {"// #include \"app/win_main.h\"", "const char* kText = \"#include \\\"app/x.h\\\"\";"},
            kPlatform,
            {}},
        CheckCase{"TestSupportOnlyWhereAllowed",
                  {"#include \"support/platform/modal_driver.h\""},
                  {"maze"},
                  {{1, "support/platform/modal_driver.h"}}},
        CheckCase{"SupportOfTheLayerAndBelow",
                  {"#include \"support/render/fake_maze_host.h\"",
                   "#include \"support/platform/test_images.h\""},
                  kRenderTests,
                  {}},
        CheckCase{"SupportOfALayerAbove",
                  {"#include \"support/platform/test_images.h\"",
                   "#include \"support/render/generated_mazes.h\"",
                   "#include \"support/app/fake_output_host.h\""},
                  kPlatformTests,
                  {{2, "support/render/generated_mazes.h"}, {3, "support/app/fake_output_host.h"}}},
        CheckCase{"SupportOutsideTheLayerFolders",
                  {"#include \"support/modal_driver.h\"", "#include \"support/platformer/x.h\""},
                  kAppTests,
                  {{1, "support/modal_driver.h"}, {2, "support/platformer/x.h"}}}),
    [](const auto& info) { return std::string(info.param.label); });

const std::filesystem::path kSourceRoot = VEKMAZE_SOURCE_DIR;

bool IsCode(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// The rule of the folder that holds the file, or null. No rule's folder lies
// in another's.
const LayerRule* RuleFor(const std::filesystem::path& file) {
    const std::string path = file.generic_string();
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const LayerRule& r) { return LiesIn(path, r.folder); });
    return rule == kRules.end() ? nullptr : &*rule;
}

std::string Listed(const std::vector<std::string_view>& folders) {
    std::string list;
    for (const std::string_view folder : folders) {
        list += (list.empty() ? "" : ", ") + std::string(folder);
    }
    return list.empty() ? "headers beside it" : list;
}

struct RuleCase {
    const char* label;
    const char* file;
    const char* folder;  // of the rule that holds, or null for none
    friend void PrintTo(const RuleCase& test, std::ostream* out) { *out << test.label; }
};

class RuleLookup : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleLookup, FindsTheFolderThatHoldsTheFile) {
    const RuleCase& test = GetParam();
    const LayerRule* const rule = RuleFor(test.file);
    if (test.folder == nullptr) {
        EXPECT_EQ(rule, nullptr) << rule->folder;
    } else {
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->folder, test.folder);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RuleLookup,
    ::testing::Values(
        RuleCase{"Source", "src/app/win_main.cpp", "src/app"},
        RuleCase{"Tests", "tests/render/maze_picture_test.cpp", "tests/render"},
        RuleCase{"TestHelpers", "tests/support/render/test_mazes.h", "tests/support/render"},
        RuleCase{"HelperOutsideTheLayerFolders", "tests/support/modal_driver.h", nullptr},
        RuleCase{"FolderThatOnlyStartsAlike", "tests/support/platformer/x.h", nullptr},
        RuleCase{"FolderWithoutARule", "src/tools/x.cpp", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

void CheckFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    const std::filesystem::path relative = file.lexically_relative(kSourceRoot);
    const std::string name = relative.generic_string();
    const LayerRule* const rule = RuleFor(relative);
    if (rule == nullptr) {
        problems.push_back(name + ": no layer rule for " + relative.parent_path().generic_string());
        return;
    }
    for (const UpwardInclude& include :
         FindUpwardIncludes(ReadLines(file), rule->mayInclude, kProjectFolders)) {
        problems.push_back(name + ":" + std::to_string(include.line) + ": #include \"" +
                           include.included + "\" points up: " + std::string(rule->folder) +
                           " includes only " + Listed(rule->mayInclude));
    }
}

TEST(IncludeLayers, NoFileOfTheTreeIncludesAboveItsLayer) {
    std::vector<std::string> problems;
    for (const char* top : {"src", "tests"}) {
        ASSERT_TRUE(std::filesystem::is_directory(kSourceRoot / top)) << kSourceRoot / top;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceRoot / top)) {
            if (entry.is_regular_file() && IsCode(entry.path())) CheckFile(entry.path(), problems);
        }
    }
    std::string message;
    for (const std::string& problem : problems) message += problem + "\n";
    EXPECT_TRUE(problems.empty()) << message;
}

}  // namespace

}  // namespace layers
