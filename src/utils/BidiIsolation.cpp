/*
 * Balances direction marks in one pass over the text, with a stack of the embeddings and isolates
 * still open. An opening is pushed, and a closing is kept only if the stack has something for it
 * to close. Whatever remains on the stack at the end is closed from the innermost outwards.
 */
#include "utils/BidiIsolation.h"

#include <vector>

namespace {

constexpr char16_t leftToRightEmbedding = 0x202A;
constexpr char16_t popDirectionalFormatting = 0x202C;
constexpr char16_t rightToLeftOverride = 0x202E;
constexpr char16_t leftToRightIsolate = 0x2066;
constexpr char16_t lastIsolateOpening = 0x2068;
constexpr char16_t popDirectionalIsolate = 0x2069;

enum class Opened { Embedding, Isolate };

// The range also contains the closing mark 0x202C, which has to be left out.
bool opensEmbedding(char16_t character)
{
    return character >= leftToRightEmbedding && character <= rightToLeftOverride
           && character != popDirectionalFormatting;
}

bool opensIsolate(char16_t character)
{
    return character >= leftToRightIsolate && character <= lastIsolateOpening;
}

} // namespace

QString BidiIsolation::balanced(QStringView text)
{
    QString result;
    result.reserve(text.size());
    std::vector<Opened> open;
    qsizetype openIsolates = 0;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (opensEmbedding(code)) {
            open.push_back(Opened::Embedding);
        } else if (opensIsolate(code)) {
            open.push_back(Opened::Isolate);
            ++openIsolates;
        } else if (code == popDirectionalFormatting) {
            // An embedding opened outside the current isolate cannot be closed from inside it, so
            // such a closing is dropped too.
            if (open.empty() || open.back() != Opened::Embedding)
                continue;
            open.pop_back();
        } else if (code == popDirectionalIsolate) {
            // An isolate's end also ends the embeddings opened inside it.
            if (openIsolates == 0)
                continue;
            // A positive `openIsolates` guarantees an isolate on the stack, so the loop stops
            // before the stack is empty. For example, 2068 202A x 2069 becomes 2068 202A x 202C
            // 2069.
            while (open.back() == Opened::Embedding) {
                result.append(QChar(popDirectionalFormatting));
                open.pop_back();
            }
            open.pop_back();
            --openIsolates;
        }
        result.append(character);
    }
    for (; !open.empty(); open.pop_back())
        result.append(QChar(open.back() == Opened::Embedding ? popDirectionalFormatting : popDirectionalIsolate));
    return result;
}

QString BidiIsolation::isolated(QStringView text)
{
    // Without balancing, a stray 0x2069 in the text would end the isolate early.
    return opening + balanced(text) + closing;
}
