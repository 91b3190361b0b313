/*
 * Reads typed times by handing a folded copy of the text, with word lists drawn from the
 * translations, to the core's readers, and words their errors for the user. spanWords() gathers
 * the lists, currentWords() keeps them until the catalogue changes, and readWith() brings text and
 * words together for both readers. The words and the text go through the same folding, so that
 * they can match. The SpanText that comes back carries the error and the piece at fault, from
 * which spanProblem() makes its sentence.
 */
#include "gui/common/spanreader.h"

#include <algorithm>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "core/timetext.h"
#include "gui/common/hinttext.h"
#include "gui/common/translations.h"

namespace {

// Holds nothing: it only lends the free functions below a tr() whose translation context is
// "SpanReason".
class SpanReason {
    Q_DECLARE_TR_FUNCTIONS(SpanReason)
};

// Counts that reach every plural form of the ten languages (one, few, many, other).
constexpr int kPluralSamples[] = {1, 2, 3, 5, 11, 12, 21, 22, 25, 101};

// Compatibility normalization turns full-width letters and digits into the ordinary ones, and case
// folding then removes case: "３０ MIN" becomes "30 min".
QString folded(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

// The time in the forms below.
const QLatin1String kFormTime("14:30");

// The ways the language writes a time of day to end at, each with kFormTime for the time.
QStringList timeOfDayForms() {
    QStringList forms;
    const QString all = QCoreApplication::translate(
        "Countdown", "at 14:30",
        "How one types a time of day for the timer to end at, 14:30 standing for any time: "
        "the words before and after it, other ways separated by |, the usual way first; for "
        "example \"um 14:30 Uhr|um 14:30\". Each way needs a word; do not use a unit word of "
        "a span");
    // A form must hold the sample time exactly once, or there would be no single place to cut it
    // into the words before and after. Forms that fail this are dropped, so the list can come out
    // empty.
    for (const QString& form : all.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        if (form.count(kFormTime) == 1) forms << form.trimmed();
    return forms;
}

// Adds a folded word to one unit's list: 0 for days, 1 for hours, 2 for minutes, 3 for seconds.
// The index is not checked, so callers must stay within that range. Empty words are skipped, and
// so are those already listed, since the short, plural and typed forms often give the same word.
void addWord(SpanWords& words, int unit, QString word) {
    word = folded(word).trimmed();
    if (word.isEmpty()) return;
    auto& list = words.units[static_cast<std::size_t>(unit)];
    const std::string utf8 = word.toStdString();
    if (std::find(list.begin(), list.end(), utf8) == list.end()) list.push_back(utf8);
}

}  // namespace

SpanWords spanWords() {
    SpanWords words;
    // As shortSpanText and spanText write them.
    static const char* const shortForms[] = {
        QT_TRANSLATE_NOOP("Countdown", "%1 d"), QT_TRANSLATE_NOOP("Countdown", "%1 h"),
        QT_TRANSLATE_NOOP("Countdown", "%1 min"), QT_TRANSLATE_NOOP("Countdown", "%1 s")};
    static const char* const pluralForms[] = {
        QT_TRANSLATE_N_NOOP("Countdown", "%n days"), QT_TRANSLATE_N_NOOP("Countdown", "%n hours"),
        QT_TRANSLATE_N_NOOP("Countdown", "%n min"), QT_TRANSLATE_N_NOOP("Countdown", "%n sec")};
    static const QRegularExpression number(QStringLiteral("\\d+"));
    for (int unit = 0; unit < 4; ++unit) {
        // Taking the place out leaves the bare unit: "%1 min" becomes " min", which addWord()
        // trims to "min".
        addWord(words, unit,
                QCoreApplication::translate("Countdown", shortForms[unit])
                    .remove(QStringLiteral("%1")));
        // The translation puts the number in, so it has to be cut out again: for n = 5 "%n days"
        // gives "5 days", then " days", then "days".
        for (const int n : kPluralSamples) {
            addWord(words, unit,
                    QCoreApplication::translate("Countdown", pluralForms[unit], nullptr, n)
                        .replace(number, QString()));
        }
    }
    // As people of the language type them.
    const QStringList typed =
        QCoreApplication::translate(
            "Countdown",
            "d day days | h hr hour hours | m min minute minutes | s sec second seconds",
            "Unit words one may type for a span: days | hours | minutes | seconds, each "
            "group's words separated by blanks; a dot at the end of a word is optional")
            .split(QLatin1Char('|'));
    // The groups follow the order of the unit indexes. A translation with fewer than four groups
    // leaves the later units with the words gathered above.
    for (int unit = 0; unit < 4 && unit < typed.size(); ++unit)
        for (const QString& word : typed[unit].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            addWord(words, unit, word);
    // Times of day: the words around the time, and the 12-hour clock's.
    for (const QString& form : timeOfDayForms()) {
        // Found in every case, as timeOfDayForms() keeps only forms with the time in them. For "um
        // 14:30 Uhr" the time is at 3 and 5 long, so left(3) gives "um" and mid(8) gives "uhr"
        // after folding and trimming.
        const qsizetype at = form.indexOf(kFormTime);
        const QString before = folded(form.left(at)).trimmed();
        const QString after = folded(form.mid(at + kFormTime.size())).trimmed();
        // A form without a word on either side is left out: nothing would tell its time from a
        // clock span such as 4:30.
        if (!(before + after).isEmpty())
            words.timeOfDay.push_back({before.toStdString(), after.toStdString()});
    }
    const QStringList noon =
        QCoreApplication::translate(
            "Countdown", "am a.m. | pm p.m.",
            "Words of a 12-hour time such as \"2:30 pm\", written before or after the time: "
            "before noon | after noon, each group's words separated by blanks. Where the "
            "language does not use a 12-hour clock, keep the English words")
            .split(QLatin1Char('|'));
    // The first group is for before noon, the second for after noon; further groups are ignored,
    // and a missing one leaves its list empty.
    for (int half = 0; half < 2 && half < noon.size(); ++half) {
        auto& list = half == 0 ? words.beforeNoon : words.afterNoon;
        for (const QString& word : noon[half].split(QLatin1Char(' '), Qt::SkipEmptyParts))
            list.push_back(folded(word).toStdString());
    }
    return words;
}

namespace {

// The words of the catalogue loaded, made once for it.
const SpanWords& currentWords() {
    static quint64 generation = 0;
    static SpanWords words;
    // The catalogue's number is 0 until an application exists and at least 1 from then on, so the
    // first call with an application builds the words. Before that the lists are empty.
    if (const quint64 now = catalogueGeneration(); now != generation) {
        words = spanWords();
        generation = now;
    }
    return words;
}

// Runs one of the core's readers on the folded text and puts the piece at fault back into the
// user's upper and lower case. The width stays normalized, so a full-width letter is quoted as an
// ordinary one.
template <typename Reader>
SpanText readWith(const QString& text, Reader reader) {
    // Case folding keeps each character's place: the piece at fault is shown as typed.
    const QString normal = text.normalized(QString::NormalizationForm_KC);
    const QString caseless = normal.toCaseFolded();
    SpanText read = reader(caseless.toStdString(), currentWords());
    const QString part = QString::fromStdString(read.part);
    // For "2 Foo" with "foo" at fault, the piece is at 2 in the folded text, and the same place in
    // normal gives "Foo". That holds only while both texts have the same length; where folding
    // changed it, the folded piece is kept. If the piece occurs more than once, the first place is
    // taken.
    if (const qsizetype at = caseless.indexOf(part);
        !part.isEmpty() && at >= 0 && caseless.size() == normal.size())
        read.part = normal.mid(at, part.size()).toStdString();
    return read;
}

}  // namespace

SpanText readSpan(const QString& text) { return readWith(text, readSpanText); }

SpanText readStartTime(const QString& text) { return readWith(text, readStartText); }

QString timeOfDayExample() {
    const QStringList forms = timeOfDayForms();
    // A translation without a usable form still has to give an example, so the English one stands
    // in.
    return forms.isEmpty() ? QStringLiteral("at 14:30") : forms.first();
}

QString clippedText(const QString& text, int length) {
    // Lengths count UTF-16 units, and the ellipsis comes on top: a limit of 29 gives up to 30. The
    // limit must be at least 1, as the unit at length - 1 is looked at below.
    if (text.size() <= length) return text;
    // Not half a character: a pair of UTF-16 units stays whole or goes.
    const int cut = text.at(length - 1).isHighSurrogate() ? length - 1 : length;
    return text.left(cut) + QChar(0x2026);
}

namespace {

// Gives the sentence for each error, and an empty text for None. Unreadable, and a value not
// listed, get the general sentence at the end.
QString reasonOf(const SpanText& read) {
    const QString part = clippedText(QString::fromStdString(read.part), 29);
    // 5400 seconds are one hour and 30 minutes, "1 h 30 min" in English: an example with two
    // units, the larger first.
    const QString example = shortSpanText(5400);
    switch (read.error) {
        case SpanTextError::None:
            return {};
        case SpanTextError::Empty:
            return SpanReason::tr("Type a time such as 4:30, 25 (minutes) or %1.").arg(example);
        case SpanTextError::Negative:
            return SpanReason::tr("A time cannot be negative.");
        case SpanTextError::Fraction:
            // Both texts go in with one arg() call, here and below: with two calls, a "%2" typed
            // by the user would be taken for the place of the example.
            return SpanReason::tr("\"%1\": whole numbers only, such as %2.").arg(part, example);
        case SpanTextError::NoUnit:
            // 300 seconds give "5 min", the plainest case of a number with its unit.
            return SpanReason::tr("\"%1\" needs a unit, such as %2.").arg(part, shortSpanText(300));
        case SpanTextError::UnknownUnit:
            return SpanReason::tr("\"%1\" is not a unit of time; write for example %2.")
                .arg(part, example);
        case SpanTextError::UnitOrder:
            return SpanReason::tr("\"%1\": each unit once, from the largest down, such as %2.")
                .arg(part, example);
        case SpanTextError::ClockField:
            return SpanReason::tr(
                "Write a clock as 4:30 or 1:30:00, with two digits after each colon.");
        case SpanTextError::ClockFields:
            return SpanReason::tr("A clock has hours, minutes and seconds at most, as in 1:30:00.");
        case SpanTextError::FieldTooBig:
            return SpanReason::tr("Minutes and seconds after a colon go up to 59.");
        case SpanTextError::Zero:
            return SpanReason::tr("The time must be longer than nothing.");
        case SpanTextError::TooLong:
            return SpanReason::tr("That is longer than the timer holds (%1 at most).")
                .arg(shortSpanText(kMaxWholeSeconds));
        case SpanTextError::NotASpan:
            return SpanReason::tr("\"%1\" is a time of day, not a span; write a span such as %2.")
                .arg(part, example);
        case SpanTextError::NoTimeOfDay:
            return SpanReason::tr("Write a time of day, such as %1.").arg(timeOfDayExample());
        case SpanTextError::TimeOfDay:
            return SpanReason::tr("\"%1\" does not read as a time of day; write for example %2.")
                .arg(part, timeOfDayExample());
        case SpanTextError::HourTooBig:
            return SpanReason::tr("The hour of a time of day goes from 0 to 23.");
        case SpanTextError::TwelveHour:
            return SpanReason::tr("With am or pm the hour goes from 1 to 12.");
        case SpanTextError::Unreadable:
            break;
    }
    return SpanReason::tr("\"%1\" does not read as a time; write for example 4:30, 25 or %2.")
        .arg(part, example);
}

}  // namespace

QString spanProblem(const SpanText& read) {
    // An example ending in an abbreviation ("1 Std. 30 Min.") ends the sentence too.
    QString reason = reasonOf(read);
    // "1 Std. 30 Min." before the sentence's own dot gives "..", of which one is cut. Three dots
    // are an ellipsis and stay.
    if (reason.endsWith(QLatin1String("..")) && !reason.endsWith(QLatin1String("...")))
        reason.chop(1);
    return reason;
}
