#pragma once

// The list of presets, opened from the Setup page: name and span of each, Add, Remove and
// reordering. Add appends "New preset" of 5 minutes; the fields edit the selected entry, stored
// when a field is left; a span that does not read says why beside its field and stores nothing.

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QToolButton;
class Settings;

class PresetEditor : public QWidget {
    Q_OBJECT
public:
    explicit PresetEditor(Settings& settings, QWidget* parent = nullptr);
    // Stores an edit still in its field.
    ~PresetEditor() override;

    // Shows the presets as the settings hold them now.
    void reload();

signals:
    // The presets were changed and stored.
    void presetsEdited();

private:
    void showSelected();
    void fillList(int select);
    void edit();
    void storeEdit();
    void add();
    void remove();
    void move(int by);
    // Stores the list and tells of it; the list on screen follows the settings.
    void store(int select);
    // Whether the fields read as a preset; says why not beside them.
    bool readFields(QString& name, int& seconds);

    Settings& settings_;
    QListWidget* list_;
    QLineEdit* nameEdit_;
    QLineEdit* spanEdit_;
    QLabel* problem_;
    QToolButton* add_;
    QToolButton* remove_;
    QToolButton* up_;
    QToolButton* down_;
    bool unsaved_ = false;  // an edit shown but not stored yet
};
