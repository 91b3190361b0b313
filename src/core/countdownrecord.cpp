/*
 * Turns a countdown's state into one line of text and back into something a later start can pick
 * up. On the way out recordOf takes a snapshot and encodeRecord writes it; on the way in
 * resumeFrom has decode check the form, then checks the ranges and works out the time left against
 * the clocks it is given. Nothing is kept between calls. The words and fields that encodeRecord
 * writes must stay in step with those decode accepts.
 */
#include "core/countdownrecord.h"

#include <charconv>
#include <map>
#include <optional>

#include "core/timetext.h"

using std::chrono::milliseconds;

namespace {

// The factor is widened before multiplying so that the product is computed in 64 bits.
constexpr std::int64_t kMaxSpanMs = std::int64_t{kMaxWholeSeconds} * 1000;

// Used for both writing and reading. These words stand in stored records, so a changed one makes
// records already written unreadable.
constexpr struct {
    CountdownRecord::Kind kind;
    std::string_view name;
} kKinds[] = {{CountdownRecord::Kind::Stopped, "stopped"},
              {CountdownRecord::Kind::Running, "running"},
              {CountdownRecord::Kind::Paused, "paused"},
              {CountdownRecord::Kind::Alarm, "alarm"},
              {CountdownRecord::Kind::Until, "until"}};

// "name=value" words after the kind; nothing when a word is not of that form or a name
// comes twice.
std::optional<std::map<std::string_view, std::string_view>> fields(std::string_view text) {
    std::map<std::string_view, std::string_view> found;
    while (!text.empty()) {
        const std::size_t blank = text.find(' ');
        // With no blank left, find gives npos and substr takes the whole rest as the last word.
        const std::string_view word = text.substr(0, blank);
        text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
        const std::size_t equals = word.find('=');
        // Two blanks in a row yield an empty word, which has no '=' and so fails here. A single
        // blank at the end leaves no text and passes.
        if (equals == 0 || equals == std::string_view::npos) return std::nullopt;
        if (!found.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            return std::nullopt;
    }
    return found;
}

// The whole text must be one decimal number: "12x" stops short of the end, and a value too big for
// 64 bits sets the error. A leading minus is accepted, so callers check the sign.
std::optional<std::int64_t> integer(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Keeps out blanks, which would split the id into two words of the record. Empty text passes, so
// decode tests for that itself.
bool isBootId(std::string_view text) {
    for (const char c : text) {
        const bool allowed =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!allowed) return false;
    }
    return true;
}

// The record in text, or the reason it is none.
std::optional<CountdownRecord> decode(std::string_view text) {
    const std::size_t blank = text.find(' ');
    const std::string_view name = text.substr(0, blank);
    CountdownRecord record;
    bool known = false;
    for (const auto& k : kKinds) {
        if (k.name == name) record.kind = k.kind, known = true;
    }
    const auto words =
        fields(blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1));
    if (!known || !words) return std::nullopt;
    // Each kind's fields, all of them needed but the boot id; no others.
    const auto take = [&](std::string_view key, std::int64_t& into) {
        const auto at = words->find(key);
        if (at == words->end()) return false;
        const std::optional<std::int64_t> value = integer(at->second);
        // The target changes only when the number parsed, so a failed field leaves the record's
        // default.
        if (value) into = *value;
        return value.has_value();
    };
    // Counts the fields the kind accounts for. Since names are unique, a map of exactly this size
    // holds nothing else: "alarm wall=5 left=3" has two fields where one is expected and is
    // refused. The order of the fields does not matter.
    std::size_t expected = 0;
    switch (record.kind) {
        case CountdownRecord::Kind::Stopped:
            break;
        case CountdownRecord::Kind::Running: {
            if (!take("wall", record.wallEnd) || !take("boot", record.bootEnd) ||
                !take("started", record.started))
                return std::nullopt;
            expected = 3;
            const auto id = words->find("bootid");
            if (id != words->end()) {
                // The id may be left out, but one that is present must have a value.
                if (id->second.empty() || !isBootId(id->second)) return std::nullopt;
                record.bootId = id->second;
                ++expected;
            }
            break;
        }
        case CountdownRecord::Kind::Paused:
            if (!take("left", record.left) || !take("started", record.started)) return std::nullopt;
            expected = 2;
            break;
        case CountdownRecord::Kind::Alarm:
            if (!take("wall", record.wallEnd)) return std::nullopt;
            expected = 1;
            break;
        case CountdownRecord::Kind::Until:
            if (!take("wall", record.wallEnd) || !take("started", record.started))
                return std::nullopt;
            expected = 2;
            break;
    }
    if (words->size() != expected) return std::nullopt;
    return record;
}

// Bounds both directions, so an end that passed too long ago is refused as well as one too far
// ahead.
bool withinLimit(std::int64_t span) { return span >= -kMaxSpanMs && span <= kMaxSpanMs; }

}  // namespace

