/*
 * Walks the window's item tree into a flat list, then turns the entries that have something to
 * identify them into JSON. The order carries meaning: whatever comes later in the list counts as
 * lying in front, which the test for reachability relies on. Areas stay in scene coordinates until
 * the end, where they are moved to screen coordinates.
 */
#include "e2e_probe/Scene.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

struct Shown {
    QQuickItem *item;
    /// What the window and the clipping ancestors leave of it.
    QRectF area;
};

void collect(QQuickItem *item, QRectF clip, std::vector<Shown> &shown)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // The clip is passed by value, so this narrows it for this subtree only. If it leaves x from
    // 100 to 300, a child spanning 250 to 350 shows from 250 to 300.
    if (item->clip())
        clip &= item->mapRectToScene(item->clipRect());
    if (const QRectF area = item->mapRectToScene({{}, item->size()}) & clip; !area.isEmpty())
        shown.push_back({item, area});

    // Children are visited even if the item itself has no area left, since without clipping they
    // may reach outside it.
    QList<QQuickItem *> children = item->childItems();
    // Siblings with equal z must keep their order, in which Qt Quick paints the later one on top.
    std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->z() < b->z(); });
    for (QQuickItem *child : children)
        collect(child, clip, shown);
}

QString accessibleName(QQuickItem *item)
{
    const auto children = item->children();
    const auto attached = std::find_if(children.begin(), children.end(),
                                       [](QObject *child) { return child->inherits("QQuickAccessibleAttached"); });
    return attached == children.end() ? QString() : (*attached)->property("name").toString();
}

QString shownText(QQuickItem *item)
{
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    const bool isText = item->inherits("QQuickText") || item->inherits("QQuickTextEdit");
    return isText ? item->property("text").toString() : QString();
}

using Position = std::vector<Shown>::const_iterator;

/// Something in front would take a tap there. An item's own children and the touch area beside it do not count.
bool isCovered(Position shown, Position end)
{
    return std::any_of(shown + 1, end, [&](const Shown &front) {
        const QQuickItem *item = front.item;
        // The front item has a parent: the content item, the only one without, can only be first
        // in the list.
        const bool isOwn = shown->item->isAncestorOf(item) || item->parentItem()->isAncestorOf(shown->item);
        const bool takesTaps = item->isEnabled() && item->acceptedMouseButtons().testFlag(Qt::LeftButton);
        return !isOwn && takesTaps && !item->inherits("QQuickText") && front.area.contains(shown->area.center());
    });
}

} // namespace

QJsonArray describeScene(QQuickWindow &window)
{
    std::vector<Shown> scene;
    collect(window.contentItem(), {{}, window.size()}, scene);

    const auto onScreen = [origin = window.mapToGlobal(QPoint())](const QRectF &inScene) {
        const QRect rect = inScene.toRect().translated(origin);
        return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
    };
    QJsonArray elements;
    for (auto shown = scene.cbegin(); shown != scene.cend(); ++shown) {
        const QString text = shownText(shown->item);
        const QString name = accessibleName(shown->item);
        const QString id = shown->item->objectName();
        // Items without any of the three are not reported but stay in the list, where they can
        // still cover others.
        if (text.isEmpty() && name.isEmpty() && id.isEmpty())
            continue;
        elements.append(QJsonObject{
            {"text"_L1, text},
            {"name"_L1, name},
            {"id"_L1, id},
            {"area"_L1, onScreen(shown->area)},
            {"bounds"_L1, onScreen(shown->item->mapRectToScene({{}, shown->item->size()}))},
            {"reachable"_L1, shown->item->isEnabled() && !isCovered(shown, scene.cend())},
        });
    }
    return elements;
}
