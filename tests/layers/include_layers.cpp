/*
 * Scans source lines for #include directives and reports those that name project folders which no
 * allowed folder entry covers. ParseInclude recognizes a directive only at the start of a line.
 * FindUpwardIncludes drops includes with no folder and angled includes outside the project
 * folders, then asks Covers, built on LiesIn, whether any allowed entry reaches the path.
 */
#include "layers/include_layers.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>

namespace layers {

namespace {

struct Include {
    bool quoted = false;
    std::string path;
};

std::optional<Include> ParseInclude(const std::string& line) {
    // Anchored at the line start, so a directive behind // or inside a string literal never
    // matches; group 1 records the opening delimiter and group 2 the path.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^">]*)[">])");
    std::smatch match;
    if (!std::regex_search(line, match, kInclude)) return std::nullopt;
    return Include{match[1] == "\"", match[2]};
}

bool Contains(const std::vector<std::string_view>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool CoveredByAny(const std::vector<std::string_view>& entries, std::string_view path) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](std::string_view entry) { return Covers(entry, path); });
}

}  // namespace

bool LiesIn(std::string_view path, std::string_view folder) {
    // The '/' check keeps "support/platformer/x.h" out of "support/platform": the character after
    // that 16-letter prefix is 'e'.
    return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

bool Covers(std::string_view entry, std::string_view path) {
    static constexpr std::string_view kDirectly = "/*";
    if (!entry.ends_with(kDirectly)) return LiesIn(path, entry);
    const std::string_view folder = entry.substr(0, entry.size() - kDirectly.size());
    return LiesIn(path, folder) && path.find('/', folder.size() + 1) == std::string_view::npos;
}

std::vector<UpwardInclude> FindUpwardIncludes(const std::vector<std::string>& lines,
                                              const std::vector<std::string_view>& allowed,
                                              const std::vector<std::string_view>& projectFolders) {
    std::vector<UpwardInclude> found;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::optional<Include> include = ParseInclude(lines[index]);
        if (!include) continue;
        const std::size_t slash = include->path.find('/');
        // No '/' means a header beside the file, which passes whatever the rules say.
        if (slash == std::string::npos) continue;
        const std::string_view folder = std::string_view(include->path).substr(0, slash);
        // Quoted includes are always checked, which reports "./" and "../" paths because no rule
        // entry starts with a dot; angled ones are checked only when their first folder is a
        // project folder.
        if (!include->quoted && !Contains(projectFolders, folder)) continue;
        if (CoveredByAny(allowed, include->path)) continue;
        found.push_back({static_cast<int>(index) + 1, include->path});
    }
    return found;
}

std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    // A file that cannot be opened yields no lines, and so no reported includes.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace layers
