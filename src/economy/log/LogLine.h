#pragma once

#include "core/user/QXUserPtr.h"
#include "ui/richtext/RichParagraph.h"

#include <QHash>

class ActionTable;

/// One paragraph of a log under construction: texts with their nicks and actions, balances and changes.
class LogLine
{
public:
    using Users = QHash<QString, QXUserPtr>;

    /// A delta is green with a plus sign when it is a gain, and red otherwise.
    enum Amount { Balance, Delta };
    /// Whether a nick is followed by its punctuation at once, or by two blanks first.
    enum class NickSpacing { Close, Wide };

    LogLine(const Users &users, const ActionTable &replacer, NickSpacing spacing);

    /// Ends every word with a blank. A reference to a user who is not known stays as it is written.
    void addText(QStringView text, QRgb color = 0x000000);

    void addMoney(QStringView value, Amount amount);
    void addFame(QStringView value, Amount amount);
    void addReals(QStringView value, Amount amount);
    void addRecs(QStringView value, Amount amount);
    void addPets(QStringView value, Amount amount);

    RichParagraph take() { return std::move(m_paragraph); }

private:
    void addIcon(QString name, int offset = 2);
    void addValue(QStringView value, Amount amount);
    QString afterNick(QStringView tail) const;

    const Users &m_users;
    const ActionTable &m_replacer;
    NickSpacing m_spacing;
    RichParagraph m_paragraph;
};
