#include "gui/window/timerpage.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include "core/timetext.h"
#include "gui/common/actions.h"
#include "gui/common/colours.h"
#include "gui/window/digitcolour.h"

namespace {

// A fixed-pitch font about 47 pixels high at the usual 96 dpi for the digits: the first of
// these the system has, or its own monospace font. Given in points, it grows with the
// desktop's font scale.
QFont digitFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(35.25);
    return font;
}

// The window shows no tool-tips; a tool button would show its action's caption as one.
class NoToolTips final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

// A digit field: 60 x 50 pixels at the usual font size, as designed, and larger where a
// larger font needs it. The box holds the digits' ink, not the font's full line height.
// More than two digits (up to five days) are shown whole in a font made smaller to fit.
class DigitLabel final : public QLabel {
public:
    DigitLabel(const QString& text, const QFont& font, QWidget* parent)
        : QLabel(text, parent), font_(font) {
        setFont(font_);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font_);
        const QRect ink = metrics.tightBoundingRect(QStringLiteral("00"));
        const QSize needed(metrics.horizontalAdvance(QStringLiteral("00")), ink.height() + 12);
        return needed.expandedTo(QSize(60, 50));
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

    void showDigits(const QString& text) {
        setText(text);
        fit();
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        fit();
    }

private:
    void fit() {
        QFont font = font_;
        const int room = contentsRect().width();
        const int needed = QFontMetrics(font).horizontalAdvance(text());
        if (needed > room && room > 0) {
            // The font's sizes are not linear in pixels: shrink until it fits.
            qreal size = font.pointSizeF() * room / needed;
            font.setPointSizeF(size);
            while (size > 1 && QFontMetrics(font).horizontalAdvance(text()) > room)
                font.setPointSizeF(size *= 0.95);
        }
        if (font != this->font()) setFont(font);
    }

    QFont font_;
};

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    // As narrow as the sign allows: two of them sit under each field.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("+")) * 3);
    button->setMaximumWidth(button->minimumWidth() + 8);
    return button;
}

}  // namespace

TimerPage::TimerPage(const Actions& actions, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("timerPage"));
    const QFont digits = digitFont();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);

    struct FieldNames {
        const char* caption;
        const char* digits;
        const char* plus;
        const char* minus;
        QString text;
        QString unit;
        double seconds;
        int column;
    };
    const FieldNames fields[] = {{"daysCaption", "daysDigits", "daysPlusButton", "daysMinusButton",
                                  tr("Days"), tr("days"), 86400, 0},
                                 {"hoursCaption", "hoursDigits", "hoursPlusButton",
                                  "hoursMinusButton", tr("Hours"), tr("hours"), 3600, 2},
                                 {"minutesCaption", "minutesDigits", "minutesPlusButton",
                                  "minutesMinusButton", tr("Minutes"), tr("minutes"), 60, 4},
                                 {"secondsCaption", "secondsDigits", "secondsPlusButton",
                                  "secondsMinusButton", tr("Seconds"), tr("seconds"), 1, 6}};
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldNames& s = fields[i];
        Field& f = fields_[i];
        f.caption = makeLabel(this, s.caption, s.text);
        grid->addWidget(f.caption, 0, s.column);
        f.digits = new DigitLabel(QStringLiteral("00"), digits, this);
        f.digits->setObjectName(QString::fromLatin1(s.digits));
        f.digits->setAlignment(Qt::AlignCenter);
        f.digits->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid->addWidget(f.digits, 1, s.column);
        f.plus = makeButton(this, s.plus, QStringLiteral("+"));
        f.minus = makeButton(this, s.minus, QStringLiteral("-"));
        // Screen readers: each sign says which field it changes ("Hours +").
        f.plus->setAccessibleName(s.text + QStringLiteral(" +"));
        f.minus->setAccessibleName(s.text + QStringLiteral(" -"));
        f.unit = s.unit;
        f.seconds = s.seconds;
        auto* signs = new QHBoxLayout;
        signs->setSpacing(2);
        signs->addWidget(f.plus);
        signs->addWidget(f.minus);
        grid->addLayout(signs, 2, s.column);
        for (QWidget* w : std::initializer_list<QWidget*>{f.caption, f.digits, f.plus, f.minus})
            w->installEventFilter(this);
    }
    // Days stand apart; the colons sit between hours, minutes and seconds.
    grid->setColumnMinimumWidth(1, 40);
    for (const auto& [name, column] : {std::pair{"hoursColon", 3}, std::pair{"minutesColon", 5}}) {
        QLabel* colon = makeLabel(this, name, QStringLiteral(":"));
        colon->setFont(digits);
        grid->addWidget(colon, 1, column);
    }
    grid->setColumnStretch(7, 1);

    // Tab order as designed: each "-" before its "+" for days and hours.
    const auto& [days, hours, minutes, seconds] = fields_;
    QWidget* order[] = {days.minus,   days.plus,     hours.minus,  hours.plus,
                        minutes.plus, minutes.minus, seconds.plus, seconds.minus};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    auto* noToolTips = new NoToolTips(this);
    auto* commands = new QHBoxLayout;
    for (const auto& [name, action] :
         {std::pair{"startButton", actions.start}, std::pair{"pauseButton", actions.pause},
          std::pair{"resetButton", actions.reset}}) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(name));
        button->installEventFilter(noToolTips);
        button->setAutoRaise(true);  // flat
        button->setDefaultAction(action);
        button->setMinimumWidth(75);
        commands->addWidget(button);
    }
    commands->addStretch();
    // The span set here kept for later, at the far end from the commands.
    auto* save = new QToolButton(this);
    save->setObjectName(QStringLiteral("savePresetButton"));
    save->installEventFilter(noToolTips);
    save->setAutoRaise(true);
    save->setDefaultAction(actions.savePreset);
    commands->addWidget(save);

    auto* page = new QVBoxLayout(this);
    page->addLayout(grid);
    page->addStretch();
    page->addLayout(commands);
}

