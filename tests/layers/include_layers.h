#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layers {

// An #include that names a project folder the including file may not use.
struct UpwardInclude {
    int line = 0;  // counted from 1
    std::string included;
    friend bool operator==(const UpwardInclude&, const UpwardInclude&) = default;
};

// The includes among `lines` that no entry of `allowed` covers (see Covers), each
// named from the include roots ("maze", "support/platform"). Quoted
// includes without a folder stay beside their file and pass; one starting
// with "." or ".." never passes, as the project includes from its roots. Among <…> includes only
// those naming one of `projectFolders` are the project's own: <QString> and <sys/…> pass.
std::vector<UpwardInclude> FindUpwardIncludes(const std::vector<std::string>& lines,
                                              const std::vector<std::string_view>& allowed,
                                              const std::vector<std::string_view>& projectFolders);

// Whether the path lies inside the folder, both written with '/':
// "support/render/x.h" lies in "support/render" and in "support", not in "support/rend".
bool LiesIn(std::string_view path, std::string_view folder);

// Whether a folder entry of the layer rules covers the path. A plain folder
// covers what lies in it at any depth; one ending in "/*" only the files directly
// in it: "platform/*" covers "platform/end_of_line.h", not "platform/files/x.h".
bool Covers(std::string_view entry, std::string_view path);

// The file's lines, without their line ends.
std::vector<std::string> ReadLines(const std::filesystem::path& file);

}  // namespace layers
