#pragma once

#include <QString>

// Prints a one-line page to the file as "Print to File" does: the printer's
// document is caught in memory, then written whole or not at all. A failure
// to write raises RuntimeException.
void PrintPageToFile(const QString& path);
