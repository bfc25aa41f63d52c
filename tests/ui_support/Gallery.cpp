#include "ui_support/Gallery.h"

#include "platform/Bundles.h"
#include "platform/LocaleIDs.h"
#include "platform/Platform.h"
#include "support/Testing.h"
#include "ui/popup/QXPopuper.h"

#include <QDir>
#include <QRegularExpression>

namespace {

constexpr qreal tolerance = 1.5;

qreal number(const QQuickItem &item, const char *property)
{
    return item.property(property).toReal();
}

bool overflowsItself(const QQuickItem &label)
{
    return label.inherits("QQuickText") && !label.clip()
           && (number(label, "contentWidth") > label.width() + tolerance
               || number(label, "contentHeight") > label.height() + tolerance);
}

/// What a layout was told of the item: its `Layout` properties, which Qt keeps in a child of the item.
const QObject *layoutProperties(const QQuickItem &item)
{
    const QObjectList children = item.children();
    const auto found =
        std::ranges::find_if(children, [](QObject *child) { return child->inherits("QQuickLayoutAttached"); });
    return found == children.end() ? nullptr : *found;
}

/// Whether a wrapping label that a layout sizes by its lines has a height that they do not take, which a layout of
/// Qt 6.4 leaves behind when it is resized twice before a frame: its text then spills out of its row or sits off its
/// centre.
bool keepsAStaleHeight(const QQuickItem &label)
{
    const QObject *layout = layoutProperties(label);
    if (!label.inherits("QQuickText") || label.property("wrapMode").toInt() == 0 || !layout
        || !label.parentItem()->inherits("QQuickLayout") || layout->property("fillHeight").toBool()
        || layout->property("preferredHeight").toReal() >= 0)
        return false;
    const qreal height = std::clamp(label.implicitHeight(), layout->property("minimumHeight").toReal(),
                                    layout->property("maximumHeight").toReal());
    return std::abs(label.height() - height) > tolerance;
}

/// Whether the item reaches out of its popup's frame or of the window, in a direction in which it cannot be scrolled.
bool leavesItsFrame(const QQuickItem &item)
{
    bool scrollsAcross = false;
    bool scrollsDown = false;
    const QQuickItem *frame = &item;
    while (frame->parentItem() && !frame->property("hostComponent").isValid()) {
        frame = frame->parentItem();
        if (frame->inherits("QQuickFlickable")) {
            scrollsAcross |= number(*frame, "contentWidth") > frame->width();
            scrollsDown |= number(*frame, "contentHeight") > frame->height();
        }
    }
    const QRectF rect = item.mapRectToItem(frame, {{}, item.size()});
    const bool outAcross = rect.left() < -tolerance || rect.right() > frame->width() + tolerance;
    const bool outDown = rect.top() < -tolerance || rect.bottom() > frame->height() + tolerance;
    return (outAcross && !scrollsAcross) || (outDown && !scrollsDown);
}

void saveScreenshot(WindowDriver &driver, const QString &name)
{
    const QString folder = qEnvironmentVariable("VORLANO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    EXPECT_TRUE(QDir().mkpath(folder) && driver.screenshot().save(QDir(folder).filePath(name + u".png"_s)));
}

} // namespace

QStringList gallery::faults(WindowDriver &driver)
{
    const QRegularExpression bundleKey(uR"((^|\s)[a-z][a-z0-9]*(_[a-z0-9]+)+(?![\w@]))"_s);
    QStringList found;
    for (const QQuickItem *item : driver.visibleItems()) {
        const QString text = displayedText(*item);
        if (text.isEmpty())
            continue;
        if (text.contains(bundleKey))
            found.append(u"raw bundle key: "_s + text);
        if (overflowsItself(*item))
            found.append(u"larger than its label: "_s + text);
        if (keepsAStaleHeight(*item))
            found.append(u"not as tall as its lines: "_s + text);
        if (leavesItsFrame(*item))
            found.append(u"outside the frame: "_s + text);
    }
    return found;
}

void gallery::window(const QString &name, WindowDriver &driver, const std::function<void()> &prepare)
{
    const std::pair<QString, QSize> screens[] = {{u"phone"_s, {360, 640}}, {u"tablet"_s, {1280, 800}}};
    const auto otherScreen = [&screens](QSize size) {
        return screens[0].second == size ? screens[1].second : screens[0].second;
    };
    Bundles &bundles = Platform::current().bundles();
    const QStringList formerChain = bundles.localeChain();
    const QSize formerSize = driver.window().size();

    for (const QString &locale : QStringList{LocaleIDs::RU, LocaleIDs::UA}) {
        bundles.setLocaleChain({locale});
        if (prepare)
            prepare();
        for (const auto &[screen, size] : screens) {
            const QString shot = u"%1-%2-%3"_s.arg(name, locale.left(2), screen);
            // Each time through another size, with no frame drawn at that size: a layout that holds only when a frame
            // comes between two sizes fails here on any machine, and not only on those where frames come late.
            for (const QSize through : {size.transposed(), otherScreen(size)}) {
                driver.resizeTwice(through, size);
                EXPECT_THAT(faults(driver), testing::IsEmpty())
                    << shot.toStdString() << " after " << through.width() << "x" << through.height();
            }
            saveScreenshot(driver, shot);
        }
        driver.resize(formerSize);
    }
    bundles.setLocaleChain(formerChain);
}

void gallery::popup(const QString &name, QXPopuper &popuper, const std::function<void(WindowDriver &)> &open)
{
    TestWindow testWindow(popuper);
    window(name, testWindow, [&] {
        popuper.hideAll();
        open(testWindow);
        EXPECT_TRUE(popuper.visible()) << name.toStdString() << " did not open";
    });
    popuper.hideAll();
}

void gallery::popup(const QString &name, const std::function<std::shared_ptr<QXPopup>()> &make)
{
    QXPopuper popuper;
    popup(name, popuper, [&](WindowDriver &) { popuper.show(make()); });
}

void gallery::view(const QString &name, const QString &qml, const QVariantMap &properties)
{
    TestWindow testWindow;
    testWindow.load(qml, properties);
    window(name, testWindow);
}
