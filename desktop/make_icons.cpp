// Draws the program's icon files with its own stopwatch drawing:
// make_icons FOLDER NAME writes FOLDER/hicolor/<N>x<N>/apps/NAME.png for every icon size;
// make_icons --ico FILE writes the Windows icon file, one drawing per size Windows asks
// for at 100 to 200 % scale.

#include <cstdio>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>
#include <QtEndian>

#include "gui/common/appicon.h"

namespace {

constexpr int kWindowsIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

void append16(QByteArray& out, quint16 value) {
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void append32(QByteArray& out, quint32 value) {
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// One image of the icon file: 256 pixels as PNG, smaller ones as the 32-bit bitmap every
// Windows reads (rows bottom-up, followed by an all-opaque AND mask).
QByteArray iconImage(const QImage& drawn) {
    const QImage image = drawn.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    if (image.width() >= 256) {
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return out;
    }
    const int size = image.width();
    const int maskRow = (size + 31) / 32 * 4;
    append32(out, 40);  // BITMAPINFOHEADER
    append32(out, size);
    append32(out, 2 * size);  // colour rows and mask rows
    append16(out, 1);
    append16(out, 32);
    for (int i = 0; i < 6; ++i) append32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x) append32(out, row[x]);  // BGRA in memory
    }
    out.append(QByteArray(maskRow * size, '\0'));
    return out;
}

bool writeIco(const QString& fileName) {
    QList<QByteArray> images;
    for (const int size : kWindowsIconSizes) images.append(iconImage(appIconImage(size)));
    QByteArray out;
    append16(out, 0);
    append16(out, 1);  // an icon
    append16(out, static_cast<quint16>(images.size()));
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int size = kWindowsIconSizes[i];
        out.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 means 256
        out.append(static_cast<char>(size >= 256 ? 0 : size));
        out.append('\0');  // no palette
        out.append('\0');
        append16(out, 1);   // planes
        append16(out, 32);  // bits per pixel
        append32(out, static_cast<quint32>(images[i].size()));
        append32(out, offset);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& image : images) out.append(image);
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.flush();
}

bool writeThemeIcons(const QString& root, const QString& name) {
    for (const int size : kAppIconSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !appIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icons FOLDER NAME | make_icons --ico FILE\n");
        return 2;
    }
    const QString first = QString::fromLocal8Bit(argv[1]);
    const QString second = QString::fromLocal8Bit(argv[2]);
    if (first == QStringLiteral("--ico")) {
        if (writeIco(second)) return 0;
        std::fprintf(stderr, "make_icons: cannot write %s\n", argv[2]);
        return 1;
    }
    return writeThemeIcons(first, second) ? 0 : 1;
}
