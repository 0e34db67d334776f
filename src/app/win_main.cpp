/*
 * Builds the main window and runs its maze cycle. The constructor lays out a pale-yellow content
 * area, creates every control on it with edge anchors, and connects the menu commands. The
 * window's event filter re-applies those anchors whenever the content area is resized. The first
 * showing generates a maze. Each generation fills the model through the generator picked by the
 * algorithm pop-up's row, solves it, enables the output controls and repaints the canvas, whose
 * paint handler draws the model using the check box's state. Closing the window exits the
 * application.
 */
#include "app/win_main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QShowEvent>

#include "app/main_menu_bar.h"
#include "app/main_window_rows.h"
#include "app/win_custom_size.h"
#include "maze/aldous_broder_generator.h"
#include "maze/kruskal_generator.h"
#include "maze/prims_generator.h"
#include "maze/recursive_backtracker.h"
#include "maze/solution_finder.h"
#include "platform/draw/control_font.h"
#include "platform/draw/desktop_canvas.h"
#include "platform/kit/custom_button.h"
#include "platform/kit/custom_check_box.h"
#include "platform/kit/label_fit.h"
#include "platform/kit/label_for_control.h"
#include "platform/kit/popup_fit.h"
#include "platform/kit/window_look.h"
#include "platform/kit/window_placement.h"
#include "platform/kit/window_system_background.h"
#include "render/maze_renderer.h"

namespace {

// The content area's starting size; Layout makes the window taller by the menu bar's height, so
// the controls keep this area below the bar.
constexpr QSize kWindowSize(900, 700);
// These limits are set on the content area, not on the window itself.
constexpr QSize kMinimumSize(600, 500);
constexpr QSize kMaximumSize(32000, 32000);
// Its right edge also sets kLabelLeftmost: QRect::right() is 20 + 158 - 1 = 177, so a widened
// label may reach left only to x = 179.
constexpr QRect kGenerateButtonGeometry(20, 20, 158, 32);
// A right-aligned label too narrow for its text grows leftward, but stops
// short of the Generate button and the check box below it.
constexpr int kLabelLeftmost = kGenerateButtonGeometry.right() + 2;

// Holds the main window while it exists. QPointer turns null once the window is deleted on close,
// so the next Instance call builds a new window instead of returning a dangling one.
QPointer<winMain>& RegisteredInstance() {
    static QPointer<winMain> instance;
    return instance;
}

}  // namespace

// Layout must run first: it creates content_, which is the parent of every control CreateControls
// makes and the widget whose resizes drive the anchors.
winMain::winMain(QWidget* parent) : QMainWindow(parent) {
    Layout();
    CreateControls();
    AddMenuHandlers();
}

winMain::~winMain() = default;

// A window is created only when none is registered. A new one deletes itself on close, which
// clears the registration, and it is shown at once; that first show generates its first maze.
winMain* winMain::Instance() {
    QPointer<winMain>& instance = RegisteredInstance();
    if (!instance) {
        instance = new winMain;
        instance->setAttribute(Qt::WA_DeleteOnClose);
        instance->show();
    }
    return instance;
}

void winMain::Layout() {
    setObjectName("winMain");
    setWindowTitle(kTitle);
    // The controls sit on a content area of the window's own size; the menu
    // bar, where the platform puts it in the window, comes on top of it.
    content_ = new QWidget(this);
    content_->setObjectName("content");
    platform::SetBackgroundColor(*content_, platform::kPaleYellowBackground);
    content_->setMinimumSize(kMinimumSize);
    content_->setMaximumSize(kMaximumSize);
    content_->resize(kWindowSize);
    // Lets eventFilter see the content area's resizes, so the anchored controls follow the
    // window's size.
    content_->installEventFilter(this);
    setCentralWidget(content_);
    // What Qt leaves unpainted at the window's edge shows the content's colour.
    platform::SetWindowSystemBackground(*this, platform::kPaleYellowBackground);
    setMenuBar(MainMenuBar::Instance());
    // Adds the menu bar's height so the content area keeps kWindowSize. For example, a 24-pixel
    // bar gives a 900 by 724 window.
    resize(kWindowSize.width(), kWindowSize.height() + menuBar()->sizeHint().height());
    // Where the About and licence windows first appear too.
    platform::PlaceOnMainScreen(*this);
}