CountdownRecord recordOf(const CountdownTime& time, const Clock& clock) {
    CountdownRecord record;
    const bool spanLeft = time.left > milliseconds(0);
    const milliseconds wallNow = std::chrono::duration_cast<milliseconds>(clock.wallNow());
    switch (time.state) {
        case CountdownState::Active:
            // Leaves the default kind, Stopped, as there is nothing to pick up.
            if (!spanLeft) break;
            // Zero means a plain span; only an end at a time of day has a wall-clock end here.
            if (time.wallEnd.count() > 0) {
                record.kind = CountdownRecord::Kind::Until;
                record.wallEnd = time.wallEnd.count();
                record.started = time.started.count();
                break;
            }
            record.kind = CountdownRecord::Kind::Running;
            record.bootEnd = time.end.count();
            // Carries the end over to the wall clock through the time still to go. With the
            // countdown's clock at 20000, the end at 50000 and the wall at 1000000, it gives
            // 1030000. It reads the clock now instead of using time.left, which dates from the
            // last refresh.
            record.wallEnd = (wallNow + (time.end - clock.now())).count();
            record.bootId = clock.bootId();
            record.started = time.started.count();
            break;
        case CountdownState::Inactive:
            if (!spanLeft) break;
            record.kind = CountdownRecord::Kind::Paused;
            record.left = time.left.count();
            record.started = time.started.count();
            break;
        case CountdownState::Alarm:
            record.kind = CountdownRecord::Kind::Alarm;
            record.wallEnd = wallNow.count();
            break;
    }
    return record;
}

std::string encodeRecord(const CountdownRecord& record) {
    std::string text;
    for (const auto& k : kKinds) {
        if (k.kind == record.kind) text = k.name;
    }
    const auto add = [&](const char* key, std::int64_t value) {
        text += ' ';
        text += key;
        text += '=';
        text += std::to_string(value);
    };
    switch (record.kind) {
        case CountdownRecord::Kind::Stopped:
            break;
        case CountdownRecord::Kind::Running:
            add("wall", record.wallEnd);
            add("boot", record.bootEnd);
            // An empty id is left out altogether, because decode refuses "bootid=" without a
            // value.
            if (!record.bootId.empty()) text += " bootid=" + record.bootId;
            add("started", record.started);
            break;
        case CountdownRecord::Kind::Paused:
            add("left", record.left);
            add("started", record.started);
            break;
        case CountdownRecord::Kind::Alarm:
            add("wall", record.wallEnd);
            break;
        case CountdownRecord::Kind::Until:
            add("wall", record.wallEnd);
            add("started", record.started);
            break;
    }
    return text;
}

Resumption resumeFrom(std::string_view text, const RecordClocks& now) {
    Resumption resumption;
    if (text.empty()) return resumption;
    // Builds a fresh result, so a refusal carries no values already taken from the record.
    const auto refuse = [](Resumption::Problem why) {
        Resumption refused;
        refused.problem = why;
        return refused;
    };
    const std::optional<CountdownRecord> record = decode(text);
    if (!record) return refuse(Resumption::Problem::Unreadable);
    // Stopped and Alarm records pass with 0, as decode reads no started field for them.
    if (record->started < 0 || record->started > kMaxSpanMs)
        return refuse(Resumption::Problem::OutOfRange);
    resumption.started = milliseconds(record->started);
    switch (record->kind) {
        case CountdownRecord::Kind::Stopped:
        case CountdownRecord::Kind::Alarm:
            return resumption;
        case CountdownRecord::Kind::Paused:
            // A paused span of zero is refused too; recordOf writes Paused only with time left.
            if (record->left <= 0 || record->left > kMaxSpanMs)
                return refuse(Resumption::Problem::OutOfRange);
            resumption.kind = Resumption::Kind::Paused;
            resumption.left = milliseconds(record->left);
            return resumption;
        case CountdownRecord::Kind::Running:
        case CountdownRecord::Kind::Until:
            break;
    }
    // Two empty ids must not count as the same boot: without a name, a boot-clock moment cannot be
    // tied to this boot, and the wall clock decides.
    const bool sameBoot = record->kind == CountdownRecord::Kind::Running &&
                          !record->bootId.empty() && record->bootId == now.bootId;
    // Both moments must come from the same clock, as the boot and wall clocks count from different
    // starting points.
    const std::int64_t end = sameBoot ? record->bootEnd : record->wallEnd;
    const std::int64_t from = sameBoot ? now.boot.count() : now.wall.count();
    // Both clocks count up from zero, so the difference of two such moments cannot overflow.
    if (end < 0 || from < 0 || !withinLimit(end - from))
        return refuse(Resumption::Problem::OutOfRange);
    // A boot end of 500000 seen at 440000 leaves 60000 to go. A wall end of 1000000 seen at
    // 1005000 gives -5000, so it ended, and endedAt becomes 1005000 - 5000 = 1000000.
    const milliseconds left(end - from);
    if (left > milliseconds(0)) {
        resumption.kind = Resumption::Kind::Running;
        resumption.left = left;
        // An Until record never counts as sameBoot, so end is the wall-clock moment here.
        if (record->kind == CountdownRecord::Kind::Until) resumption.wallEnd = milliseconds(end);
    } else {
        resumption.kind = Resumption::Kind::Ended;
        // left is zero or negative here, so this steps back from the present wall time, also when
        // the difference was measured on the boot clock.
        resumption.endedAt = now.wall + left;
    }
    return resumption;
}
