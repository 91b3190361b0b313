/*
 * Edits the preset list through the settings controller, with the list box as a view of it: row i
 * is preset i. Typing runs edit(), which hands each readable state to editPresets at once;
 * storeEdit() has it stored when a field is left or another row becomes current. Add, Remove, Up
 * and Down instead change a copy of the settings' list and pass it to store(), which also ends a
 * pending edit. While unsaved_ is set, beforeEdit_ is what an unreadable field falls back to. Rows
 * are refilled with signals blocked, so showSelected() has to follow each refill.
 */
#include "gui/window/preseteditor.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "gui/common/errors.h"
#include "gui/common/hinttext.h"
#include "gui/common/spanreader.h"
#include "gui/model/settingscontroller.h"
#include "gui/window/digitcolour.h"

namespace {

// Tool buttons: as wide as their text, so that four fit beside the caption.
QToolButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    return button;
}

}  // namespace

PresetEditor::PresetEditor(SettingsController& controller, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      list_(new QListWidget(this)),
      nameEdit_(new QLineEdit(this)),
      spanEdit_(new QLineEdit(this)),
      problem_(new QLabel(this)),
      add_(makeButton(this, "presetAddButton", tr("Add"))),
      remove_(makeButton(this, "presetRemoveButton", tr("Remove"))),
      up_(makeButton(this, "presetUpButton", tr("Up"))),
      down_(makeButton(this, "presetDownButton", tr("Down"))) {
    setObjectName(QStringLiteral("presetEditor"));
    list_->setObjectName(QStringLiteral("presetList"));
    list_->setAccessibleName(tr("Presets"));
    nameEdit_->setObjectName(QStringLiteral("presetNameEdit"));
    nameEdit_->setMaxLength(static_cast<int>(Settings::kMaxPresetName));
    spanEdit_->setObjectName(QStringLiteral("presetSpanEdit"));
    spanEdit_->setPlaceholderText(tr("3m, 1h30m, 25:00"));
    showPlaceholderReadably();
    problem_->setObjectName(QStringLiteral("presetProblem"));
    problem_->setWordWrap(true);

    auto* caption = new QLabel(tr("Presets"), this);
    caption->setBuddy(list_);
    auto* nameLabel = new QLabel(tr("Name"), this);
    nameLabel->setBuddy(nameEdit_);
    nameEdit_->setAccessibleName(nameLabel->text());
    auto* spanLabel = new QLabel(tr("Span"), this);
    spanLabel->setBuddy(spanEdit_);
    spanEdit_->setAccessibleName(spanLabel->text());

    // Compact: the buttons beside the caption, the list beside the fields, wide enough for
    // its entries (fitList).
    fitList();
    auto* top = new QHBoxLayout;
    top->addWidget(caption);
    top->addStretch();
    for (QToolButton* b : {add_, remove_, up_, down_}) top->addWidget(b);
    auto* grid = new QGridLayout;
    grid->addWidget(list_, 0, 0, 3, 1);
    grid->addWidget(nameLabel, 0, 1);
    grid->addWidget(nameEdit_, 0, 2);
    grid->addWidget(spanLabel, 1, 1);
    grid->addWidget(spanEdit_, 1, 2);
    grid->addWidget(problem_, 2, 1, 1, 2, Qt::AlignTop);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(grid, 1);

    // The edit of the row just left is stored first. That clears unsaved_, so the first keystroke
    // in the new row takes a fresh beforeEdit_; with the old one it would undo the edit in the row
    // left.
    connect(list_, &QListWidget::currentRowChanged, this, [this] {
        guarded([this] { storeEdit(); });
        showSelected();
    });
    // textEdited, not textChanged: showSelected() fills the fields with setText, which must not
    // count as an edit.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this] { edit(); });
    connect(spanEdit_, &QLineEdit::textEdited, this, [this] { edit(); });
    // editingFinished comes on Enter and again when the focus goes; the second call finds unsaved_
    // cleared and does nothing.
    for (QLineEdit* field : {nameEdit_, spanEdit_})
        connect(field, &QLineEdit::editingFinished, this,
                [this] { guarded([this] { storeEdit(); }); });
    connect(add_, &QToolButton::clicked, this, [this] { guarded([this] { add(); }); });
    connect(remove_, &QToolButton::clicked, this, [this] { guarded([this] { remove(); }); });
    connect(up_, &QToolButton::clicked, this, [this] { guarded([this] { move(-1); }); });
    connect(down_, &QToolButton::clicked, this, [this] { guarded([this] { move(1); }); });
    reload();
}

void PresetEditor::showPlaceholderReadably() { ::showPlaceholderReadably(*spanEdit_); }

void PresetEditor::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) showPlaceholderReadably();
}

