/*
 * Runs reply tables: a Handler keeps its rows, and the integer read from a reply picks the rows
 * whose outcomes run, in table order. Loss rows are gathered apart at construction and run through
 * lossHandler(), never for a reply. The other functions are ready-made outcomes that show notices
 * or act on popups.
 */
#include "core/translator/Reply.h"

#include "core/QX.h"
#include "ui/popup/PopUpSystem.h"
#include "ui/popup/QXPopup.h"
#include "ui/popup/QXPopuper.h"

#include <algorithm>

namespace reply {

namespace {

void answer(const std::vector<Row> &table, const Value &result)
{
    const int code = result.toInt();
    // Worked out over the whole table first, so an otherwise row may stand before the coded ones.
    // With rows for 1, always and otherwise, code 1 runs the first two and code 5 the last two.
    const bool isListed = std::ranges::any_of(table, [code](const Row &row) { return row.lists(code); });
    for (const Row &row : table) {
        if (row.lists(code) || row.match == always || (row.match == otherwise && !isListed)) {
            for (const Outcome &outcome : row.outcomes)
                outcome(result);
        }
    }
}

} // namespace

bool Row::lists(int code) const
{
    return std::ranges::any_of(codes, [code](Code listed) { return listed.value == code; });
}

Handler::Handler(std::initializer_list<Row> table)
    : m_function([rows = std::vector<Row>(table)](const Value &result) { answer(rows, result); })
{
    std::vector<Outcome> onLoss;
    for (const Row &row : table) {
        if (row.match == lost)
            onLoss.insert(onLoss.end(), row.outcomes.begin(), row.outcomes.end());
    }
    if (!onLoss.empty()) {
        m_onLoss = [onLoss = std::move(onLoss)] {
            for (const Outcome &outcome : onLoss)
                outcome(Value());
        };
    }
}

void Handler::operator()(const Value &result) const
{
    if (m_function)
        m_function(result);
}

void ignore() {}

void guest()
{
    QX::app().showGuest();
}

void noCoins()
{
    QX::app().showNoMoney();
}

Outcome noCoinsFor(const TextKey &key)
{
    return [key] { QX::app().showNoMoney(Str::direct(key)); };
}

void noAdmin()
{
    QX::app().showNoAdmin();
}

void noClones()
{
    QX::app().showClone();
}

Outcome text(const TextKey &key)
{
    return [key] { QX::app().showSystemPopUp(Str::getBase(key)); };
}

void closeCurrent()
{
    QX::app().popuper().hide();
}

Outcome closes(QXPopup *popup)
{
    return keep(popup, &QXPopup::hide);
}

Outcome comesBack(QXPopup *popup)
{
    // The shared pointer keeps the closed popup alive until the loss is known.
    return [popup = popup->shared_from_this()] {
        QX &app = QX::app();
        QXPopuper &layer = app.popuper();
        if (popup->onDisplay() || std::ranges::count(layer.queue(), popup) > 0)
            return;
        const QString notice = Str::getBase("request_lost"_key);
        const auto *shown = layer.current<PopUpSystem>();
        if (shown && shown->text() == notice) {
            // The notice is already up for another popup, so this one waits in the queue and no
            // second notice appears.
            layer.addQueue(popup);
            return;
        }
        layer.show(popup);
        app.showSystemPopUp(notice);
    };
}

} // namespace reply
