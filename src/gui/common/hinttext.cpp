#include "gui/common/hinttext.h"

#include <utility>

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "core/timetext.h"
#include "gui/common/translations.h"

namespace {

// The parts of the hint as the catalogue words them ("%n sec" for 5 and so on), kept while
// the catalogue stays: the hint changes every second while counting, and asking the
// catalogue for each part was a twentieth of counting's cost.
QString countdownWord(const char* text, int n) {
    static quint64 generation = 0;
    static QHash<std::pair<const void*, int>, QString> words;
    const quint64 now = catalogueGeneration();
    // Days come in any number.
    if (now != generation || words.size() > 1000) {
        words.clear();
        generation = now;
    }
    const auto key = std::pair{static_cast<const void*>(text), n};
    auto found = words.find(key);
    if (found == words.end())
        found = words.insert(key, QCoreApplication::translate("Countdown", text, nullptr, n));
    return *found;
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
            return countdownWord(QT_TRANSLATE_NOOP("Countdown", "%1: %2"), -1)
                .arg(name, spanText(hint.seconds));
        case Hint::Paused:
            return countdownWord(QT_TRANSLATE_NOOP("Countdown", "%1: paused, %2"), -1)
                .arg(name, spanText(hint.seconds));
        case Hint::Alarm:
            return QCoreApplication::translate("Countdown", "%1: Time is up!").arg(name);
        case Hint::Stopped:
            break;
    }
    return QCoreApplication::translate("Countdown", "%1: stopped").arg(name);
}
