/*
 * Starts module downloads and supplies the step that parses and installs their bytes.
 */
#include "utils/FixedResourceManagerImpl.h"

#include "utils/ResourceModuleLoad.h"

FixedResourceManagerImpl::FixedResourceManagerImpl(Bundles &bundles, QObject *parent)
    : QObject(parent)
    , m_bundles(bundles)
{
}

ResourceModuleLoad *FixedResourceManagerImpl::loadResourceModule(const QUrl &url, const QString &locale, bool update)
{
    // Marks the module as not ready, also when it was loaded before; after a failure the entry
    // stays this way.
    m_modules.insert(url, std::nullopt);
    const auto install = [this, url, locale, update](const QByteArray &bytes) {
        const std::optional<Bundles::Texts> texts = Bundles::parse(bytes);
        // Makes the load end in `failed`, with the bundles untouched.
        if (!texts)
            return false;
        m_modules.insert(url, texts);
        m_bundles.addTexts(locale, *texts);
        if (update)
            m_bundles.update();
        return true;
    };
    return new ResourceModuleLoad(url, install, this);
}

#include "moc_FixedResourceManagerImpl.cpp"
