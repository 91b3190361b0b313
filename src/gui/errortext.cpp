/*
 * Translates an English message by recognizing it. Each known text becomes an expression with a
 * group at each of its places; the first that matches the message gives the text to translate, and
 * the captured pieces fill the translation. A message that matches none is returned unchanged.
 */
#include "gui/errortext.h"

#include <vector>

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// The English texts of src/core and platform/ with their arguments as %1, %2.
const char* const kPatterns[] = {
    QT_TRANSLATE_NOOP("Errors", "Unable to open file \"%1\""),
    QT_TRANSLATE_NOOP("Errors", "\"%1\" is an invalid integer"),
    QT_TRANSLATE_NOOP("Errors", "Failed to set data for value \"%1\""),
    QT_TRANSLATE_NOOP("Errors", "Failed to get data for value \"%1\""),
    QT_TRANSLATE_NOOP("Errors", "Invalid registry data type: \"%1\""),
    QT_TRANSLATE_NOOP("Errors", "Stream read error"),
    QT_TRANSLATE_NOOP("Errors", "Division by zero: the WAV header gives 0 bytes per second"),
    QT_TRANSLATE_NOOP("Errors",
                      "Range check error: the WAV sound's playing time does not fit 32 bits "
                      "(%1 bytes at %2 bytes per second)"),
    QT_TRANSLATE_NOOP("Errors", "Unknown error"),
};

struct Pattern {
    const char* source;
    QRegularExpression match;
};

// "Unable to open file "%1"" is split at its place, the pieces are escaped so that signs such as
// "(" stand for themselves, and "(.*)" joins them again. Groups count from the left, so a source
// text must have %1 before %2; a translation may swap them.
QRegularExpression toExpression(const char* source) {
    static const QRegularExpression argument(QStringLiteral("%[12]"));
    QStringList pieces = QString::fromUtf8(source).split(argument);
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    const QString expression = pieces.join(QStringLiteral("(.*)"));
    // Anchored, so a message that merely contains a known text does not match. The dot also takes
    // line breaks, which an argument may hold.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

const std::vector<Pattern>& patterns() {
    // Built on the first call and kept, as the expressions do not depend on the language.
    static const std::vector<Pattern> all = [] {
        std::vector<Pattern> p;
        for (const char* source : kPatterns) p.push_back({source, toExpression(source)});
        return p;
    }();
    return all;
}

}  // namespace

QString errorText(const std::string& message) {
    const QString text = QString::fromStdString(message);
    for (const Pattern& p : patterns()) {
        const QRegularExpressionMatch m = p.match.match(text);
        if (!m.hasMatch()) continue;
        QString translated = QCoreApplication::translate("Errors", p.source);
        // One multi-argument arg(), so a "%1" inside a file name stays as it is.
        if (m.lastCapturedIndex() == 1) return translated.arg(m.captured(1));
        // The last group's number tells how many places the text has; 0 means that there is
        // nothing to fill in.
        if (m.lastCapturedIndex() == 2) return translated.arg(m.captured(1), m.captured(2));
        return translated;
    }
    return text;
}
