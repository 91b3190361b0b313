/*
 * Builds the program's commands once as shared QAction objects and puts them into menus, so one
 * action's state shows in each menu that holds it. Preset commands come from a stored list and
 * exist in up to two sets: one labelled for menus Qt draws, the other for menus the desktop draws.
 * Replacing the presets rebuilds the sets, then a signal lets each menu insert its own. A menu
 * starts with the first set and changes to the second when followExport finds it has a platform
 * menu.
 */
#include "gui/common/actions.h"

#include <algorithm>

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

// A preset's name with a blank for each tab, line break or other control character, which
// would split a menu's label or show as nothing.
QString blanked(QString name) {
    // One character is swapped for one blank, so the length stays: "Tea", tab, "Milk" becomes "Tea
    // Milk", and a CR LF pair leaves two blanks.
    for (QChar& c : name) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    return name;
}

// A preset's label as a menu Qt draws shows it as typed: its "&" is no shortcut.
QString drawnLabel(const QString& name, std::int32_t seconds) {
    // Only the name is escaped, before presetText adds the time.
    return presetText(Actions::menuText(name, false), seconds);
}

// The same for a menu the desktop draws from Qt's dbusmenu export of it (see menuText).
QString exportedLabel(const QString& name, std::int32_t seconds) {
    // Here the finished label is escaped, because the extra "&" has to stand at the very front of
    // the whole text.
    return Actions::menuText(presetText(name, seconds), true);
}

}  // namespace

QString Actions::menuText(const QString& name, bool exported) {
    if (!exported) return blanked(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
    // For example "A_B & C" becomes "A__B & C" here and "&A__B & C" on the next line; a label
    // without "&" gets no prefix.
    QString label = blanked(name).replace(QLatin1Char('_'), QStringLiteral("__"));
    if (label.contains(QLatin1Char('&'))) label.prepend(QLatin1Char('&'));
    return label;
}

bool Actions::exported(const QMenu* menu) const {
    return std::find(exportedMenus_.begin(), exportedMenus_.end(), menu) != exportedMenus_.end();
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
        // Each action goes directly before Set time..., so inserting them in turn keeps the
        // presets' order.
        for (QAction* action : presetActionsOf(menu)) menu->insertAction(setTime, action);
    };
    addPresets();
    // With menu as the context object the connection ends when the menu is destroyed, so the
    // lambda never runs on a dead menu.
    connect(this, &Actions::presetsReplaced, menu, addPresets);
    menu->addActions({pause, start});
    menu->addSeparator();
    menu->addActions({about, contents});
    menu->addSeparator();
    menu->addAction(quit);
    return menu;
}

void Actions::setPresets(const std::vector<Preset>& presets) {
    // Stored first, since makePresetActions reads presets_ and followExport may build from it
    // later.
    presets_ = presets;
    makePresetActions(presetActions_, "presetAction", drawnLabel);
    if (!exportedMenus_.empty())
        makePresetActions(exportedPresetActions_, "exportedPresetAction", exportedLabel);
    // Emitted only after both sets are rebuilt, because the menus read them at once.
    emit presetsReplaced();
}

void Actions::makePresetActions(std::vector<QAction*>& actions, const char* name,
                                QString (*label)(const QString&, std::int32_t)) {
    // Deleting the old actions also removes them from the menus, so addPresets need not clear
    // anything.
    for (QAction* action : actions) delete action;
    actions.clear();
    for (const Preset& preset : presets_) {
        // The size before the push gives numbers from 1: the first preset's action is
        // "presetAction1".
        const QByteArray objectName = name + QByteArray::number(actions.size() + 1);
        QAction* action =
            makeAction(this, objectName.constData(), label(preset.name, preset.seconds));
        // The preset is captured by value, so the command keeps its own seconds and unescaped name
        // whatever happens to presets_.
        connect(action, &QAction::triggered, this,
                [this, preset] { emit presetChosen(preset.seconds, preset.name); });
        actions.push_back(action);
    }
}

const std::vector<QAction*>& Actions::presetActionsOf(const QMenu* menu) const {
    return exported(menu) ? exportedPresetActions_ : presetActions_;
}

void Actions::followExport(QMenu* menu) {
    // Qt gives a menu a platform menu of its own only to export it.
    if (!menu->platformMenu() ||
        std::find(exportedMenus_.begin(), exportedMenus_.end(), menu) != exportedMenus_.end())
        return;
    exportedMenus_.push_back(menu);
    // The pointer is only compared, not followed, as the menu is already being destroyed. Dropping
    // it keeps a later menu at the same address from passing as exported.
    connect(menu, &QObject::destroyed, this, [this, menu] {
        exportedMenus_.erase(std::find(exportedMenus_.begin(), exportedMenus_.end(), menu));
    });
    // Takes them out of this menu only; other menus go on showing the same actions.
    for (QAction* action : presetActions_) menu->removeAction(action);
    // The first exported menu needs a fresh set, as setPresets skips this one while no menu is
    // exported. Further menus share it; rebuilding would delete the actions the earlier ones show.
    if (exportedMenus_.size() == 1)
        makePresetActions(exportedPresetActions_, "exportedPresetAction", exportedLabel);
    for (QAction* action : exportedPresetActions_) menu->insertAction(setTime, action);
}
