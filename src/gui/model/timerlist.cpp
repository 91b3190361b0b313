/*
 * Holds the timers added beside the first one, each with an id, a cleaned name and a TimerModel of
 * its own that follows the first model's tick. add() and resume() both go through make(), which
 * wires the model's signals to the list's, tagged with the id, before the countdown is set going.
 * A timer leaves through remove(), called from outside or by settle() once its alarm is over.
 * record() and resume() turn the list into text and back, one line for each timer.
 */
#include "gui/model/timerlist.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <sstream>
#include <utility>

#include <QCoreApplication>
#include <QTimer>

#include "core/countdownrecord.h"
#include "gui/common/errors.h"
#include "gui/model/timermodel.h"

using std::chrono::milliseconds;

TimerList::TimerList(TimerModel& first, const Settings& settings, const WavPlayer& player,
                     const Clock& clock, QObject* parent)
    : QObject(parent), first_(first), settings_(settings), player_(player), clock_(clock) {
    setObjectName(QStringLiteral("timerList"));
    // However many timers were refreshed in a round, one refreshed() goes out for them all, and
    // none if no refresh is due.
    connect(&first_, &TimerModel::followersTicked, this, [this] {
        if (std::exchange(refreshDue_, false)) emit refreshed();
    });
}

TimerList::~TimerList() = default;

const TimerList::Timer* TimerList::find(int id) const {
    const auto it =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    return it == timers_.end() ? nullptr : &*it;
}

const TimerList::Timer* TimerList::findByName(const QString& name) const {
    // Stored names went through cleanName(), so the wanted one must too, or a stray space or a
    // differently composed accent would miss. Names may repeat; the first match wins.
    const QString wanted = cleanName(name);
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.name == wanted; });
    return it == timers_.end() ? nullptr : &*it;
}

QString TimerList::cleanName(const QString& name) {
    QString kept;
    kept.reserve(std::min<qsizetype>(name.size(), 4 * kMaxName));
    // Control characters and line separators are dropped, not replaced: "Tea", a line break and
    // "Egg" give "TeaEgg". This also keeps tabs and newlines out of names, which record() relies
    // on as its separators.
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            continue;
        kept.append(c);
        // Enough to trim and cut from, however long the text.
        if (kept.size() >= 4 * kMaxName + 2) break;
    }
    kept = kept.trimmed().normalized(QString::NormalizationForm_C);
    // Cut at a character, not within one of two UTF-16 units.
    const QList<uint> characters = kept.toUcs4();
    if (characters.size() > kMaxName)
        kept =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kMaxName)
                .trimmed();
    return kept;
}

QString TimerList::defaultName() const {
    // Takes the lowest free number from 2 up: with "Timer 2" and "Timer 4" in the list the result
    // is "Timer 3".
    for (int n = 2;; ++n) {
        const QString name = tr("Timer %1").arg(n);
        if (!findByName(name)) return name;
    }
}

const TimerList::Timer& TimerList::make(const QString& name) {
    // Ids count up and are not given again after a removal, so a delayed settle() for a timer that
    // has gone cannot hit a newer one.
    const int id = ++lastId_;
    QString kept = cleanName(name);
    if (kept.isEmpty()) kept = defaultName();
    auto* model = new TimerModel(settings_, player_, clock_, this);
    model->setObjectName(QStringLiteral("timerModel%1").arg(id));
    first_.addFollower(*model);
    // A change of state or end is told at once; the seconds counting down with the round.
    connect(model, &TimerModel::timeChanged, this, [this, id](const CountdownTime& time) {
        emit timeChanged(id, time);
        emit refreshed();
        changeTold_ = true;
    });
    // The refresh that comes with a change was told with it.
    connect(model, &TimerModel::timeRefreshed, this, [this] {
        // A refresh right after a change only clears the mark, as refreshed() has already gone out
        // for it; one without a change waits for the end of the round.
        if (!std::exchange(changeTold_, false)) refreshDue_ = true;
    });
    connect(model, &TimerModel::alarmRaised, this,
            [this, id](milliseconds timeout) { emit alarmRaised(id, timeout); });
    connect(model, &TimerModel::alarmRepeated, this,
            [this, id](milliseconds timeout) { emit alarmRepeated(id, timeout); });
    connect(model, &TimerModel::alarmDismissed, this, [this, id] { emit alarmDismissed(id); });
    // Out of the list once the alarm is over: seen by the user at once, not within the
    // alarm's own calls; else once its message (with Restart and Snooze for it) has gone.
    connect(
        model, &TimerModel::alarmDismissed, this, [this, id] { settle(id); }, Qt::QueuedConnection);
    connect(model, &TimerModel::alarmSettled, this,
            [this, id] { QTimer::singleShot(settleDelay_, this, [this, id] { settle(id); }); });
    timers_.push_back({id, kept, model});
    emit added(id);
    return timers_.back();
}

int TimerList::add(const QString& name, std::int32_t seconds) {
    SpanText span;
    span.seconds = seconds;
    return add(name, span);
}

