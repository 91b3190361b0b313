// The taskbar's notification area is part of the shell and always there.

#include "tray_watch.h"

namespace {

class AlwaysTray final : public TrayWatch {
public:
    using TrayWatch::TrayWatch;
    bool available() const override { return true; }
};

}  // namespace

std::unique_ptr<TrayWatch> TrayWatch::create(QObject* parent) {
    return std::make_unique<AlwaysTray>(parent);
}
