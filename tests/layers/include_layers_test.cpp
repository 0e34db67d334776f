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

// The folders an #include may name from each folder of the tree. Dependencies
// point one way: app over render over maze and platform. A layer's tests
// stand on that layer and those below it; "support" is shared by every Qt
// suite for now.
struct LayerRule {
    std::string_view folder;
    std::vector<std::string_view> mayInclude;
};

const std::vector<LayerRule> kRules = {
    {"src/maze", {"maze"}},
    {"src/platform", {"platform"}},
    {"src/render", {"render", "maze", "platform"}},
    {"src/app", {"app", "render", "maze", "platform"}},
    {"tests/maze", {"maze"}},
    {"tests/platform", {"platform", "support"}},
    {"tests/render", {"render", "maze", "platform", "support"}},
    {"tests/app", {"app", "render", "maze", "platform", "support"}},
    {"tests/programs", {"app", "render", "maze", "platform", "support"}},
    {"tests/support", {"support", "app", "render", "maze", "platform"}},
    {"tests/smoke", {}},
    {"tests/layers", {"layers"}},
};

const std::vector<std::string_view> kProjectFolders = {"maze",    "platform", "render", "app",
                                                       "support", "smoke",    "layers"};

// Tests that still reach above their layer. Each goes once the support is
// split by layer; an entry that no longer matches fails the check.
struct KnownCrossing {
    std::string_view file;
    std::string_view included;
};

const std::vector<KnownCrossing> kKnownCrossings = {};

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

const std::vector<std::string_view> kPlatform = {"platform"};
const std::vector<std::string_view> kRender = {"render", "maze", "platform"};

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
                  {"#include \"support/modal_driver.h\""},
                  {"maze"},
                  {{1, "support/modal_driver.h"}}}),
    [](const auto& info) { return std::string(info.param.label); });

const std::filesystem::path kSourceRoot = VEKMAZE_SOURCE_DIR;

bool IsCode(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// "src/maze" for src/maze/maze_grid.h: the tree's top folder and the one below.
std::string FolderOf(const std::filesystem::path& relative) {
    auto part = relative.begin();
    std::string folder = part->generic_string();
    if (++part != relative.end()) folder += "/" + part->generic_string();
    return folder;
}

const LayerRule* RuleFor(std::string_view folder) {
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const LayerRule& r) { return r.folder == folder; });
    return rule == kRules.end() ? nullptr : &*rule;
}

std::string Listed(const std::vector<std::string_view>& folders) {
    std::string list;
    for (const std::string_view folder : folders) {
        list += (list.empty() ? "" : ", ") + std::string(folder);
    }
    return list.empty() ? "headers beside it" : list;
}

const KnownCrossing* KnownCrossingOf(const std::string& file, const UpwardInclude& include) {
    const auto known = std::find_if(
        kKnownCrossings.begin(), kKnownCrossings.end(), [&](const KnownCrossing& crossing) {
            return crossing.file == file && crossing.included == include.included;
        });
    return known == kKnownCrossings.end() ? nullptr : &*known;
}

struct TreeReport {
    std::vector<std::string> problems;
    std::vector<const KnownCrossing*> crossingsSeen;
};

void CheckFile(const std::filesystem::path& file, TreeReport& report) {
    const std::filesystem::path relative = file.lexically_relative(kSourceRoot);
    const std::string name = relative.generic_string();
    const std::string folder = FolderOf(relative);
    const LayerRule* const rule = RuleFor(folder);
    if (rule == nullptr) {
        report.problems.push_back(name + ": no layer rule for " + folder);
        return;
    }
    for (const UpwardInclude& include :
         FindUpwardIncludes(ReadLines(file), rule->mayInclude, kProjectFolders)) {
        if (const KnownCrossing* const known = KnownCrossingOf(name, include)) {
            report.crossingsSeen.push_back(known);
            continue;
        }
        report.problems.push_back(name + ":" + std::to_string(include.line) + ": #include \"" +
                                  include.included + "\" points up: " + folder + " includes only " +
                                  Listed(rule->mayInclude));
    }
}

TEST(IncludeLayers, NoFileOfTheTreeIncludesAboveItsLayer) {
    TreeReport report;
    for (const char* top : {"src", "tests"}) {
        ASSERT_TRUE(std::filesystem::is_directory(kSourceRoot / top)) << kSourceRoot / top;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceRoot / top)) {
            if (entry.is_regular_file() && IsCode(entry.path())) CheckFile(entry.path(), report);
        }
    }
    for (const KnownCrossing& known : kKnownCrossings) {
        if (std::find(report.crossingsSeen.begin(), report.crossingsSeen.end(), &known) !=
            report.crossingsSeen.end()) {
            continue;
        }
        report.problems.push_back(std::string(known.file) + ": no longer includes \"" +
                                  std::string(known.included) +
                                  "\"; take it off the known crossings");
    }
    std::string message;
    for (const std::string& problem : report.problems) message += problem + "\n";
    EXPECT_TRUE(report.problems.empty()) << message;
}

}  // namespace

}  // namespace layers
