/*
 * Turns a user's steps into taps, keys and waits on one client, and ends the test at the first
 * step that fails. Larger steps are made of smaller ones, and nearly all of them end in require(),
 * many by way of waitsFor(). What shows is read from the client's elements, except for the
 * picture, whose pixels are compared with a frame painted here for the same channel.
 */
#include "e2e/Person.h"

#include "service/Channel.h"
#include "service/Seed.h"
#include "service/video/Frame.h"
#include "support/Testing.h"

namespace {

/// The mean difference of two pictures' colours, from 0 to 255, looking only at their broad shapes.
double difference(const QImage &first, const QImage &second)
{
    const auto coarse = [](const QImage &image) {
        // Both pictures land on the same grid, whatever their sizes, so their bytes can be
        // compared one to one.
        return image.scaled(16, 9, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    };
    const QImage a = coarse(first);
    const QImage b = coarse(second);
    double sum = 0;
    // A row of 16 pixels takes 48 bytes. That is a multiple of 4, so QImage adds no padding, and
    // all 432 bytes are colours.
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i)
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    return sum / double(a.sizeInBytes());
}

} // namespace

// The client is initialised last, because it uses the screen, and addressesOnDevice() reads the
// service, the role and the guest's folder. The class must keep declaring those before it.
Person::Person(const LocalService &service, const Edition &edition, Role role)
    : m_service(service)
    , m_edition(edition)
    , m_role(std::move(role))
    , m_client(m_screen, addressesOnDevice(),
               {.account = m_role.account, .edition = edition.program, .drawsOnOneCore = true})
{
    // Without an argument this only asks whether the test has recorded a failure so far.
    require();
}

void Person::taps(const QString &target)
{
    m_client.tap(target);
    require();
}

void Person::scrollsTo(const QString &target, const QString &list)
{
    m_client.scrollTo(target, list);
    require();
}

void Person::types(const QString &field, const QString &text)
{
    taps(field);
    presses(u"ctrl+a"_s);
    m_screen.type(text);
    waitsFor(u"%1 to hold \"%2\""_s.arg(field, text), [&] {
        const auto input = m_client.find(field);
        const auto typed = m_client.find(text);
        // The text might also show somewhere else, so it counts only where it overlaps the field.
        return input && typed && input->area.intersects(typed->area);
    });
}

void Person::presses(const QString &key)
{
    m_screen.press(key);
}

void Person::closesPopup()
{
    taps(u"exitBut"_s);
}

void Person::tunesIn(const QString &channelId)
{
    if (m_role.isOnDevice)
        sees(nick());
    taps(u"tile:"_s + channelId);
    waitsFor(u"the room of channel "_s + channelId, [&] { return m_client.find(u"tab:"_s + channelId).has_value(); });
}

void Person::watches(const QString &channelId)
{
    tunesIn(channelId);
    seesPlaying(channelId);
}

void Person::writes(const QString &text)
{
    taps(u"composerButton"_s);
    types(u"textArea"_s, text);
}

void Person::says(const QString &text)
{
    writes(text);
    taps(u"sendBut"_s);
    // Tells only that the client has taken the line. Whether it reached the others is for
    // readsOnce() on their screens.
    waitsFor(u"the composer to close"_s, [this] { return !m_client.find(u"textArea"_s); });
}

void Person::chooses(const QString &row, const QString &nick)
{
    taps(nick);
    scrollsTo(row, u"userMenu"_s);
    taps(row);
}

void Person::addsAccountToDevice()
{
    const QString accounts = u"/accounts"_s;
    // QFile::copy() does not overwrite, so a second call for the same person fails. The failure
    // does not throw here, but the next require() ends the test because of it.
    EXPECT_TRUE(QFile::copy(m_service.addresses().folder + accounts, m_guestDevice.path() + accounts));
}

// Hands the outcome back instead of throwing, so the caller decides whether the test goes on.
testing::AssertionResult Person::closesWindowAndIsGoneWithin(std::chrono::milliseconds limit)
{
    m_screen.closeWindowsOf(m_client.program().pid());
    if (waitUntil([this] { return !m_client.program().isRunning(); }, limit))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << nick().toStdString() << "'s program is still running " << limit.count()
                                       << " ms after its window was closed";
}

