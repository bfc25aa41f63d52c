#pragma once

#include "e2e/Person.h"
#include "platform/Bundles.h"
#include "platform/TextKey.h"
#include "support/Testing.h"

/// A story that is played once in each edition, on a freshly seeded service.
class Journey : public testing::TestWithParam<Edition>
{
protected:
    /// The service is quiet, since announcements of shows would push lines out of sight at odd moments.
    explicit Journey(const QStringList &serviceOptions)
        : service(serviceOptions + QStringList{"--quiet"})
    {
        m_bundles.setLocaleChain({GetParam().locale});
    }

    Person arrives(const Role &role) const { return {service, GetParam(), role}; }

    /// The edition's wording of a bundle text, or of one that is built in or seeded.
    QString text(const TextKey &key) const { return m_bundles.textOrKey(key); }
    static QString text(const QString &inRussianEdition, const QString &inUkrainianEdition)
    {
        return GetParam().locale == LocaleIDs::RU ? inRussianEdition : inUkrainianEdition;
    }

    const Role member{"member", "Андрей"};
    const Role vip{"vip", "Виктория"};
    const Role administrator{"admin", "Администратор"};
    /// A guest, until she adds her account to her device.
    const Role visitor{.account = "lena", .nick = "Лена", .isOnDevice = false};
    /// The channel where the seed's regulars sit.
    const QString terra = "1";

    LocalService service;

private:
    Bundles m_bundles;
};

/// The channels are on air, through nginx.
class WatchingJourney : public Journey
{
protected:
    WatchingJourney()
        : Journey(QStringList())
    {
    }
};

/// All happens in the chat and its popups, so the picture, which is most of a client's work, stays dark.
class ChatJourney : public Journey
{
protected:
    ChatJourney()
        : Journey({"--no-video"})
    {
    }
};
