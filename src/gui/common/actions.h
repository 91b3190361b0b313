#pragma once

// The program's commands, one QAction each, shared by the tray menu, the window's buttons
// and its context menu, so that captions and availability agree everywhere.

#include <cstdint>
#include <vector>

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QWidget;

class Actions : public QObject {
    Q_OBJECT
public:
    explicit Actions(QObject* parent);

    QAction* setup;
    QAction* add1Minute;
    QAction* add10Minutes;
    QAction* add1Hour;
    QAction* setTime;   // a time of one's own, typed
    QAction* newTimer;  // a timer beside the first
    QAction* pause;
    QAction* start;
    QAction* reset;
    QAction* about;
    QAction* contents;
    QAction* quit;
    // Keeps the span the window shows as a preset; the window answers it.
    QAction* savePreset;

    // The tray's menu: Setup..., the three Set/add, the presets and Set time... after them,
    // New timer..., Pause and Start, About... and Contents..., E&xit, in groups. It follows
    // setPresets. With withSavePreset (the window's menu) "Save as preset..." follows Set
    // time.... Menus of the added timers go before the separator named "timersEnd".
    QMenu* createMenu(QWidget* parent, bool withSavePreset = false) const;

    struct Preset {
        QString name;
        std::int32_t seconds;
    };
    // The presets' commands, "Tea (3 min)" each, replacing the ones before.
    void setPresets(const std::vector<Preset>& presets);
    // Once menu was handed to a tray: where Qt exports it for the desktop to draw (a
    // StatusNotifier tray's dbusmenu), its presets become commands of their own, labelled
    // so that the desktop shows each name as typed.
    void followExport(QMenu* menu);
    const std::vector<QAction*>& presetActions() const { return presetActions_; }

    // A name as a menu shows it as typed, a tab, line break or other control character, which
    // would split the label or show as nothing, as a blank. In a menu Qt draws its "&" is no
    // shortcut. In one the desktop draws from Qt's dbusmenu export (exported), Qt hands the
    // label over with only its first "&" made dbusmenu's "_", which marks the access key, and
    // the desktop shows "__" as "_" and hides any other "_": so each "_" is doubled, and a
    // label holding "&" begins with one more, which becomes that mark.
    static QString menuText(const QString& name, bool exported = false);
    // Whether Qt exports menu for the desktop to draw (followExport).
    bool exported(const QMenu* menu) const;

signals:
    // A preset's command was chosen.
    void presetChosen(std::int32_t seconds, const QString& name);
    // The presets' commands were replaced; the menus take the new ones.
    void presetsReplaced();

private:
    void makePresetActions(std::vector<QAction*>& actions, const char* name,
                           QString (*label)(const QString&, std::int32_t));
    const std::vector<QAction*>& presetActionsOf(const QMenu* menu) const;

    std::vector<Preset> presets_;
    std::vector<QAction*> presetActions_;
    std::vector<QAction*> exportedPresetActions_;  // while some menu is exported
    std::vector<const QMenu*> exportedMenus_;
};
