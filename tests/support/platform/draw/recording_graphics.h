#pragma once

#include <QColor>
#include <QString>
#include <ostream>
#include <vector>

#include "platform/draw/control_font.h"
#include "platform/draw/graphics.h"

// One call made on a RecordingGraphics: the operation's name as in Graphics
// ("FillRectangle", "SetDrawingColor", "Width" …), its numbers in the order of
// its parameters, its text and the drawing colour at the time of the call.
// DrawText's condense flag is logged as 1 or 0; DrawPicture's numbers end
// with the picture's width and height.
struct GraphicsCall {
    QString op;
    std::vector<double> args;
    QString text;
    QColor color;

    friend bool operator==(const GraphicsCall&, const GraphicsCall&) = default;
};

// Shown by the tests as, say, FillOval(2, 2, 6, 6) rgba(0, 255, 0, 255).
void PrintTo(const GraphicsCall& call, std::ostream* os);

// A surface for tests that draws nothing and logs every call, reads of its
// size and colour included. Its size is set at creation; text is measured as
// a fixed width per character.
class RecordingGraphics : public platform::Graphics {
  public:
    RecordingGraphics(double width, double height) : width_(width), height_(height) {}

    double Width() const override;
    double Height() const override;

    QColor DrawingColor() const override;
    void SetDrawingColor(const QColor& color) override;
    QString FontName() const override;
    void SetFontName(const QString& name) override;
    double FontSize() const override;
    void SetFontSize(double size) override;

    void FillRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void FillOval(double x, double y, double width, double height) override;

    double TextWidth(const QString& text) const override;
    void DrawText(const QString& text, double x, double y, double wrapWidth,
                  bool condense) override;

    void Translate(double dx, double dy) override;
    void DrawPicture(const QImage& image, double x, double y, double width, double height,
                     double sourceX, double sourceY, double sourceWidth,
                     double sourceHeight) override;

    void SetCharacterWidth(double width) { characterWidth_ = width; }

    const std::vector<GraphicsCall>& Calls() const { return calls_; }
    // The calls of one operation, in order.
    std::vector<GraphicsCall> CallsOf(const QString& op) const;
    // The calls that put something on the surface (fills, lines, text and
    // pictures), in order.
    std::vector<GraphicsCall> DrawingCalls() const;
    // The operation names of all calls, in order.
    std::vector<QString> Ops() const;
    bool Called(const QString& op) const { return !CallsOf(op).empty(); }
    void Clear() { calls_.clear(); }

  private:
    void Log(const QString& op, std::vector<double> args, const QString& text = {}) const;

    double width_;
    double height_;
    double characterWidth_ = 10;
    QColor color_ = Qt::black;
    QString fontName_ = platform::SystemFontName;
    double fontSize_ = 0;
    // Reads are logged too, so the log changes in const calls.
    mutable std::vector<GraphicsCall> calls_;
};