void Person::sees(const QString &text)
{
    const auto showsIt = [&](const Client::Element &element) {
        return element.isReachable && (element.text.contains(text) || element.accessibleName.contains(text));
    };
    waitsFor(u"\"%1\" to show"_s.arg(text), [&] { return std::ranges::any_of(m_client.elements(), showsIt); });
}

void Person::seesNo(const QString &text)
{
    require(m_client.stopsShowing(text));
}

void Person::readsOnce(const QString &text)
{
    waitsFor(u"\"%1\" to be in the chat once"_s.arg(text), [&] {
        const auto chat = m_client.find(u"chatText"_s);
        // A count of 0 and one of 2 both keep it waiting, so a missing line and a doubled one fail
        // alike.
        return chat && chat->accessibleName.count(text) == 1;
    });
}

// Grabs the picture until enough different grabs in a row resemble the channel's frame. One that
// does not sets the count back, so nine good ones and a bad one start again from 0.
void Person::seesPlaying(const QString &channelId)
{
    constexpr double alike = 12;
    constexpr int enoughPictures = 10;
    const service::Seed seed = service::Seed::builtIn();
    const service::Channel channel(seed.row(u"channels"_s, u"id"_s, channelId), seed);

    QImage published;
    QImage last;
    int pictures = 0;
    waitsFor(u"channel %1 to play"_s.arg(channelId), [&] {
        const auto picture = m_client.find(u"picture"_s);
        if (!picture)
            return false;
        // The programme's bar lies over the top of the picture while it shows.
        QRect area = picture->area;
        // QRect::bottom() is the last row inside, so under a bar that covers rows 0 to 39 the
        // picture is taken from row 40.
        if (const auto bar = m_client.find(u"topBar"_s); bar && bar->area.intersects(area))
            area.setTop(std::max(area.top(), bar->area.bottom() + 1));
        const QImage seen = !m_client.find(u"bi"_s) ? m_screen.grab(area) : QImage();
        // A null grab, as while the spinner shows, leaves both the count and the last picture as
        // they were. A grab equal to the one before is not counted either, so a frozen picture
        // does not pass by being grabbed repeatedly.
        if (seen.isNull() || seen == std::exchange(last, seen))
            return false;
        // Empty at first, so the first round paints it, and later ones only after a change of
        // size.
        if (published.size() != picture->bounds.size())
            published = service::paintFrame(channel, picture->bounds.size(), 0);
        // Moves the area from screen to picture coordinates: with the picture's corner at (0, 50),
        // an area at (0, 90) is copied from (0, 40).
        const QImage expected = published.copy(area.translated(-picture->bounds.topLeft()));
        pictures = difference(seen, expected) < alike ? pictures + 1 : 0;
        return pictures >= enoughPictures;
    });
}

void Person::seesPictureWaiting()
{
    waitsFor(u"the picture's spinner"_s, [this] { return m_client.find(u"bi"_s).has_value(); });
}

void Person::waitsFor(const QString &expectation, const std::function<bool()> &condition)
{
    require(m_client.waitFor(expectation, condition));
}

void Person::screenshot(const QString &name)
{
    m_client.screenshot(u"%1-%2"_s.arg(name, m_edition.locale.left(2)));
}

ServiceAddresses Person::addressesOnDevice() const
{
    ServiceAddresses addresses = m_service.addresses();
    // This folder holds no accounts until addsAccountToDevice() copies them in.
    if (!m_role.isOnDevice)
        addresses.folder = m_guestDevice.path();
    return addresses;
}

// Throws even on a success once anything in the test has failed, so a failed EXPECT elsewhere
// stops the story at the next step.
void Person::require(const testing::AssertionResult &result) const
{
    if (result && !testing::Test::HasFailure())
        return;
    ADD_FAILURE() << nick().toStdString() << " cannot go on. " << result.message();
    // GoogleTest takes this for a failure that has been reported, and ends the test.
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, __FILE__, __LINE__, result.message()});
}
