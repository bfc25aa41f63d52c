#pragma once

#include "platform/Bundles.h"

#include <QUrl>

class ResourceModuleLoad;

/// Adds downloaded resource modules to the bundles. A module is a bundle file like the built-in ones: texts only.
class FixedResourceManagerImpl : public QObject
{
    Q_OBJECT

public:
    /// Every address that was asked for, with the module's texts once it is ready.
    using Modules = QHash<QUrl, std::optional<Bundles::Texts>>;

    explicit FixedResourceManagerImpl(Bundles &bundles, QObject *parent = nullptr);

    /// Lays the module's texts over those of the locale. Without `update` they wait for the bundles' next update.
    ResourceModuleLoad *loadResourceModule(const QUrl &url, const QString &locale, bool update = true);

    const Modules &resourceModules() const { return m_modules; }

private:
    Bundles &m_bundles;
    Modules m_modules;
};