void winMain::CreateControls() {
    using Edge = platform::EdgeAnchors::Edge;
    // Controls locked to leftTop keep their place as the window grows. The canvas, locked to all
    // four edges, stretches instead, and the status label, locked left, right and bottom, stays
    // along the bottom.
    const platform::EdgeAnchors::Edges leftTop = Edge::Left | Edge::Top;

    cnvMaze_ = new platform::DesktopCanvas(content_);
    cnvMaze_->setObjectName("cnvMaze");
    // 20-pixel margins on both sides of the 900-wide content (20 + 860 + 20); the canvas ends at
    // 620, leaving room for the status line at 650.
    cnvMaze_->setGeometry(20, 120, 860, 500);
    cnvMaze_->SetPaintHandler([this](platform::Graphics& g) { cnvMaze_Paint(g); });
    anchors_.Lock(*cnvMaze_, Edge::Left | Edge::Top | Edge::Right | Edge::Bottom);

    lblSize_ = AddLabel("lblSize", "Maze Size:", {200, 26, 70, 20},
                        Qt::AlignRight | Qt::AlignVCenter, leftTop);
    // Choosing a row here does nothing by itself. The size rows are read only when Generate is
    // pressed or a size menu command runs.
    popSize_ = AddPopup("popSize", *lblSize_, kSizeRows, kInitialSizeRow, {280, 26, 150, 20});
    lblStatus_ =
        AddLabel("lblStatus", "Ready to generate maze...", {20, 650, 860, 20},
                 Qt::AlignLeft | Qt::AlignVCenter, Edge::Left | Edge::Right | Edge::Bottom);
    lblDifficulty_ = AddLabel("lblDifficulty", "Algorithm:", {200, 70, 70, 20},
                              Qt::AlignRight | Qt::AlignVCenter, leftTop);
    // GenerateMaze and the algorithm menu commands both treat this pop-up's row index, 0 to 3, as
    // the generator to use.
    popAlgorithm_ = AddPopup("popAlgorithm", *lblDifficulty_, kAlgorithmRows, kInitialAlgorithmRow,
                             {280, 70, 150, 23});
    // The platform's font may run wider than the rows were laid out for.
    platform::ShrinkFontToFitRows({popSize_, popAlgorithm_});

    // Generate is the only button enabled from the start. Print, the three Save buttons and the
    // check box wait until GenerateMaze has made a maze.
    btnGenerate_ = AddButton("btnGenerate", "Generate New Maze", kGenerateButtonGeometry, true,
                             &winMain::btnGenerate_Pressed);
    btnPrint_ =
        AddButton("btnPrint", "Print Maze", {450, 20, 120, 32}, false, &winMain::btnPrint_Pressed);
    btnSavePDF_ = AddButton("btnSavePDF", "Save as PDF", {590, 20, 120, 32}, false,
                            &winMain::btnSavePDF_Pressed);
    btnSavePNG_ = AddButton("btnSavePNG", "Save as PNG", {450, 67, 120, 32}, false,
                            &winMain::btnSavePNG_Pressed);
    btnSaveJPG_ = AddButton("btnSaveJPG", "Save as JPG", {590, 67, 120, 32}, false,
                            &winMain::btnSaveJPG_Pressed);

    chkSolution_ = new platform::DesktopCustomCheckBox(
        "Show Solution", platform::CustomCheckBoxStyle::MainWindow(), content_);
    chkSolution_->setObjectName("chkSolution");
    chkSolution_->setGeometry(20, 70, 144, 22);
    chkSolution_->setEnabled(false);
    connect(chkSolution_, &platform::DesktopCustomCheckBox::ValueChanged, this,
            &winMain::chkSolution_ValueChanged);
    anchors_.Lock(*chkSolution_, leftTop);

    SetTabOrder();
}

