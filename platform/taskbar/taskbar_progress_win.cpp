/*
 * Draws progress on a window's task bar button through a COM object held for the lifetime of the
 * instance. If that object can't be had, list_ stays null and show() does nothing. Only the kind
 * and the share of the state are used here.
 */
#include <shobjidl.h>
#include <windows.h>

#include <QWindow>

#include "taskbar_progress.h"

namespace {

// The task bar button's progress through the shell's ITaskbarList3. A hidden window has no
// button: nothing is sent for it, and a window shown later gets the state then.
class TaskbarButton final : public TaskbarProgress {
public:
    TaskbarButton() {
        // S_FALSE, meaning COM was already initialised on this thread, counts as success too and
        // needs its own CoUninitialize.
        if (SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) comInitialised_ = true;
        if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ITaskbarList3, reinterpret_cast<void**>(&list_))) ||
            FAILED(list_->HrInit())) {
            // Set only when the object was created but HrInit failed.
            if (list_) list_->Release();
            list_ = nullptr;
        }
    }
    ~TaskbarButton() override {
        // The interface has to be released before COM is shut down.
        if (list_) list_->Release();
        if (comInitialised_) CoUninitialize();
    }

    void show(const TaskbarProgressState& state, QWindow* window) override {
        if (!list_ || !window || !window->isVisible()) return;
        const auto hwnd = reinterpret_cast<HWND>(window->winId());
        using Kind = TaskbarProgressState::Kind;
        TBPFLAG flag = TBPF_NOPROGRESS;
        switch (state.kind) {
            case Kind::Normal:
                flag = TBPF_NORMAL;
                break;
            case Kind::Paused:
                flag = TBPF_PAUSED;
                break;
            case Kind::Error:
                flag = TBPF_ERROR;
                break;
            case Kind::None:
                break;
        }
        list_->SetProgressState(hwnd, flag);
        // Sending a value after TBPF_NOPROGRESS would make the shell show a normal bar again.
        if (flag != TBPF_NOPROGRESS) {
            constexpr ULONGLONG kTotal = 10000;
            // An error fills the whole bar so that its colour is seen even at share 0. Otherwise
            // the share is rounded to the nearest step: 0.33336 gives 3334 of 10000.
            const double share = state.kind == Kind::Error ? 1.0 : state.progress;
            list_->SetProgressValue(hwnd, static_cast<ULONGLONG>(share * kTotal + 0.5), kTotal);
        }
    }

private:
    ITaskbarList3* list_ = nullptr;
    bool comInitialised_ = false;
};

}  // namespace

std::unique_ptr<TaskbarProgress> TaskbarProgress::create(const QString&, const QString&) {
    return std::make_unique<TaskbarButton>();
}
