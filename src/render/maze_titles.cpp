#include "render/maze_titles.h"

#include "render/maze_output_host.h"

QString DefaultMazeTitle(const MazeOutputHost& host) {
    const MazeModel& model = host.Model();
    return QStringLiteral("Vek Maze - ") + QString::number(model.mazeWidth) + QStringLiteral("x") +
           QString::number(model.mazeHeight) + QStringLiteral(" (") + host.AlgorithmRowText() +
           QStringLiteral(")");
}

QString PageCaption(const MazeOutputHost& host) {
    return DefaultMazeTitle(host) + QStringLiteral(" - By: Vek Software");
}

QString SuggestedMazeFileName(const MazeModel& model, const QString& extension) {
    return QStringLiteral("Maze_") + QString::number(model.mazeWidth) + QStringLiteral("x") +
           QString::number(model.mazeHeight) + QStringLiteral(".") + extension;
}
