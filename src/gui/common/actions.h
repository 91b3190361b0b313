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
    const std::vector<QAction*>& presetActions() const { return presetActions_; }

    // A name as a menu shows it as typed: its "&" is no shortcut, and a tab, line break or other
    // control character, which would split the label or show as nothing, is a blank.
    static QString menuText(QString name);

signals:
    // A preset's command was chosen.
    void presetChosen(std::int32_t seconds, const QString& name);
    // The presets' commands were replaced; the menus take the new ones.
    void presetsReplaced();

private:
    std::vector<QAction*> presetActions_;
};