// Every label gets black text and the same system control font. A right-aligned label that is too
// narrow for its text is widened leftward, but no further than kLabelLeftmost.
QLabel* winMain::AddLabel(const QString& name, const QString& text, const QRect& geometry,
                          Qt::Alignment alignment, platform::EdgeAnchors::Edges edges) {
    auto* label = new QLabel(text, content_);
    label->setObjectName(name);
    platform::SetPaletteColor(*label, QPalette::WindowText, Qt::black);
    label->setFont(platform::ControlFont(platform::SystemFontName, 12, true));
    label->setAlignment(alignment);
    label->setGeometry(geometry);
    if (alignment.testFlag(Qt::AlignRight)) platform::WidenLeftToFit(*label, kLabelLeftmost);
    anchors_.Lock(*label, edges);
    return label;
}

// The rows are added before initialRow is selected, because an empty combo box has no row to
// select. StrongFocus makes the pop-up one of the tab stops SetTabOrder chains.
QComboBox* winMain::AddPopup(const QString& name, QLabel& label, const QStringList& rows,
                             int initialRow, const QRect& geometry) {
    auto* popup = new QComboBox(content_);
    popup->setObjectName(name);
    platform::LabelPopup(label, *popup);
    popup->setFont(platform::ControlFont(platform::SystemFontName, 0, false));
    popup->addItems(rows);
    popup->setCurrentIndex(initialRow);
    popup->setGeometry(geometry);
    popup->setFocusPolicy(Qt::StrongFocus);
    anchors_.Lock(*popup, platform::EdgeAnchors::Edge::Left | platform::EdgeAnchors::Edge::Top);
    return popup;
}

// The handler is a member of this window and runs on each Pressed signal; the connection ends when
// either the button or the window is destroyed.
platform::DesktopCustomButton* winMain::AddButton(const QString& name, const QString& caption,
                                                  const QRect& geometry, bool enabled,
                                                  void (winMain::*handler)()) {
    auto* button = new platform::DesktopCustomButton(
        caption, platform::CustomButtonStyle::MainWindow(), content_);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setEnabled(enabled);
    connect(button, &platform::DesktopCustomButton::Pressed, this, handler);
    anchors_.Lock(*button, platform::EdgeAnchors::Edge::Left | platform::EdgeAnchors::Edge::Top);
    return button;
}

void winMain::SetTabOrder() {
    // Only the two pop-ups and the check box are tab stops.
    setTabOrder(popSize_, popAlgorithm_);
    setTabOrder(popAlgorithm_, chkSolution_);
}

// Gives null both when the bar is not a MainMenuBar and when no item has that name, so callers
// must check for null.
QAction* winMain::MenuItem(const QString& name) const {
    const auto* bar = qobject_cast<const MainMenuBar*>(menuBar());
    return bar != nullptr ? bar->Lookup(name) : nullptr;
}

