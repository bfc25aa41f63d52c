#pragma once

#include <QProcess>

namespace service {

/// A program that never outlives the service: it is killed with this object, and by the kernel if the service is
/// killed first. What it has to complain of goes to the service's standard error.
class ChildProcess : public QProcess
{
public:
    /// Who a child becomes that must not keep the rights of root.
    static constexpr uint nobody = 65534;
    enum class Rights { Inherited, NotRoot };

    explicit ChildProcess(Rights rights = Rights::Inherited);
    ~ChildProcess() override;
};

} // namespace service
