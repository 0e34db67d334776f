#pragma once

#include <QString>

#include "maze/maze_model.h"

namespace render {

class MazeOutputHost;

// "Vek Maze - WxH (row text)", formed anew at every use from the maze's size
// and the algorithm row selected at this moment, not the one that made it.
QString DefaultMazeTitle(const MazeOutputHost& host);

// The line under the maze on every output: the default title and the maker,
// whatever title the user typed.
QString PageCaption(const MazeOutputHost& host);

// "Maze_WxH." + extension, offered by the save dialogs.
QString SuggestedMazeFileName(const maze::MazeModel& model, const QString& extension);

}  // namespace render
