#include "economy/real/PopUpRealsToMoney.h"

#include "core/QX.h"
#include "core/translator/QXTranslator.h"

#include <limits>

namespace {

/// A number beyond 32 bits counts as none: wrapped around, it would convert an amount that nobody typed.
int amountIn(const QString &typed)
{
    const double amount = std::trunc(Value(typed).toReal());
    const bool fits = amount >= std::numeric_limits<int>::min() && amount <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(amount) : 0;
}

} // namespace

void PopUpRealsToMoney::convert(const QString &typed)
{
    const auto onRealsToMoney = [this](const Value &isConverted) {
        if (isConverted.toBool())
            hide();
        else
            QX::app().showNoReal();
    };
    QX::app().connector().call("realsToMoney", reply::keep(this, onRealsToMoney), amountIn(typed));
}

#include "moc_PopUpRealsToMoney.cpp"