Digits digitsOf(const CountdownTime& time) {
    const SpanParts split = splitSeconds(time.seconds());
    return {QString::number(split.days), QString::fromStdString(twoDigits(split.hours)),
            QString::fromStdString(twoDigits(split.minutes)),
            QString::fromStdString(twoDigits(split.seconds))};
}

QRgb digitColourOf(CountdownState state) {
    switch (state) {
        case CountdownState::Active:
            return kGreen;
        case CountdownState::Alarm:
            return kRed;
        case CountdownState::Inactive:
            break;
    }
    return kBlack;
}

void TimerPage::showTime(const CountdownTime& time) {
    // Five refreshes a second, one new second: the digits are written only for a new one.
    if (!shown_ || time.seconds() != shown_->seconds()) setDigits(digitsOf(time));
    if (!shown_ || time.state != shown_->state) setDigitColour(digitColourOf(time.state));
    shown_ = time;
}

void TimerPage::setDigits(const Digits& digits) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        QLabel* field = fields_[i].digits;
        // Unchanged digits are left alone: a new accessible name is an event for screen
        // readers.
        if (field->text() == digits[i] && !field->accessibleName().isEmpty()) continue;
        static_cast<DigitLabel*>(field)->showDigits(digits[i]);
        field->setAccessibleName(digits[i] + QLatin1Char(' ') + fields_[i].unit);
    }
}

void TimerPage::setDigitColour(QRgb colour) {
    digitColour_ = colour;
    applyDigitColour();
}

void TimerPage::applyDigitColour() {
    const QColor shown = readableDigitColour(digitColour_, palette());
    for (const Field& f : fields_) {
        QPalette palette = f.digits->palette();
        palette.setColor(QPalette::WindowText, shown);
        f.digits->setPalette(palette);
    }
}

void TimerPage::changeEvent(QEvent* event) {
    // The desktop's colours changed (a dark theme chosen while the window exists).
    if (event->type() == QEvent::PaletteChange) applyDigitColour();
    QWidget::changeEvent(event);
}

void TimerPage::wheel(const Field& field, QWheelEvent* event) {
    // A notch is 120 units; finer wheels send parts of one, which add up to a step.
    constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;
    if (wheelField_ != &field) wheelRest_ = 0;  // a part turned over another field
    wheelField_ = &field;
    const QPoint turn = event->angleDelta();
    // Up or away adds; sideways, right adds (Qt gives a turn to the left as a positive x).
    wheelRest_ += turn.y() != 0 ? turn.y() : -turn.x();
    for (; wheelRest_ >= kNotch; wheelRest_ -= kNotch) emit nudged(field.seconds);
    for (; wheelRest_ <= -kNotch; wheelRest_ += kNotch) emit nudged(-field.seconds);
    event->accept();
}

bool TimerPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        for (const Field& f : fields_) {
            if (watched == f.caption || watched == f.digits || watched == f.plus ||
                watched == f.minus) {
                wheel(f, static_cast<QWheelEvent*>(event));
                return true;
            }
        }
    }
    // The +/- buttons act on the press of any mouse button, once per press; a quick second
    // press arrives as a double click and counts as a press too.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        for (const Field& f : fields_) {
            if (watched == f.plus) emit nudged(f.seconds);
            if (watched == f.minus) emit nudged(-f.seconds);
        }
    }
    return QWidget::eventFilter(watched, event);
}
