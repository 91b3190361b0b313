#include "gui/tray/traypicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

namespace {

class TrayPictureEngine : public QIconEngine {
public:
    TrayPictureEngine(const QImage& picture, std::shared_ptr<TrayPictureScaler> scaler)
        : image_(picture), scaler_(std::move(scaler)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The modes the tray does not use look as the plain icon's.
        if (mode != QIcon::Normal) {
            QIcon(picture()).paint(painter, rect, Qt::AlignCenter, mode, state);
            return;
        }
        // rect is already the picture's size or a smaller one of the same shape. A tray's
        // own window at the screen's pixels gets the kept scaled copy.
        if (scaler_ && !rect.isEmpty() && rect.size() != image_.size() &&
            image_.devicePixelRatio() == 1 && painter->device()->devicePixelRatio() == 1 &&
            painter->transform().type() <= QTransform::TxTranslate) {
            painter->drawImage(rect.topLeft(), scaler_->scaled(image_, rect.size()));
            return;
        }
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(rect, picture());
        painter->restore();
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = image_.size();
        if (actual.width() > size.width() || actual.height() > size.height())
            actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        if (mode != QIcon::Normal || state != QIcon::Off) return {};
        return {image_.size()};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // As the plain icon: the picture, or a smooth copy when it is larger than asked for.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        if (mode != QIcon::Normal) return QIcon(picture()).pixmap(size, 1.0, mode, state);
        const QSize actual = actualSize(size, mode, state);
        if (actual == image_.size()) return picture();
        return picture().scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QIconEngine* clone() const override { return new TrayPictureEngine(*this); }
    QString key() const override { return QStringLiteral("TrayPictureEngine"); }
    bool isNull() override { return image_.isNull(); }

private:
    // The picture as a pixmap is made only when asked for: an X tray's window is painted
    // from the kept scaled copy and needs none.
    const QPixmap& picture() {
        if (picture_.isNull()) picture_ = QPixmap::fromImage(image_);
        return picture_;
    }

    QImage image_;
    QPixmap picture_;
    std::shared_ptr<TrayPictureScaler> scaler_;
};

// The first and last rows in which a and b, of the same size and format, differ; none when
// they are equal.
std::optional<std::pair<int, int>> changedRows(const QImage& a, const QImage& b) {
    const auto rowBytes = std::size_t(a.bytesPerLine());
    const uchar* const bitsA = a.constBits();
    const uchar* const bitsB = b.constBits();
    const auto differs = [&](int y) {
        return std::memcmp(bitsA + y * rowBytes, bitsB + y * rowBytes, rowBytes) != 0;
    };
    int first = 0;
    while (first < a.height() && !differs(first)) ++first;
    if (first == a.height()) return std::nullopt;
    int last = a.height() - 1;
    while (!differs(last)) --last;
    return std::pair{first, last};
}

}  // namespace

QIcon trayPictureIcon(const QImage& picture, std::shared_ptr<TrayPictureScaler> scaler) {
    if (picture.isNull()) return QIcon();
    return QIcon(new TrayPictureEngine(picture, std::move(scaler)));
}

const QImage& TrayPictureScaler::scaled(const QImage& picture, const QSize& size) {
    QRect redraw(QPoint(0, 0), size);
    if (scaled_.size() == size && last_.size() == picture.size() &&
        last_.format() == picture.format()) {
        if (picture.cacheKey() == last_.cacheKey()) return scaled_;
        const auto rows = changedRows(picture, last_);
        last_ = picture;
        if (!rows) return scaled_;
        const auto [first, lastRow] = *rows;
        // Converted in one go from the picture's own rows, without a copy of them first.
        const QImage changed = QImage(picture.constScanLine(first), picture.width(),
                                      lastRow - first + 1, picture.bytesPerLine(), picture.format())
                                   .convertToFormat(source_.format());
        for (int y = 0; y < changed.height(); ++y) {
            std::memcpy(source_.scanLine(first + y), changed.constScanLine(y),
                        std::size_t(changed.bytesPerLine()));
        }
        // Result row Y takes its colours from the picture's rows floor(f) and floor(f) + 1,
        // f = (Y + 0.5) * scale - 0.5: the rows first - 1 to last reach it. A hundredth of
        // a row more each way keeps clear of the painter's fixed-point rounding.
        const double scale = double(picture.height()) / size.height();
        const int top = std::max(0, int(std::ceil((first - 0.5) / scale - 0.5 - 0.01)));
        const int bottom =
            std::min(size.height() - 1, int(std::ceil((lastRow + 1.5) / scale - 0.5 + 0.01)) - 1);
        redraw = QRect(0, top, size.width(), bottom - top + 1);
    } else {
        // As QPixmap::fromImage keeps a picture on the screen's kind of pixmap.
        source_ = picture.convertToFormat(
            picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        last_ = picture;
        painter_.reset();
        scaled_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        scaled_.fill(Qt::transparent);
        // One painter for every picture of the size: opening one costs a third of the
        // drawing.
        painter_ = std::make_unique<QPainter>(&scaled_);
        painter_->setRenderHint(QPainter::SmoothPixmapTransform);
        painter_->setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter_->setClipRect(redraw);
    painter_->drawImage(QRect(QPoint(0, 0), size), source_);
    return scaled_;
}