// The algorithm pop-up's row picks the generator: 0 GenerateMazeRecursive, 1 Prims, 2 Kruskal, 3
// AldousBroder. The maze size comes from the model, not from the size pop-up.
void winMain::GenerateMaze() {
    SetStatusText("Generating maze...");
    switch (popAlgorithm_->currentIndex()) {
        case 0:
            GenerateMazeRecursive();
            break;
        case 1:
            GenerateMazePrims();
            break;
        case 2:
            GenerateMazeKruskal();
            break;
        case 3:
            GenerateMazeAldousBroder();
            break;
    }
    // A solution is found for every new maze, whether or not it is shown, so toggling the check
    // box only needs a repaint.
    GenerateSolution();
    // From the first maze on, the outputs stay enabled; nothing here disables them again.
    for (QWidget* output : {static_cast<QWidget*>(btnPrint_), static_cast<QWidget*>(btnSavePDF_),
                            static_cast<QWidget*>(btnSavePNG_), static_cast<QWidget*>(btnSaveJPG_),
                            static_cast<QWidget*>(chkSolution_)}) {
        output->setEnabled(true);
    }
    UpdateMenuStates();
    cnvMaze_->Refresh(true);
    // Reports the model's stored size, for example "Size: 30x20", followed by the algorithm row's
    // text as the pop-up shows it.
    SetStatusText(QString("Maze generated successfully! Size: %1x%2 using %3")
                      .arg(model_.mazeWidth)
                      .arg(model_.mazeHeight)
                      .arg(AlgorithmRowText()));
}

// Menu items are left to automatic enabling; nothing to update.
void winMain::UpdateMenuStates() {}

void winMain::GenerateMazeRecursive() {
    maze::GenerateMazeRecursive(model_);
}
void winMain::GenerateMazePrims() {
    maze::GenerateMazePrims(model_);
}
void winMain::GenerateMazeKruskal() {
    maze::GenerateMazeKruskal(model_);
}
void winMain::GenerateMazeAldousBroder() {
    maze::GenerateMazeAldousBroder(model_);
}
void winMain::GenerateSolution() {
    maze::GenerateSolution(model_, solutionScratch_);
}

void winMain::DrawMaze(platform::Graphics& g) const {
    render::DrawMaze(g, model_, ShowSolution());
}

void winMain::DrawMazeForPDF(platform::Graphics& g, std::int64_t cellSize) const {
    render::DrawMazeForPDF(g, model_, ShowSolution(), cellSize);
}

void winMain::DrawMazeForPrint(platform::Graphics& g, std::int64_t cellSize) const {
    render::DrawMazeForPrint(g, model_, ShowSolution(), cellSize);
}

// The check box is the only source of whether the solution is drawn, both on the canvas and for
// callers using the MazeOutputWindow interface.
bool winMain::ShowSolution() const {
    return chkSolution_->Value();
}

QString winMain::AlgorithmRowText() const {
    return popAlgorithm_->currentText();
}

void winMain::SetStatusText(const QString& text) {
    lblStatus_->setText(text);
}

// Only an OK changes the model's size. Callers generate a maze only when this returns true.
bool winMain::AskForCustomSize() {
    winCustomSize dialog;
    dialog.ShowModal(model_.mazeWidth, model_.mazeHeight);
    if (dialog.Cancelled()) return false;
    SetMazeSize(dialog.CustomWidth(), dialog.CustomHeight());
    return true;
}

// Only stores the size; no maze is made until GenerateMaze runs.
void winMain::SetMazeSize(std::int64_t width, std::int64_t height) {
    model_.mazeWidth = width;
    model_.mazeHeight = height;
}

void winMain::Event_Opening() {
    GenerateMaze();
}

// Closing the main window ends the application with exit code 0, including while the About or
// licence windows are open.
void winMain::Event_Closing() {
    QCoreApplication::exit(0);
}

void winMain::showEvent(QShowEvent* event) {
    // The first maze is made as the window opens, before anyone can act.
    if (!opened_ && !event->spontaneous()) {
        // opened_ makes sure the first maze is generated only once, even if the window is hidden
        // and shown again.
        opened_ = true;
        Event_Opening();
    }
    QMainWindow::showEvent(event);
}

void winMain::closeEvent(QCloseEvent* event) {
    Event_Closing();
    QMainWindow::closeEvent(event);
}

// Re-applies the anchors for the new content size on each resize, then passes the event on to the
// base class, so nothing is swallowed.
bool winMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == content_ && event->type() == QEvent::Resize) {
        anchors_.Apply(content_->size());
    }
    return QMainWindow::eventFilter(watched, event);
}
