#include "platform/Observable.h"
#include "support/Testing.h"

#include <QPointer>
#include <QSignalSpy>

class Sample : public QObject
{
    Q_OBJECT
    OBSERVABLE(double, amount, setAmount, 5)
    OBSERVABLE(QString, text, setText)
    OBSERVABLE_SHARED(Sample, other, setOther)
};

TEST(Observable, NotifiesOnlyOfANewValue)
{
    Sample sample;
    const QSignalSpy amounts(&sample, &Sample::amountChanged);
    const QSignalSpy texts(&sample, &Sample::textChanged);

    for (const double amount : {5.0, 6.0, 6.0, qQNaN(), qQNaN()})
        sample.setAmount(amount);
    for (const QString &text : {QString(), u""_s, u"a"_s, u"a"_s})
        sample.setText(text);

    EXPECT_EQ(amounts.count(), 2);
    EXPECT_EQ(texts.count(), 2);
}

TEST(Observable, AReplacedObjectOutlivesTheNotification)
{
    Sample sample;
    sample.setOther(std::make_shared<Sample>());
    const QPointer<Sample> former = sample.property("other").value<Sample *>();
    bool wasAlive = false;
    QObject::connect(&sample, &Sample::otherChanged, [&] { wasAlive = !former.isNull(); });

    sample.setOther(nullptr);

    EXPECT_TRUE(wasAlive);
    EXPECT_TRUE(former.isNull());
}

#include "ObservableTest.moc"
