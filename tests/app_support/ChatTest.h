#pragma once

#include "app_support/AppTest.h"
#include "chat/QXChat.h"
#include "chat/QXChatMessage.h"

/// An AppTest that opens chat rooms and reads their lines. The room "-1" is shown as soon as it is opened.
class ChatTest : public AppTest
{
public:
    /// Taps the last link of the paragraph that has an action. False when there is none.
    static bool tapLink(const RichParagraph &paragraph)
    {
        for (auto element = paragraph.elements().rbegin(); element != paragraph.elements().rend(); ++element) {
            if (const auto *link = std::get_if<RichLink>(&*element); link && link->onTap) {
                link->onTap();
                return true;
            }
        }
        return false;
    }

protected:
    static QXChat &chat() { return app().chat(); }

    std::shared_ptr<QXChatRoom> openRoom(const QString &id, const ValueList &history = {}, const ValueList &users = {})
    {
        const Value room =
            Value::record({{"id", id}, {"clientsCount", users.size()}, {"history", Value::list(history)}});
        server().send(u"addChatRoom"_s, room, Value::list(users));
        return chat().getRoom(id);
    }

    /// The record of a line from "Борис", one millisecond later than the one before.
    Value line(const QString &text, records::Fields fields = {})
    {
        const Value from = records::user(u"Борис"_s);
        return records::with(Value::record({{"from", from}, {"text", text}, {"time", ++m_lineTime}}), fields);
    }

    void say(const QString &roomId, const QString &text, records::Fields fields = {})
    {
        server().send(u"addMessage"_s, roomId, line(text, fields));
    }

    static QStringList lines(const QString &roomId) { return chat().getRoom(roomId)->flow().plainLines(); }
    static QStringList shownLines() { return chat().currentRoom()->flow().plainLines(); }

private:
    double m_lineTime = records::serverTime;
};
