#pragma once

#include "tv/program/TVShow.h"
#include "tv/tvchannels/TVChannel.h"
#include "ui/popup/QXPopup.h"

/// The programme of the watched channel, fetched once: the shows that are over, the one on air and those to come.
class PopUpTVProgram : public QXPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Popups are opened through QXPopuper")
    Q_PROPERTY(int count READ count NOTIFY showsChanged)
    /// The position of the first show that is not over.
    Q_PROPERTY(int present READ present NOTIFY showsChanged)
    OBSERVABLE(TVChannel *, channel, setChannel, nullptr)
    OBSERVABLE(bool, isLoading, setIsLoading)
    /// What stands in for a programme that has not come.
    Q_PROPERTY(QString notice READ notice NOTIFY isLoadingChanged)

public:
    int count() const { return int(m_shows.size()); }
    Q_INVOKABLE TVShow showAt(int position) const { return m_shows.value(position); }
    int present() const;
    QString notice() const;

Q_SIGNALS:
    void showsChanged();

protected:
    void created() override;

private:
    void onGetTVProgram(const Value &programme);

    QList<TVShow> m_shows;
};
