/*
 * Builds the texts that go with a maze, namely the default title, the caption and the suggested
 * file name, from the maze's width and height and the host's selected algorithm row.
 */
#include "render/maze_titles.h"

#include "render/maze_output_host.h"

namespace render {

QString DefaultMazeTitle(const MazeOutputHost& host) {
    const maze::MazeModel& model = host.Model();
    // A 30 x 20 maze gives "30x20" in the title, followed by the row text in parentheses.
    return QStringLiteral("Vek Maze - ") + QString::number(model.mazeWidth) + QStringLiteral("x") +
           QString::number(model.mazeHeight) + QStringLiteral(" (") + host.AlgorithmRowText() +
           QStringLiteral(")");
}

QString PageCaption(const MazeOutputHost& host) {
    return DefaultMazeTitle(host) + QStringLiteral(" - By: Vek Software");
}

QString SuggestedMazeFileName(const maze::MazeModel& model, const QString& extension) {
    // A 30 x 20 maze with extension "pdf" gives "Maze_30x20.pdf"; the extension comes without its
    // dot.
    return QStringLiteral("Maze_") + QString::number(model.mazeWidth) + QStringLiteral("x") +
           QString::number(model.mazeHeight) + QStringLiteral(".") + extension;
}

}  // namespace render
