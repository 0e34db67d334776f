/*
 * Enforces one-way layering across the source tree. kRules maps each folder entry under src and
 * tests to the folder entries its files may include, and a tree-wide test reads every .h and .cpp
 * file and reports each include outside its rule. RuleFor picks a file's rule by the first entry
 * that Covers its relative path. CheckFile then runs FindUpwardIncludes on the file's lines with
 * that rule's list and kProjectFolders, and the test gathers every message before failing once.
 * Parameterized tables pin FindUpwardIncludes on planted lines and RuleFor on sample paths, so any
 * change to the rules or to the matching shows up in a named case.
 */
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
// over render over maze and platform. Inside platform, each room stands on the base at its root
// and the rooms below it: files under draw under kit, and desktop over files and kit. A layer's or
// room's tests and its test helpers stand on it, those below it and the helpers of each.
struct LayerRule {
    std::string_view folder;  // a folder entry, as Covers reads it
    // Entries this folder's files may include, matched against each include path by Covers; an
    // empty list lets through only headers without a folder.
    std::vector<std::string_view> mayInclude;
};

// The platform base may include only files directly in platform and none of its rooms.
const std::vector<std::string_view> kPlatformBase = {"platform/*"};
const std::vector<std::string_view> kFilesRoom = {"platform/files", "platform/*"};
const std::vector<std::string_view> kDrawRoom = {"platform/draw", "platform/files", "platform/*"};
// Kit lists draw but not files, even though draw stands on files: permission is not inherited, so
// a files header included from kit is reported.
const std::vector<std::string_view> kKitRoom = {"platform/kit", "platform/draw", "platform/*"};
const std::vector<std::string_view> kDesktopRoom = {"platform/desktop", "platform/files",
                                                    "platform/kit", "platform/*"};
// Plain "platform" covers every room at any depth, so the layers above platform may use all of it.
const std::vector<std::string_view> kRender = {"render", "maze", "platform"};
const std::vector<std::string_view> kApp = {"app", "render", "maze", "platform"};
const std::vector<std::string_view> kPlatformBaseTests = {"platform/*", "support/platform/*"};
const std::vector<std::string_view> kFilesTests = {"platform/files", "platform/*",
                                                   "support/platform/files", "support/platform/*"};
const std::vector<std::string_view> kDrawTests = {
    "platform/draw",         "platform/files",         "platform/*",
    "support/platform/draw", "support/platform/files", "support/platform/*"};
const std::vector<std::string_view> kKitTests = {
    "platform/kit",         "platform/draw",         "platform/*",
    "support/platform/kit", "support/platform/draw", "support/platform/*"};
const std::vector<std::string_view> kDesktopTests = {
    "platform/desktop",     "platform/files",           "platform/kit",
    "platform/*",           "support/platform/desktop", "support/platform/files",
    "support/platform/kit", "support/platform/*"};
// Plain "support/platform" covers every room's helpers, whereas room tests list only the helper
// folders of their own room, the rooms below it and the base.
const std::vector<std::string_view> kRenderTests = {"render", "maze", "platform", "support/render",
                                                    "support/platform"};
const std::vector<std::string_view> kAppTests = {
    "app", "render", "maze", "platform", "support/app", "support/render", "support/platform"};

const std::vector<LayerRule> kRules = {
    {"src/maze", {"maze"}},
    {"src/platform/*", kPlatformBase},
    {"src/platform/files", kFilesRoom},
    {"src/platform/draw", kDrawRoom},
    {"src/platform/kit", kKitRoom},
    {"src/platform/desktop", kDesktopRoom},
    {"src/render", kRender},
    {"src/app", kApp},
    {"tests/maze", {"maze"}},
    {"tests/platform/*", kPlatformBaseTests},
    {"tests/platform/files", kFilesTests},
    {"tests/platform/draw", kDrawTests},
    {"tests/platform/kit", kKitTests},
    {"tests/platform/desktop", kDesktopTests},
    {"tests/render", kRenderTests},
    {"tests/app", kAppTests},
    {"tests/programs", kAppTests},
    {"tests/type1_font", kAppTests},
    {"tests/support/platform/*", kPlatformBaseTests},
    {"tests/support/platform/files", kFilesTests},
    {"tests/support/platform/draw", kDrawTests},
    {"tests/support/platform/kit", kKitTests},
    {"tests/support/platform/desktop", kDesktopTests},
    {"tests/support/render", kRenderTests},
    {"tests/support/app", kAppTests},
    {"tests/smoke", {}},
    {"tests/layers", {"layers"}},
};