int TimerList::add(const QString& name, const SpanText& read) {
    // 0 stands for a refusal: the list is full, the text was not understood, or the span is below
    // 1 second. A time of day is exempt from the last check, since its seconds are not what
    // counts.
    if (full() || read.error != SpanTextError::None || (!read.isTimeOfDay() && read.seconds < 1))
        return 0;
    const Timer& timer = make(name);
    timer.model->startTyped(read);
    return timer.id;
}

void TimerList::reset(int id) {
    const Timer* timer = find(id);
    if (!timer) return;
    TimerModel& model = *timer->model;
    // Read before the calls below change the model. The timer ends up paused at its full span: one
    // started at 300 seconds stands at 300 again. The settle() queued by the dismissal then finds
    // no alarm and leaves the timer in the list.
    const milliseconds span = model.time().started;
    model.dismissAlarm();
    if (span.count() > 0) {
        model.resume(span, span, false);
    } else {
        model.reset();
    }
}

void TimerList::settle(int id) {
    // A command may have set it counting again meanwhile (Restart, Snooze).
    const Timer* timer = find(id);
    if (timer && timer->model->state() == CountdownState::Alarm && !timer->model->alarmWaiting())
        remove(id);
}

bool TimerList::remove(int id) {
    const auto it =
        std::find_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
    if (it == timers_.end()) return false;
    // The pointer is copied out because erase() invalidates the iterator. Erasing comes before the
    // signals, so a listener that looks up the id or calls record() no longer meets this timer.
    TimerModel* model = it->model;
    timers_.erase(it);
    first_.removeFollower(*model);
    // Its views let go of it first; it may be in the middle of one of its own calls.
    model->disconnect(this);
    // Comes after the disconnect, so this dismissal is not passed on as the list's own
    // alarmDismissed() and queues no settle().
    model->dismissAlarm();
    emit removed(id);
    // Deleted only when control is back in the event loop: the call may have come from one of the
    // model's own signals, and listeners to removed() may still touch it.
    model->deleteLater();
    emit refreshed();
    return true;
}

std::vector<const TimerList::Timer*> TimerList::soonestFirst() const {
    std::vector<const Timer*> order;
    order.reserve(timers_.size());
    for (const Timer& timer : timers_) order.push_back(&timer);
    // Alarms come first, then running timers by their end, paused ones by the time left, and
    // stopped ones last. A timer running for 5 more minutes thus stands before one paused at 2.
    // Equal ranks with nothing to compare keep the list's order, thanks to the stable sort.
    const auto rank = [](const CountdownTime& time) {
        switch (time.state) {
            case CountdownState::Alarm:
                return 0;
            case CountdownState::Active:
                return 1;
            case CountdownState::Inactive:
                return time.left.count() > 0 ? 2 : 3;
        }
        return 3;
    };
    std::stable_sort(order.begin(), order.end(), [&](const Timer* a, const Timer* b) {
        const CountdownTime& x = a->model->time();
        const CountdownTime& y = b->model->time();
        if (rank(x) != rank(y)) return rank(x) < rank(y);
        if (x.state == CountdownState::Active) return x.end < y.end;
        return rank(x) == 2 && x.left < y.left;
    });
    return order;
}

std::string TimerList::record() const {
    std::string text;
    for (const Timer& timer : timers_) {
        const CountdownRecord record = recordOf(timer.model->time(), clock_);
        // An alarm was given already, and a stopped timer has nothing to pick up.
        if (record.kind == CountdownRecord::Kind::Alarm ||
            record.kind == CountdownRecord::Kind::Stopped)
            continue;
        // The tab parts the countdown from the name; resume() splits at the first one, so the
        // encoded countdown itself must hold none.
        text += encodeRecord(record) + '\t' + timer.name.toStdString() + '\n';
    }
    return text;
}

void TimerList::resume(const std::string& record) {
    // The clocks are read once, so all the lines are measured against the same moment.
    const RecordClocks now{clock_.now(), std::chrono::duration_cast<milliseconds>(clock_.wallNow()),
                           clock_.bootId()};
    int unreadable = 0;
    std::istringstream lines(record);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        const std::size_t tab = line.find('\t');
        const Resumption resumption = resumeFrom(line.substr(0, tab), now);
        // Without a tab, substr() above took the whole line, and tab + 1 below would wrap round to
        // 0; such a line is counted and skipped here first. A stopped countdown counts as
        // unreadable too, since record() writes none.
        if (tab == std::string::npos || resumption.problem != Resumption::Problem::None ||
            resumption.kind == Resumption::Kind::Stopped) {
            ++unreadable;
            continue;
        }
        if (full()) break;
        TimerModel* model = make(QString::fromUtf8(line.substr(tab + 1))).model;
        model->resume(
            resumption.left, resumption.started, resumption.kind != Resumption::Kind::Paused,
            resumption.wallEnd.count() > 0 ? std::optional<milliseconds>(resumption.wallEnd)
                                           : std::nullopt);
    }
    if (unreadable > 0) {
        std::fputs(tr("%1: %n of the timers left by the last run cannot be read; the others go "
                      "on.\n",
                      nullptr, unreadable)
                       .arg(QCoreApplication::applicationName())
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    }
}
