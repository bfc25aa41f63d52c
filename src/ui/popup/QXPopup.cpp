#include "ui/popup/QXPopup.h"

#include "ui/popup/QXPopuper.h"

#include <utility>

void QXPopup::hide()
{
    if (m_layer)
        m_layer->hide();
}

void QXPopup::enter(QXPopuper &layer)
{
    m_layer = &layer;
    if (!std::exchange(m_created, true))
        created();
    // created() may have closed this popup, covered it, or covered it and brought it back.
    if (onDisplay() && !std::exchange(m_added, true))
        addedToDisplay();
    Q_EMIT onDisplayChanged();
}

void QXPopup::leave()
{
    m_layer = nullptr;
    if (std::exchange(m_added, false))
        removedFromDisplay();
    Q_EMIT onDisplayChanged();
}

#include "moc_QXPopup.cpp"
