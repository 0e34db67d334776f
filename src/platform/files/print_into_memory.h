#pragma once

#include <QByteArray>
#include <functional>

class QPrinter;

namespace platform {

// Runs `print` on a printer that writes a file, with what it writes caught in
// memory instead of going to that file, and returns it: the finished document,
// to be put in place whole or not at all. The printer's output file is as it
// was afterwards. Failures of `print` pass through.
QByteArray PrintIntoMemory(QPrinter& printer, const std::function<void(QPrinter&)>& print);

}  // namespace platform
