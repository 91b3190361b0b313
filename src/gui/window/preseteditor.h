#pragma once

// The list of presets, opened from the Setup page: name and span of each, Add, Remove and
// reordering. Add appends what the fields hold when no entry is selected, else "New preset" of
// 5 minutes; the fields edit the selected entry, stored when a field is left; a span that does
// not read says why beside its field and leaves the entry as it was.

#include <vector>

#include <QWidget>

#include "core/settings.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class SettingsController;

class PresetEditor : public QWidget {
    Q_OBJECT
public:
    explicit PresetEditor(SettingsController& controller, QWidget* parent = nullptr);

    // Shows the presets as the settings hold them now.
    void reload();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showPlaceholderReadably();
    void showSelected();
    void fillList(int select);
    void fitList();
    void edit();
    void storeEdit();
    void add();
    void remove();
    void move(int by);
    // Stores the list and selects the entry select; the list on screen follows the settings.
    void store(std::vector<Settings::Preset> presets, int select);
    // Whether the fields read as a preset; says why not beside them.
    bool readFields(QString& name, int& seconds);

    SettingsController& controller_;
    QListWidget* list_;
    QLineEdit* nameEdit_;
    QLineEdit* spanEdit_;
    QLabel* problem_;
    QToolButton* add_;
    QToolButton* remove_;
    QToolButton* up_;
    QToolButton* down_;
    bool unsaved_ = false;                      // an edit shown but not stored yet
    std::vector<Settings::Preset> beforeEdit_;  // the presets as stored, while unsaved_
};
