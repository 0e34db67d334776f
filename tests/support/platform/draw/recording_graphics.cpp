/*
 * Each Graphics call on the recording surface appends one GraphicsCall through Log, holding the
 * call's name, its numbers, its text and the colour current at that moment. Reads return the
 * stored size, colour or font, and TextWidth returns characterWidth_ per UTF-16 unit. The query
 * methods filter this log by name or by whether a call puts marks on the surface, and they keep
 * the order of the calls.
 */
#include "support/platform/draw/recording_graphics.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "support/platform/qt_printers.h"

void PrintTo(const GraphicsCall& call, std::ostream* os) {
    *os << call.op.toStdString() << '(';
    // Numbers are separated by ", ", with nothing before the first.
    for (std::size_t i = 0; i < call.args.size(); ++i) *os << (i ? ", " : "") << call.args[i];
    *os << ')';
    // The text is quoted only when there is some, so calls without text show no empty quotes.
    if (!call.text.isEmpty()) *os << " \"" << call.text.toStdString() << '"';
    *os << ' ';
    PrintTo(call.color, os);
}

double RecordingGraphics::Width() const {
    Log(QStringLiteral("Width"), {});
    return width_;
}

double RecordingGraphics::Height() const {
    Log(QStringLiteral("Height"), {});
    return height_;
}

QColor RecordingGraphics::DrawingColor() const {
    Log(QStringLiteral("DrawingColor"), {});
    return color_;
}

void RecordingGraphics::SetDrawingColor(const QColor& color) {
    // The colour is stored before logging, so a SetDrawingColor entry already carries the new
    // colour.
    color_ = color;
    Log(QStringLiteral("SetDrawingColor"), {});
}

QString RecordingGraphics::FontName() const {
    Log(QStringLiteral("FontName"), {});
    return fontName_;
}

void RecordingGraphics::SetFontName(const QString& name) {
    fontName_ = name;
    Log(QStringLiteral("SetFontName"), {}, name);
}

double RecordingGraphics::FontSize() const {
    Log(QStringLiteral("FontSize"), {});
    return fontSize_;
}

void RecordingGraphics::SetFontSize(double size) {
    fontSize_ = size;
    Log(QStringLiteral("SetFontSize"), {size});
}

void RecordingGraphics::FillRectangle(double x, double y, double width, double height) {
    Log(QStringLiteral("FillRectangle"), {x, y, width, height});
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    Log(QStringLiteral("DrawLine"), {x1, y1, x2, y2});
}

void RecordingGraphics::FillOval(double x, double y, double width, double height) {
    Log(QStringLiteral("FillOval"), {x, y, width, height});
}

double RecordingGraphics::TextWidth(const QString& text) const {
    Log(QStringLiteral("TextWidth"), {}, text);
    // text.size() counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // measures twice as wide. With the default width of 10, "ab" is 20.
    return characterWidth_ * text.size();
}

void RecordingGraphics::DrawText(const QString& text, double x, double y, double wrapWidth,
                                 bool condense) {
    // The flag is logged as 1.0 or 0.0 so that every number fits one vector.
    Log(QStringLiteral("DrawText"), {x, y, wrapWidth, condense ? 1.0 : 0.0}, text);
}

void RecordingGraphics::Translate(double dx, double dy) {
    Log(QStringLiteral("Translate"), {dx, dy});
}

void RecordingGraphics::DrawPicture(const QImage& image, double x, double y, double width,
                                    double height, double sourceX, double sourceY,
                                    double sourceWidth, double sourceHeight) {
    // Only the picture's size is logged, after the eight placement numbers. Two calls with
    // different pictures of the same size therefore compare equal.
    Log(QStringLiteral("DrawPicture"),
        {x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
         static_cast<double>(image.width()), static_cast<double>(image.height())});
}

std::vector<GraphicsCall> RecordingGraphics::CallsOf(const QString& op) const {
    std::vector<GraphicsCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [&](const GraphicsCall& call) { return call.op == op; });
    return found;
}

std::vector<GraphicsCall> RecordingGraphics::DrawingCalls() const {
    const auto drawsSomething = [](const GraphicsCall& call) {
        // These are the five calls that leave marks; reads, setters and Translate are left out.
        return call.op == u"FillRectangle" || call.op == u"DrawLine" || call.op == u"FillOval" ||
               call.op == u"DrawText" || call.op == u"DrawPicture";
    };
    std::vector<GraphicsCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found), drawsSomething);
    return found;
}

std::vector<QString> RecordingGraphics::Ops() const {
    std::vector<QString> ops;
    ops.reserve(calls_.size());
    for (const GraphicsCall& call : calls_) ops.push_back(call.op);
    return ops;
}

void RecordingGraphics::Log(const QString& op, std::vector<double> args,
                            const QString& text) const {
    // Log is const so that reads can log too; this is why calls_ is mutable.
    calls_.push_back({op, std::move(args), text, color_});
}
