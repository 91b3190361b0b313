#include "gui/common/actions.h"

#include <QAction>
#include <QMenu>

#include "gui/common/hinttext.h"

namespace {

QAction* makeAction(QObject* parent, const char* name, const QString& text,
                    const QString& statusTip = {}) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(name));
    // Status tips are kept but never shown: the window shows no tool-tips.
    action->setStatusTip(statusTip);
    action->setToolTip(QString());
    return action;
}

}  // namespace

QString Actions::menuText(QString name) {
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

Actions::Actions(QObject* parent)
    : QObject(parent),
      setup(makeAction(this, "setupAction", tr("Setup..."))),
      add1Minute(makeAction(this, "add1MinuteAction", tr("Set/add 1 min"),
                            tr("Set/add 1 minute to current timer"))),
      add10Minutes(makeAction(this, "add10MinutesAction", tr("Set/add 10 min"),
                              tr("Set/add 10 minutes to current timer"))),
      add1Hour(makeAction(this, "add1HourAction", tr("Set/add 1 hour"),
                          tr("Set/add 1 hour to current timer"))),
      setTime(makeAction(this, "setTimeAction", tr("Set time..."),
                         tr("Type a time and start the timer with it"))),
      newTimer(makeAction(this, "newTimerAction", tr("New timer..."),
                          tr("Add a timer beside this one and start it"))),
      pause(makeAction(this, "pauseAction", tr("Pause"), tr("Pause timer"))),
      start(makeAction(this, "startAction", tr("Start"), tr("Start timer"))),
      reset(makeAction(this, "resetAction", tr("Reset"), tr("Reset timer"))),
      about(makeAction(this, "aboutAction", tr("About..."))),
      contents(makeAction(this, "contentsAction", tr("Contents..."))),
      quit(makeAction(this, "quitAction", tr("E&xit"), tr("Exit|Quits the application"))),
      savePreset(makeAction(this, "savePresetAction", tr("Save as preset..."))) {}

QMenu* Actions::createMenu(QWidget* parent, bool withSavePreset) const {
    auto* menu = new QMenu(parent);
    menu->addAction(setup);
    menu->addSeparator();
    menu->addActions({add1Minute, add10Minutes, add1Hour, setTime});
    if (withSavePreset) menu->addAction(savePreset);
    menu->addAction(newTimer);
    menu->addSeparator()->setObjectName(QStringLiteral("timersEnd"));
    // The presets go before Set time...; deleting an action takes it out of every menu.
    const auto addPresets = [this, menu] {
        for (QAction* action : presetActions_) menu->insertAction(setTime, action);
    };
    addPresets();
    connect(this, &Actions::presetsReplaced, menu, addPresets);
    menu->addActions({pause, start});
    menu->addSeparator();
    menu->addActions({about, contents});
    menu->addSeparator();
    menu->addAction(quit);
    return menu;
}

void Actions::setPresets(const std::vector<Preset>& presets) {
    for (QAction* action : presetActions_) delete action;
    presetActions_.clear();
    for (const Preset& preset : presets) {
        const QByteArray name = "presetAction" + QByteArray::number(presetActions_.size() + 1);
        QAction* action =
            makeAction(this, name.constData(), presetText(menuText(preset.name), preset.seconds));
        connect(action, &QAction::triggered, this,
                [this, preset] { emit presetChosen(preset.seconds, preset.name); });
        presetActions_.push_back(action);
    }
    emit presetsReplaced();
}
