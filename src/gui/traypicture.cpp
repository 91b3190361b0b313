#include "gui/traypicture.h"

#include <QIconEngine>
#include <QPainter>

namespace {

class TrayPictureEngine : public QIconEngine {
public:
    explicit TrayPictureEngine(const QPixmap& picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The modes the tray does not use look as the plain icon's.
        if (mode != QIcon::Normal) {
            QIcon(picture_).paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        // rect is already the picture's size or a smaller one of the same shape.
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, picture_);
        painter->restore();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = picture_.size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) return {};
        return {picture_.size()};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // As the plain icon: the picture, or a smooth copy when it is larger than asked for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        if (mode != QIcon::Normal) return QIcon(picture_).pixmap(size, 1.0, mode, state);
        const QSize actual = actualSize(size, mode, state);
        if (actual == picture_.size()) return picture_;
        return picture_.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QIconEngine* clone() const override { return new TrayPictureEngine(picture_); }
    QString key() const override { return QStringLiteral("TrayPictureEngine"); }
    bool isNull() override { return picture_.isNull(); }

private:
    QPixmap picture_;
};

}  // namespace

QIcon trayPictureIcon(const QPixmap& picture) {
    if (picture.isNull()) return QIcon();
    return QIcon(new TrayPictureEngine(picture));
}
