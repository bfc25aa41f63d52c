#pragma once

#include "core/PreloaderConfig.h"

#include <QStringList>

/// What the program's arguments ask for: a run with some configuration, or one text and an exit.
struct CommandLine {
    enum class Action { Run, Print, Fail };

    /// The first argument is the program's name. Options replace the values of `defaults`.
    static CommandLine parse(const QStringList &arguments, PreloaderConfig defaults);

    Action action = Action::Run;
    PreloaderConfig config;
    /// The help, the version, or one line that says what is wrong.
    QString text;
};