// The first folders of angled includes that belong to the project; any other angled include, such
// as <gtest/gtest.h> or <X11/extensions/XTest.h>, counts as a library header and passes.
const std::vector<std::string_view> kProjectFolders = {"maze",    "platform", "render", "app",
                                                       "support", "smoke",    "layers"};

struct CheckCase {
    const char* label;
    std::vector<std::string> lines;
    std::vector<std::string_view> allowed;
    std::vector<UpwardInclude> expected;
    // Prints a failing case by its label instead of its raw bytes.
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
                   "#include \"platform/draw/graphics.h\""},
                  kRender,
                  {}},
        CheckCase{"UpwardIncludeNamedByLine",
                  {"#pragma once", "", "#include \"platform/draw/graphics.h\"",
                   "#include \"app/win_main.h\""},
                  kDrawRoom,
                  {{4, "app/win_main.h"}}},
        CheckCase{
            "EveryUpwardIncludeOnItsOwnLine",
            {"#include \"render/maze_renderer.h\"", "#include <vector>", "#include \"app/app.h\""},
            {"maze"},
            {{1, "render/maze_renderer.h"}, {3, "app/app.h"}}},
        CheckCase{"SpacedDirective",
                  {"  #  include   \"app/win_main.h\"  // the window"},
                  kPlatformBase,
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
                  kDrawRoom,
                  {{1, "../app/win_main.h"}, {2, "./graphics.h"}}},
        CheckCase{
            "NotADirective",
            {"// #include \"app/win_main.h\"", "const char* kText = \"#include \\\"app/x.h\\\"\";"},
            kPlatformBase,
            {}},
        CheckCase{"TestSupportOnlyWhereAllowed",
                  {"#include \"support/platform/kit/modal_driver.h\""},
                  {"maze"},
                  {{1, "support/platform/kit/modal_driver.h"}}},
        CheckCase{"SupportOfTheLayerAndBelow",
                  {"#include \"support/render/fake_maze_host.h\"",
                   "#include \"support/platform/draw/test_images.h\""},
                  kRenderTests,
                  {}},
        CheckCase{"SupportOfALayerAbove",
                  {"#include \"support/platform/draw/test_images.h\"",
                   "#include \"support/render/generated_mazes.h\"",
                   "#include \"support/app/fake_output_host.h\""},
                  kDrawTests,
                  {{2, "support/render/generated_mazes.h"}, {3, "support/app/fake_output_host.h"}}},
        CheckCase{"SupportOutsideTheLayerFolders",
                  {"#include \"support/modal_driver.h\"", "#include \"support/platformer/x.h\""},
                  kAppTests,
                  {{1, "support/modal_driver.h"}, {2, "support/platformer/x.h"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// Includes planted against the rooms of the platform layer, in each direction.
INSTANTIATE_TEST_SUITE_P(
    PlatformRooms, IncludeCheck,
    ::testing::Values(
        CheckCase{"BaseIncludesNoRoom",
                  {"#include \"platform/runtime_exception.h\"",
                   "#include \"platform/files/atomic_file.h\""},
                  kPlatformBase,
                  {{2, "platform/files/atomic_file.h"}}},
        CheckCase{
            "FilesStandOnTheBaseOnly",
            {"#include \"platform/files/file_descriptor.h\"",
             "#include \"platform/runtime_exception.h\"", "#include \"platform/draw/graphics.h\"",
             "#include \"platform/desktop/desktop_services.h\""},
            kFilesRoom,
            {{3, "platform/draw/graphics.h"}, {4, "platform/desktop/desktop_services.h"}}},
        CheckCase{
            "DrawStandsOnFiles",
            {"#include \"platform/files/atomic_file.h\"", "#include \"platform/draw/line_batch.h\"",
             "#include \"platform/kit/custom_button.h\""},
            kDrawRoom,
            {{3, "platform/kit/custom_button.h"}}},
        CheckCase{"KitStandsOnDrawNotOnFiles",
                  {"#include \"platform/draw/control_font.h\"",
                   "#include \"platform/files/atomic_file.h\"",
                   "#include \"platform/desktop/image_viewer.h\""},
                  kKitRoom,
                  {{2, "platform/files/atomic_file.h"}, {3, "platform/desktop/image_viewer.h"}}},
        CheckCase{
            "DesktopStandsOnFilesAndKitNotOnDraw",
            {"#include \"platform/files/file_type.h\"", "#include \"platform/kit/modal_dialog.h\"",
             "#include \"platform/draw/graphics.h\""},
            kDesktopRoom,
            {{3, "platform/draw/graphics.h"}}},
        CheckCase{"RoomTestsTakeTheHelpersOfTheirRooms",
                  {"#include \"support/platform/kit/mouse_press.h\"",
                   "#include \"support/platform/child_process.h\"",
                   "#include \"support/platform/files/pdf_probe.h\""},
                  kKitTests,
                  {{3, "support/platform/files/pdf_probe.h"}}}),
    [](const auto& info) { return std::string(info.param.label); });

// The tree root comes from the VEKMAZE_SOURCE_DIR macro, which must be defined when this file is
// compiled; each file path is made relative to it before its rule is looked up.
const std::filesystem::path kSourceRoot = VEKMAZE_SOURCE_DIR;

// Files with any other extension are skipped, whatever includes they hold.
bool IsCode(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// The rule of the folder that holds the file, or null. No rule's folder entry
// covers another's files.
const LayerRule* RuleFor(const std::filesystem::path& file) {
    // generic_string uses '/' as the separator on every platform, which is the form the rule
    // entries and Covers expect.
    const std::string path = file.generic_string();
    const auto rule = std::find_if(kRules.begin(), kRules.end(),
                                   [&](const LayerRule& r) { return Covers(r.folder, path); });
    return rule == kRules.end() ? nullptr : &*rule;
}

// Joins the entries with ", " for the failure message; an empty list, as for tests/smoke, reads
// "headers beside it", the only includes such a list lets through.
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
        // The message is streamed only when the expectation fails, which is exactly when rule is
        // non-null, so dereferencing it there is defined.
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
        RuleCase{"FolderWithoutARule", "src/tools/x.cpp", nullptr},
        RuleCase{"PlatformBase", "src/platform/runtime_exception.h", "src/platform/*"},
        RuleCase{"PlatformRoom", "src/platform/files/atomic_file.cpp", "src/platform/files"},
        RuleCase{"RoomHelper", "tests/support/platform/kit/seen_text.h",
                 "tests/support/platform/kit"},
        RuleCase{"PlatformFolderWithoutARule", "src/platform/tools/x.cpp", nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

void CheckFile(const std::filesystem::path& file, std::vector<std::string>& problems) {
    // Paths from the iterator start with kSourceRoot, so the relative path begins with "src/" or
    // "tests/", the form in which the rule entries are written.
    const std::filesystem::path relative = file.lexically_relative(kSourceRoot);
    const std::string name = relative.generic_string();
    const LayerRule* const rule = RuleFor(relative);
    if (rule == nullptr) {
        // A file in a folder with no rule is itself reported, so a new folder fails this test
        // until its rule is added.
        problems.push_back(name + ": no layer rule for " + relative.parent_path().generic_string());
        return;
    }
    for (const UpwardInclude& include :
         FindUpwardIncludes(ReadLines(file), rule->mayInclude, kProjectFolders)) {
        // For example: src/render/x.cpp:4: #include "app/win_main.h" points up: src/render
        // includes only render, maze, platform.
        problems.push_back(name + ":" + std::to_string(include.line) + ": #include \"" +
                           include.included + "\" points up: " + std::string(rule->folder) +
                           " includes only " + Listed(rule->mayInclude));
    }
}

TEST(IncludeLayers, NoFileOfTheTreeIncludesAboveItsLayer) {
    std::vector<std::string> problems;
    for (const char* top : {"src", "tests"}) {
        // ASSERT stops the test if a top folder is missing, so a wrong root cannot pass by finding
        // no files.
        ASSERT_TRUE(std::filesystem::is_directory(kSourceRoot / top)) << kSourceRoot / top;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(kSourceRoot / top)) {
            if (entry.is_regular_file() && IsCode(entry.path())) CheckFile(entry.path(), problems);
        }
    }
    std::string message;
    for (const std::string& problem : problems) message += problem + "\n";
    // All problems are gathered first, so one run lists every offending include, one per line.
    EXPECT_TRUE(problems.empty()) << message;
}

}  // namespace

}  // namespace layers
