/*
 * Turns the manifest's text into recipes, one entry at a time and in order. parse() joins
 * continued lines, skips blank ones and comments, and hands each entry to parseEntry() with the
 * recipes read so far, which is how an entry can reuse the layers of an earlier one but not of a
 * later one. The helpers throw a Failure with the bare reason, and parse() adds the entry to it.
 */
#include "Manifest.h"

#include "Failure.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Each value is a grid in columns and rows, then a cell counted from zero: "side:" is column 0,
// row 1 of a 3 by 3 grid.
const QHash<QString, Cut> cuts{
    {u"left:"_s, {{3, 1}, {0, 0}}},   {u"middle:"_s, {{3, 1}, {1, 0}}}, {u"right:"_s, {{3, 1}, {2, 0}}},
    {u"corner:"_s, {{3, 3}, {0, 0}}}, {u"top:"_s, {{3, 3}, {1, 0}}},    {u"side:"_s, {{3, 3}, {0, 1}}},
};

// Null when no recipe has the name. The pointer leads into the list, so it must not be kept while
// the list grows.
const Recipe *find(const QList<Recipe> &recipes, const QString &name)
{
    const auto found = std::ranges::find(recipes, name, &Recipe::name);
    return found == recipes.end() ? nullptr : &*found;
}

double parseNumber(const QString &text)
{
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (!isNumber)
        throw Failure(u"'%1' is not a number"_s.arg(text));
    return number;
}

QRectF parseBox(const QString &text)
{
    const QStringList values = text.split(u',');
    if (values.size() != 3 && values.size() != 4)
        throw Failure(u"a box is X,Y,SIDE or X,Y,WIDTH,HEIGHT"_s);
    // With three values, last() is the third one again, so "10,20,50" is a square of 50 by 50 at
    // 10,20.
    return {parseNumber(values[0]), parseNumber(values[1]), parseNumber(values[2]), parseNumber(values.last())};
}

void applyOption(Layer &layer, const QString &option)
{
    const QString key = option.section(u'=', 0, 0);
    // Takes everything after the first equals sign, so "a=b=c" gives the key "a" and the value
    // "b=c".
    const QString value = option.section(u'=', 1);
    if (value.isEmpty())
        throw Failure(u"'%1' is not KEY=VALUE"_s.arg(option));

    if (key == u"box")
        layer.box = parseBox(value);
    else if (key == u"inset")
        layer.inset = parseNumber(value);
    else if (key == u"turn")
        layer.turn = parseNumber(value);
    else
        layer.parameters.insert(key, value);
}

Layer parseLayer(const QString &text)
{
    // The entry has been simplified, so single spaces part the words. For the same reason a
    // caption cannot hold a space: its second word would be taken for an option.
    QStringList words = text.split(u' ');
    Layer layer;
    layer.source = words.takeFirst();
    if (layer.source.endsWith(u".svg")) {
        layer.kind = Layer::Kind::Drawing;
    } else if (layer.source.startsWith(u'"')) {
        layer.kind = Layer::Kind::Caption;
        layer.source.remove(u'"');
    }
    for (const QString &option : std::as_const(words))
        applyOption(layer, option);
    return layer;
}

Recipe parseEntry(const QString &entry, const QList<Recipe> &earlier)
{
    // "sun 30x20 left: a.svg + b.svg" gives the name, 30, 20, "left:" and "a.svg + b.svg". Sizes
    // cannot start with a zero, and the cut may be missing.
    static const QRegularExpression form(uR"(^(\w+) ([1-9]\d*)x([1-9]\d*) (?:(\w+:) )?(.+)$)"_s);
    const QRegularExpressionMatch match = form.match(entry);
    if (!match.hasMatch())
        throw Failure(u"an entry is NAME WIDTHxHEIGHT [CUT:] LAYER [+ LAYER]..."_s);

    Recipe recipe;
    recipe.name = match.captured(1);
    recipe.size = {match.captured(2).toInt(), match.captured(3).toInt()};
    if (find(earlier, recipe.name))
        throw Failure(u"the name is taken"_s);

    if (const QString cut = match.captured(4); !cut.isEmpty()) {
        if (!cuts.contains(cut))
            throw Failure(u"'%1' is not a cut"_s.arg(cut));
        recipe.cut = cuts.value(cut);
    }

    // "@name" copies the layers of an earlier picture in place, but neither its size nor its cut.
    for (const QString &layer : match.captured(5).split(u" + "_s)) {
        if (!layer.startsWith(u'@'))
            recipe.layers += parseLayer(layer);
        else if (const Recipe *model = find(earlier, layer.mid(1)))
            recipe.layers += model->layers;
        else
            throw Failure(u"'%1' is not an earlier picture"_s.arg(layer));
    }
    return recipe;
}

} // namespace

QList<Recipe> Manifest::parse(QString text)
{
    // A line that starts with spaces and a plus belongs to the line before it. As this runs before
    // comments are skipped, the continuation of a commented entry is dropped with it.
    static const QRegularExpression continuation(uR"(\n +\+)"_s);
    text.replace(continuation, u" +"_s);

    QList<Recipe> recipes;
    for (const QString &line : text.split(u'\n')) {
        const QString entry = line.simplified();
        if (entry.isEmpty() || entry.startsWith(u'#'))
            continue;
        try {
            recipes += parseEntry(entry, recipes);
        } catch (const Failure &failure) {
            throw Failure(u"%1\n    %2"_s.arg(QString::fromUtf8(failure.what()), entry));
        }
    }
    return recipes;
}
