#pragma once

#include "core/user/QXUserPtr.h"
#include "rtmp/Value.h"

#include <memory>
#include <optional>

class EffectModel;
class PetModel;

/// One line of the chat, whether the server sent it or the client wrote it. Letters and the private-message log
/// are drawn from it too.
struct QXChatMessage {
    /// The server may send values that are not listed; such a line is drawn empty.
    enum Type : int {
        NORMAL = 1,
        BAN,
        PRESENT,
        PLUS_5,
        QUEST,
        PENALTY,
        CASINO_WIN,
        BIG,
        SEARCH_WIN,
        MSG_VICTORINA_QUEST,
        MSG_VICTORINA_WIN,
        MSG_QUEEN_STAKE,
        REC,
        ADD_REC,
        MSG_ADD_STAKE_MODER,
        MSG_POLICE,
        MSG_START_EFFECT,
        MSG_END_EFFECT,
        MSG_SYSTEM,
        MSG_PRESENT_PET,
        MSG_FEED_PET,
        MSG_VICTORINA_CHEAT,
        MSG_PRESENT_REALS,
    };

    /// The longest text of a line from the server, in UTF-16 units; a longer one is cut and marked. The service's
    /// lines are a phrase or two, typed into a one-line composer; this is some twenty rows of a wide chat, so that
    /// only a hostile server meets it, and a room of a hundred lines stays small whatever it is sent.
    static constexpr qsizetype maxTextLength = 2000;

    /// Line breaks, tabs and unusual spaces are dropped from the text.
    explicit QXChatMessage(QXUserPtr sender, const QString &typedText = {}, Type kind = NORMAL);

    static QXChatMessage createFromFMS(const Value &record);

    /// The time that a message record carries, if it is a usable one.
    static std::optional<double> timeOf(const Value &record);

    bool isFromMe() const;
    bool isToMe() const;

    QXUserPtr from;
    QXUserPtr to;
    std::shared_ptr<PetModel> pet;
    QString text;
    Type type;
    bool isPriv = false;
    /// A record or a number, by type.
    Value options;
    /// On a normal line the sender's effect in force, otherwise the effect that starts or ends.
    std::shared_ptr<EffectModel> effect;
    /// Server milliseconds; a line that the client wrote has none.
    std::optional<double> time;
    QString ip;
    QString id;
};