// Keeps the selected row where it can: row 4 with two presets left becomes row 1, and an empty
// list or no selection gives -1, which selects nothing.
void PresetEditor::reload() {
    fillList(std::min(list_->currentRow(),
                      static_cast<int>(controller_.settings().presets().size()) - 1));
    showSelected();
}

void PresetEditor::fillList(int select) {
    // clear() and setCurrentRow() would otherwise emit currentRowChanged and run storeEdit() and
    // showSelected() while the list is half filled.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Settings::Preset& p : controller_.settings().presets())
        list_->addItem(presetText(QString::fromStdString(p.name), p.seconds));
    list_->setCurrentRow(select);
    fitList();
}

void PresetEditor::fitList() {
    // At least a new preset of an hour and a half in the language shown, and every entry up to
    // twice that, so that no entry of sensible length is cut short in any language or font
    // size; a longer name than that is cut rather than the dialog grown past the screen.
    const QFontMetrics metrics = list_->fontMetrics();
    const int least = metrics.horizontalAdvance(presetText(tr("New preset"), 5400));
    int widest = least;
    for (int row = 0; row < list_->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(list_->item(row)->text()));
    const int frame = 2 * list_->frameWidth() + 4 * list_->spacing() + 8 +
                      list_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_);
    // With a least width of 100 pixels, a widest entry of 160 gives 160 plus the frame, and one of
    // 260 gives 200 plus the frame.
    list_->setMinimumWidth(std::min(widest, 2 * least) + frame);
}

void PresetEditor::showSelected() {
    const int row = list_->currentRow();
    const auto& presets = controller_.settings().presets();
    const bool selected = row >= 0 && row < static_cast<int>(presets.size());
    // With nothing selected the fields keep their text, which add() may turn into a new entry.
    if (selected) {
        const Settings::Preset& p = presets[static_cast<std::size_t>(row)];
        nameEdit_->setText(QString::fromStdString(p.name));
        spanEdit_->setText(shortSpanText(p.seconds));
    }
    problem_->clear();
    add_->setEnabled(presets.size() < Settings::kMaxPresets);
    remove_->setEnabled(selected);
    up_->setEnabled(selected && row > 0);
    down_->setEnabled(selected && row + 1 < static_cast<int>(presets.size()));
}

// The span is judged first, so its message wins when the name is empty too. seconds is written
// only on success, name in either case.
bool PresetEditor::readFields(QString& name, int& seconds) {
    name = nameEdit_->text().trimmed();
    const SpanText span = readSpan(spanEdit_->text());
    if (span.error != SpanTextError::None) {
        problem_->setText(spanProblem(span));
        return false;
    }
    if (name.isEmpty()) {
        problem_->setText(tr("Give the preset a name."));
        return false;
    }
    problem_->clear();
    seconds = span.seconds;
    return true;
}

