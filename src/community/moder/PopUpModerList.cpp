#include "community/moder/PopUpModerList.h"

#include "community/ElectionBoard.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"

void PopUpModerList::reload()
{
    QX::app().connector().call("getModers", reply::keep(this, &PopUpModerList::onGetModers));
}

void PopUpModerList::onGetModers(const Value &record)
{
    QX &app = QX::app();
    // A refusal says nothing of who the moderators are.
    if (record.isRecord())
        app.setModerators(Moder::levelsFromFMS(record["positions"]));
    setMaxModers(record["maxModers"].toInt());

    const ModerLevels levels = app.moderators();
    const std::vector<QXUserPtr> users = ElectionBoard::readRows<QXUser>(record["users"]);
    std::vector<QXUserPtr> sherifs, perms, temps;
    for (const QXUserPtr &user : users) {
        const int level = levels.value(user->id());
        (level == Moder::sherif ? sherifs : level == Moder::perm ? perms : temps).push_back(user);
    }
    m_sherifsList.assign(std::move(sherifs));
    m_permsList.assign(std::move(perms));
    m_tempsList.assign(std::move(temps));

    setVacancy(ElectionBoard::changed(maxModers(), -std::ssize(users)));
    setState(users.empty() ? Empty : Normal);
}

#include "moc_PopUpModerList.cpp"
