#pragma once

// A timer beside the first one: a name (or the default one) and a time, a preset or typed as
// the time entry reads it ("3m", "1h30m", "25:00"). OK adds it and starts it; a time that
// does not read keeps the dialog open and says why beside the field, as does a full list.

#include <cstdint>
#include <vector>

#include <QDialog>
#include <QString>

#include "core/spantext.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class NewTimerDialog : public QDialog {
    Q_OBJECT
public:
    struct Preset {
        QString name;
        std::int32_t seconds = 0;
    };

    explicit NewTimerDialog(QWidget* parent = nullptr);

    // Shows the dialog in front, empty, offering the presets; defaultName is what an empty
    // name gives. With full set it says why no timer can be added, and OK is unavailable.
    void showFor(const std::vector<Preset>& presets, const QString& defaultName, bool full);

signals:
    // OK on a time that reads: the name as typed ("" for the default) and the time, a span
    // or a time of day.
    void added(const QString& name, const SpanText& time);

private:
    void add();
    void presetPicked(int index);

    QLineEdit* name_;
    QComboBox* time_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
    std::vector<Preset> presets_;
};
