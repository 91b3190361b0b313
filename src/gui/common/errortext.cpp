/*
 * Words an exception for the user in two steps: an Error gives its kind and arguments, the kind
 * picks an English source text, and that text is translated and then filled in. An exception of
 * another type skips both steps and keeps its what() text.
 */
#include "gui/common/errortext.h"

#include <QCoreApplication>

namespace {

// The source texts are the core's English ones (Error::englishText).
const char* sourceText(ErrorKind kind) {
    // There is no default case: Unknown, and a value outside the listed kinds, reach the last
    // return, so the result is never null.
    switch (kind) {
        case ErrorKind::FileOpen:
            return QT_TRANSLATE_NOOP("Errors", "Unable to open file \"%1\"");
        case ErrorKind::InvalidInteger:
            return QT_TRANSLATE_NOOP("Errors", "\"%1\" is an invalid integer");
        case ErrorKind::SetValue:
            return QT_TRANSLATE_NOOP("Errors", "Failed to set data for value \"%1\"");
        case ErrorKind::GetValue:
            return QT_TRANSLATE_NOOP("Errors", "Failed to get data for value \"%1\"");
        case ErrorKind::ValueType:
            return QT_TRANSLATE_NOOP("Errors", "Invalid registry data type: \"%1\"");
        case ErrorKind::StreamRead:
            return QT_TRANSLATE_NOOP("Errors", "Stream read error");
        case ErrorKind::ZeroByteRate:
            return QT_TRANSLATE_NOOP("Errors",
                                     "Division by zero: the WAV header gives 0 bytes per second");
        case ErrorKind::PlayingTimeRange:
            return QT_TRANSLATE_NOOP("Errors",
                                     "Range check error: the WAV sound's playing time does not "
                                     "fit 32 bits (%1 bytes at %2 bytes per second)");
        case ErrorKind::Unknown:
            break;
    }
    return QT_TRANSLATE_NOOP("Errors", "Unknown error");
}

}  // namespace

QString errorText(ErrorKind kind, const std::vector<std::string>& arguments) {
    // Translated before the arguments go in, as the catalogue is searched by the source text with
    // its "%1" still in place.
    const QString text = QCoreApplication::translate("Errors", sourceText(kind));
    // One multi-argument arg(), so a "%1" inside a file name stays as it is.
    if (arguments.size() >= 2)
        return text.arg(QString::fromStdString(arguments[0]), QString::fromStdString(arguments[1]));
    // With too few arguments the places left over stay visible: PlayingTimeRange with one argument
    // would still show "%2".
    if (arguments.size() == 1) return text.arg(QString::fromStdString(arguments[0]));
    return text;
}

QString errorText(const std::exception& error) {
    if (const auto* coreError = dynamic_cast<const Error*>(&error))
        return errorText(coreError->kind(), coreError->arguments());
    return QString::fromStdString(error.what());
}
