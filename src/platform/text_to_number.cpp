#include "platform/text_to_number.h"

namespace platform {

namespace {

bool IsDigit(QChar ch) {
    return ch >= '0' && ch <= '9';
}

qsizetype SkipDigits(const QString& text, qsizetype at) {
    while (at < text.size() && IsDigit(text.at(at))) ++at;
    return at;
}

qsizetype SkipSign(const QString& text, qsizetype at) {
    if (at < text.size() && (text.at(at) == '+' || text.at(at) == '-')) ++at;
    return at;
}

// The end of the exponent starting at `at`, or `at` when none follows.
qsizetype ExponentEnd(const QString& text, qsizetype at) {
    if (at >= text.size() || (text.at(at) != 'e' && text.at(at) != 'E')) return at;
    const qsizetype digits = SkipSign(text, at + 1);
    const qsizetype end = SkipDigits(text, digits);
    // An exponent counts only with at least one digit, so "12e" and "12e+" end before the 'e' and
    // read as 12.
    return end > digits ? end : at;
}

}  // namespace

double Val(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace()) ++start;
    const qsizetype integerStart = SkipSign(text, start);
    qsizetype end = SkipDigits(text, integerStart);
    bool hasDigits = end > integerStart;
    if (end < text.size() && text.at(end) == '.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    // A lone sign or point, as in "-." or ".", has no digit and reads as 0, while ".5" counts
    // through its fraction digits.
    if (!hasDigits) return 0.0;
    end = ExponentEnd(text, end);
    bool ok = false;
    const double value = text.mid(start, end - start).toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace platform
