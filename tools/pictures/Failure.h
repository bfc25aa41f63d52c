#pragma once

#include <QString>

#include <stdexcept>

/// A reason why the pictures cannot be made; it fails the build.
class Failure : public std::runtime_error
{
public:
    explicit Failure(const QString &reason)
        : std::runtime_error(reason.toStdString())
    {
    }
};
