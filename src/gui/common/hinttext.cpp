#include "gui/common/hinttext.h"

#include <utility>

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "core/timetext.h"
#include "gui/common/translations.h"

namespace {

// The parts of the hint as the catalogue words them ("%n sec" for 5 and so on), kept while
// the catalogue stays: the hint changes every second while counting, for every timer that
// counts, and asking the catalogue for each part was a twentieth of counting's cost. The
// counts of seconds and minutes (below 60) are kept by place, the rest by a hash.
QString countdownWord(const char* text, int n) {
    constexpr int kTexts = 8;
    constexpr int kCounts = 60;  // -1 (no count) and 0..59 by place
    static quint64 generation = 0;
    static const char* texts[kTexts] = {};
    static QString byPlace[kTexts][kCounts + 1];
    static QHash<std::pair<const void*, int>, QString> words;
    const quint64 now = catalogueGeneration();
    // Days come in any number.
    if (now != generation || words.size() > 1000) {
        words.clear();
        for (int i = 0; i < kTexts; ++i) {
            texts[i] = nullptr;
            for (QString& word : byPlace[i]) word = QString();
        }
        generation = now;
    }
    if (n >= -1 && n < kCounts) {
        for (int i = 0; i < kTexts; ++i) {
            if (texts[i] == nullptr) texts[i] = text;
            if (texts[i] != text) continue;
            QString& word = byPlace[i][n + 1];
            if (word.isNull()) word = QCoreApplication::translate("Countdown", text, nullptr, n);
            return word;
        }
    }
    const auto key = std::pair{static_cast<const void*>(text), n};
    auto found = words.find(key);
    if (found == words.end())
        found = words.insert(key, QCoreApplication::translate("Countdown", text, nullptr, n));
    return *found;
}

// A line's format ("%1: %2") as the catalogue words it, cut at its two places: a line is
// worded every second for each timer that counts, and QString::arg reads the format anew
// each time. A format with its places the other way round is filled by arg.
QString fillLine(const char* format, const QString& name, const QString& span) {
    struct Cut {
        QString before, between, after;
        bool inOrder = false;
    };
    static quint64 generation = 0;
    static QHash<const void*, Cut> cuts;
    if (catalogueGeneration() != generation) {
        cuts.clear();
        generation = catalogueGeneration();
    }
    auto found = cuts.find(format);
    if (found == cuts.end()) {
        const QString text = countdownWord(format, -1);
        const qsizetype first = text.indexOf(QLatin1String("%1"));
        const qsizetype second = text.indexOf(QLatin1String("%2"));
        Cut cut;
        cut.inOrder = first >= 0 && second > first && text.count(QLatin1Char('%')) == 2;
        if (cut.inOrder) {
            cut.before = text.left(first);
            cut.between = text.mid(first + 2, second - first - 2);
            cut.after = text.mid(second + 2);
        }
        found = cuts.insert(format, cut);
    }
    const Cut& cut = *found;
    if (!cut.inOrder) return countdownWord(format, -1).arg(name, span);
    QString line;
    line.reserve(cut.before.size() + name.size() + cut.between.size() + span.size() +
                 cut.after.size());
    line += cut.before;
    line += name;
    line += cut.between;
    line += span;
    line += cut.after;
    return line;
}

}  // namespace

QString spanText(std::int32_t seconds) {
    const SpanParts parts = splitSeconds(seconds);
    const QString separator = countdownWord(QT_TRANSLATE_NOOP("Countdown", ", "), -1);
    // Appended in place: the hint is worded every second for each timer that counts.
    QString text;
    text.reserve(48);
    const auto add = [&](const char* word, std::int32_t n) {
        text += countdownWord(word, n);
        text += separator;
    };
    if (parts.days > 0) add(QT_TRANSLATE_N_NOOP("Countdown", "%n days"), parts.days);
    if (parts.hours > 0) add(QT_TRANSLATE_N_NOOP("Countdown", "%n hours"), parts.hours);
    if (parts.minutes > 0) add(QT_TRANSLATE_N_NOOP("Countdown", "%n min"), parts.minutes);
    text += countdownWord(QT_TRANSLATE_N_NOOP("Countdown", "%n sec"), parts.seconds);
    return text;
}

QString shortSpanText(std::int32_t seconds) {
    const SpanParts parts = splitSeconds(seconds);
    const std::pair<std::int32_t, const char*> units[] = {
        {parts.days, QT_TRANSLATE_NOOP("Countdown", "%1 d")},
        {parts.hours, QT_TRANSLATE_NOOP("Countdown", "%1 h")},
        {parts.minutes, QT_TRANSLATE_NOOP("Countdown", "%1 min")},
        {parts.seconds, QT_TRANSLATE_NOOP("Countdown", "%1 s")}};
    QStringList text;
    for (const auto& [count, unit] : units)
        if (count > 0) text << QCoreApplication::translate("Countdown", unit).arg(count);
    return text.join(QLatin1Char(' '));
}

QString presetText(const QString& name, std::int32_t seconds) {
    return QCoreApplication::translate("Countdown", "%1 (%2)").arg(name, shortSpanText(seconds));
}

Hint hintOf(const CountdownTime& time) {
    switch (time.state) {
        case CountdownState::Active:
            return {Hint::Counting, time.seconds()};
        case CountdownState::Alarm:
            return {Hint::Alarm, 0};
        case CountdownState::Inactive:
            break;
    }
    return time.spanShown() ? Hint{Hint::Paused, time.seconds()} : Hint{Hint::Stopped, 0};
}

QString hintText(const Hint& hint) {
    switch (hint.kind) {
        case Hint::Counting:
            return spanText(hint.seconds);
        case Hint::Paused:
            return QCoreApplication::translate("Countdown", "%1 (paused)")
                .arg(spanText(hint.seconds));
        case Hint::Alarm:
            return QCoreApplication::translate("Countdown", "ALARM! Time is up!");
        case Hint::Stopped:
            break;
    }
    return QCoreApplication::translate("Countdown", "Timer is stopped!");
}

QString timerLine(const QString& name, const Hint& hint) {
    switch (hint.kind) {
        case Hint::Counting:
            return fillLine(QT_TRANSLATE_NOOP("Countdown", "%1: %2"), name, spanText(hint.seconds));
        case Hint::Paused:
            return fillLine(QT_TRANSLATE_NOOP("Countdown", "%1: paused, %2"), name,
                            spanText(hint.seconds));
        case Hint::Alarm:
            return QCoreApplication::translate("Countdown", "%1: Time is up!").arg(name);
        case Hint::Stopped:
            break;
    }
    return QCoreApplication::translate("Countdown", "%1: stopped").arg(name);
}
