/*
 * Gives the product name set by the build, the running program's path, which needs the application
 * object, and the caption made from such a path.
 */
#include "gui/common/product.h"

#include <QCoreApplication>
#include <QDir>

#include "core/filenames.h"

QString productName() { return QStringLiteral(QUORLE_PRODUCT_NAME); }

std::string programFilePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

QString setupCaption(const std::string& programFile) {
    return QCoreApplication::translate("MainWindow", "Kestum %1 Setup")
        .arg(QString::fromStdString(fileBaseName(programFile)));
}
