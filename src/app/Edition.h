#pragma once

#include <QString>

/// Runs the client in the edition of that language, on the real machine, and gives the program's exit status.
int runEdition(int argc, char *argv[], const QString &language);
