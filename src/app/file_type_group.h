#pragma once

namespace platform {
class FileType;
}  // namespace platform

// The kinds of file the program writes, filled and registered once at
// start-up and used as the save dialogs' filters. Before Initialize runs
// every accessor returns null; after it, the same object at every call.
class FileTypeGroup1 {
  public:
    static const platform::FileType* Jpeg();
    static const platform::FileType* Png();
    static const platform::FileType* Pdf();

    // Creates the three types in the order Jpeg, Png, Pdf, each replacing
    // what its member held, and registers each.
    static void Initialize();
};