void PresetEditor::edit() {
    const int row = list_->currentRow();
    QString name;
    int seconds = 0;
    if (!readFields(name, seconds)) {
        // Nothing half-typed is kept: the entry is what it was until the fields read again.
        if (unsaved_ && row >= 0) {
            // With a span that reads, deleting the name "Tea" letter by letter first puts in "Te"
            // and "T", then lands here and gets "Tea" back with its old span. unsaved_ stays set,
            // so leaving the field stores the restored list.
            const Settings::Preset& was = beforeEdit_[static_cast<std::size_t>(row)];
            list_->item(row)->setText(presetText(QString::fromStdString(was.name), was.seconds));
            controller_.editPresets(beforeEdit_);
        }
        return;
    }
    if (row < 0) return;  // new entries come with Add
    // Only the first keystroke takes the snapshot; a later one would catch the half-typed values
    // already passed to editPresets. Each keystroke then rebuilds the whole list from it, so
    // nothing but this row differs.
    if (!unsaved_) beforeEdit_ = controller_.settings().presets();
    auto presets = beforeEdit_;
    presets[static_cast<std::size_t>(row)] = {name.toStdString(), seconds};
    // Shown at once, stored when the field is left.
    unsaved_ = true;
    list_->item(row)->setText(presetText(name, seconds));
    fitList();
    controller_.editPresets(std::move(presets));
}

void PresetEditor::storeEdit() {
    if (!unsaved_) return;
    // Cleared before the call, so that a storing that throws is not tried again at the next loss
    // of focus.
    unsaved_ = false;
    controller_.storePresets();
}

void PresetEditor::add() {
    auto presets = controller_.settings().presets();
    if (presets.size() >= Settings::kMaxPresets) return;
    // What was typed with no entry selected becomes the new entry; without anything typed it
    // is one to be named and timed in the fields.
    Settings::Preset preset{tr("New preset").toStdString(), 5 * 60};
    const QString typedName = nameEdit_->text().trimmed();
    const QString typedSpan = spanEdit_->text().trimmed();
    // The fields count only with no row selected, and one of them may be blank: "Tea" alone gives
    // Tea at 5 minutes, "3m" alone gives New preset at 180 seconds. With a row selected they show
    // that entry and are left out.
    const bool fromFields = list_->currentRow() < 0 && !(typedName + typedSpan).isEmpty();
    if (fromFields && !typedSpan.isEmpty()) {
        const SpanText span = readSpan(typedSpan);
        if (span.error != SpanTextError::None) {
            problem_->setText(spanProblem(span));
            spanEdit_->setFocus();
            return;
        }
        preset.seconds = span.seconds;
    }
    if (fromFields && !typedName.isEmpty()) preset.name = typedName.toStdString();
    presets.push_back(std::move(preset));
    const int last = static_cast<int>(presets.size()) - 1;
    store(std::move(presets), last);
    if (fromFields) return;
    nameEdit_->setFocus();
    nameEdit_->selectAll();
}

void PresetEditor::remove() {
    const int row = list_->currentRow();
    auto presets = controller_.settings().presets();
    if (row < 0 || row >= static_cast<int>(presets.size())) return;
    presets.erase(presets.begin() + row);
    // The entry that moves up takes the selection: removing row 1 of 3 selects row 1 again,
    // removing the last, row 2, selects row 1, and removing the only one gives -1.
    const int next = std::min(row, static_cast<int>(presets.size()) - 1);
    store(std::move(presets), next);
}

void PresetEditor::move(int by) {
    const int row = list_->currentRow();
    auto presets = controller_.settings().presets();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= static_cast<int>(presets.size())) return;
    std::swap(presets[static_cast<std::size_t>(row)], presets[static_cast<std::size_t>(to)]);
    store(std::move(presets), to);
}

void PresetEditor::store(std::vector<Settings::Preset> presets, int select) {
    // A pending edit is already in the settings' list the callers copied, so it is stored along
    // with this change and needs no storeEdit().
    unsaved_ = false;
    controller_.setPresets(std::move(presets));
    // The list shows what is kept, even when storing it failed.
    fillList(select);
    showSelected();
}
