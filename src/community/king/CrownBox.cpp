/*
 * Runs one election's board from two sources: full replies from the server and single notices of a
 * stake or a withdrawal. A notice is applied to the rows and the total at once, and a stake then
 * also fetches the whole state, which replaces both. Rows are ranked by bank when they are filled
 * and again after a stake.
 */
#include "community/king/CrownBox.h"

#include "community/ElectionBoard.h"
#include "core/QX.h"
#include "core/translator/QXTranslator.h"
#include "utils/TimeUtils.h"

using Candidate = QXQueenCandidateModel;

CrownBox::CrownBox(Crown crown)
    : m_crown(crown)
{
}

QString CrownBox::timeLeft() const
{
    return TimeUtils::getFormatTime(seconds());
}

void CrownBox::addQueenStake(int bank, const QString &userId, const Value &newCandidate)
{
    auto rows = m_provider.rows();
    if (newCandidate.toBool()) {
        rows.push_back(Candidate::createFromFMS(Value::record({{"user", newCandidate}, {"bank", bank}})));
        setTotalMoney(ElectionBoard::changed(totalMoney(), bank));
    } else if (const int position = ElectionBoard::indexOf(m_provider, userId); position >= 0) {
        Candidate &candidate = *m_provider.at(position);
        // Only the growth enters the total, so this must precede setBank: a bank going from 30 to
        // 50 turns a total of 100 into 120. The 64-bit type keeps the difference from overflowing.
        setTotalMoney(ElectionBoard::changed(totalMoney(), qint64{bank} - candidate.bank()));
        candidate.setBank(bank);
    }
    m_provider.refresh(ElectionBoard::ranked(std::move(rows), &Candidate::bank));
    getQueenCandidates();
}

void CrownBox::removeQueenCandidate(const QString &userId)
{
    if (const auto removed = m_provider.removeAt(ElectionBoard::indexOf(m_provider, userId)))
        setTotalMoney(ElectionBoard::changed(totalMoney(), -qint64{removed->bank()}));
}

void CrownBox::addedToDisplay()
{
    m_timeSI = ElectionBoard::countDown(*this);
    QX::app().connector().call("addShowUsersSelectQueen");
    getQueenCandidates();
}

void CrownBox::removedFromDisplay()
{
    m_timeSI.stop();
    QX::app().connector().call("removeShowUsersSelectQueen");
}

void CrownBox::getQueenCandidates()
{
    const reply::Handler onReply = reply::ifAlive(this, &CrownBox::onGetQueenCandidates);
    // The queen's call leaves the flag out instead of sending false.
    if (isKing())
        QX::app().connector().call("getQueenCandidates", onReply, true);
    else
        QX::app().connector().call("getQueenCandidates", onReply);
}

void CrownBox::onGetQueenCandidates(const Value &record)
{
    // A record without a queen leaves the one already shown.
    if (record["queen"].toBool())
        setQueen(QXUser::createFromFMS(record["queen"]));
    setMaxStake(record["maxStake"].toInt());
    setSeconds(record["seconds"].toInt());
    setTotalMoney(record["totalMoney"].toInt());
    m_provider.refresh(
        ElectionBoard::ranked(ElectionBoard::readRows<Candidate>(record["candidates"]), &Candidate::bank));
    // Cleared last, when the figures and rows are in place.
    setLoading(false);
}

#include "moc_CrownBox.cpp"
