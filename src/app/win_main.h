#pragma once

#include <QMainWindow>

#include "app/maze_output_window.h"
#include "maze/maze_model.h"
#include "maze/solution_finder.h"
#include "platform/kit/edge_anchors.h"

class QAction;
class QComboBox;
class QLabel;

namespace platform {
class DesktopCanvas;
class DesktopCustomButton;
class DesktopCustomCheckBox;
class Graphics;
}  // namespace platform

class MainMenuBar;

// The main window: holds the maze, shows it, and carries every command.
// Generating and drawing live in the maze and render libraries, saving and
// printing in the output flows; the window's methods hand its model and
// controls to them.
class winMain : public QMainWindow, public output::MazeOutputWindow {
    Q_OBJECT

  public:
    explicit winMain(QWidget* parent = nullptr);
    ~winMain() override;

    // The one main window: the open one, or a new one, created and registered.
    static winMain* Instance();

    // The program's name, as the window's title shows it.
    static constexpr char kTitle[] = "Vek Maze";

    // The maze model: size, cells and solution.
    maze::MazeModel& Model() { return model_; }
    const maze::MazeModel& Model() const override { return model_; }

    // Controls.
    platform::DesktopCanvas* cnvMaze() const { return cnvMaze_; }
    QLabel* lblSize() const { return lblSize_; }
    QComboBox* popSize() const { return popSize_; }
    QLabel* lblStatus() const { return lblStatus_; }
    QLabel* lblDifficulty() const { return lblDifficulty_; }
    QComboBox* popAlgorithm() const { return popAlgorithm_; }
    platform::DesktopCustomButton* btnGenerate() const { return btnGenerate_; }
    platform::DesktopCustomButton* btnPrint() const { return btnPrint_; }
    platform::DesktopCustomButton* btnSavePDF() const { return btnSavePDF_; }
    platform::DesktopCustomButton* btnSavePNG() const { return btnSavePNG_; }
    platform::DesktopCustomButton* btnSaveJPG() const { return btnSaveJPG_; }
    platform::DesktopCustomCheckBox* chkSolution() const { return chkSolution_; }

    // The menu item of that name anywhere in the window's menu bar, or null.
    // The program never calls it: it stands for the menu-item accessors.
    QAction* MenuItem(const QString& name) const;

    // Generates a maze at the stored size with the algorithm pop-up's row,
    // finds its solution, enables the outputs, repaints and reports.
    void GenerateMaze();
    void UpdateMenuStates();

    // The generators and the solution finder, on the window's model.
    void GenerateMazeRecursive();
    void GenerateMazePrims();
    void GenerateMazeKruskal();
    void GenerateMazeAldousBroder();
    void GenerateSolution();

    // Drawing, on the window's model with the check box's state.
    void DrawMaze(platform::Graphics& g) const;
    // The window's own forms of the page drawing and the default title. The
    // program never calls them: the pages and flows reach render directly.
    void DrawMazeForPDF(platform::Graphics& g, std::int64_t cellSize) const;
    void DrawMazeForPrint(platform::Graphics& g, std::int64_t cellSize) const;
    QString DefaultMazeTitle() const;

    // Outputs.
    void SaveMazeAsPNG();
    void SaveMazeAsJPG();
    void SaveMazeToPDF();
    void PrintMaze();

    // MazeOutputWindow
    bool ShowSolution() const override;
    QString AlgorithmRowText() const override;
    void SetStatusText(const QString& text) override;
    QWidget* DialogParent() override { return this; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Layout();
    void CreateControls();
    QLabel* AddLabel(const QString& name, const QString& text, const QRect& geometry,
                     Qt::Alignment alignment, platform::EdgeAnchors::Edges edges);
    QComboBox* AddPopup(const QString& name, QLabel& label, const QStringList& rows, int initialRow,
                        const QRect& geometry);
    platform::DesktopCustomButton* AddButton(const QString& name, const QString& caption,
                                             const QRect& geometry, bool enabled,
                                             void (winMain::*handler)());
    void SetTabOrder();

    void cnvMaze_Paint(platform::Graphics& g);
    void btnGenerate_Pressed();
    void btnPrint_Pressed();
    void btnSavePDF_Pressed();
    void btnSavePNG_Pressed();
    void btnSaveJPG_Pressed();
    void chkSolution_ValueChanged();
    void Event_Opening();
    void Event_Closing();

    // Asks for a custom size, starting from the stored one; false on Cancel.
    bool AskForCustomSize();
    void SetMazeSize(std::int64_t width, std::int64_t height);

    // Menu commands.
    void AddMenuHandlers();
    void AddMenuHandler(const QString& name, bool (winMain::*handler)());
    bool _FileNew_Action();
    bool _FilePrint_Action();
    bool _FileSaveJPG_Action();
    bool _FileSavePDF_Action();
    bool _FileSavePNG_Action();
    bool _HelpAbout_Action();
    bool _HelpLicenseAgreement_Action();
    bool _HelpUserGuide_Action();
    bool _MazeAlgorithmAldous_Action();
    bool _MazeAlgorithmKruskal_Action();
    bool _MazeAlgorithmPrims_Action();
    bool _MazeAlgorithmRecursive_Action();
    bool _MazeGenerate_Action();
    bool _MazeShowSolution_Action();
    bool _MazeSizeCustom_Action();
    bool _MazeSizeLarge_Action();
    bool _MazeSizeMedium_Action();
    bool _MazeSizeSmall_Action();
    bool _MazeSizeXLarge_Action();
    bool ApplySizePreset(int row);
    bool ApplyAlgorithm(int row);
    bool IfMazeExists(void (winMain::*output)());

    maze::MazeModel model_;
    // Kept from maze to maze, so a large maze's solving reuses its memory.
    maze::SolutionScratch solutionScratch_;
    bool opened_ = false;
    QWidget* content_ = nullptr;
    platform::EdgeAnchors anchors_;

    platform::DesktopCanvas* cnvMaze_ = nullptr;
    QLabel* lblSize_ = nullptr;
    QComboBox* popSize_ = nullptr;
    QLabel* lblStatus_ = nullptr;
    QLabel* lblDifficulty_ = nullptr;
    QComboBox* popAlgorithm_ = nullptr;
    platform::DesktopCustomButton* btnGenerate_ = nullptr;
    platform::DesktopCustomButton* btnPrint_ = nullptr;
    platform::DesktopCustomButton* btnSavePDF_ = nullptr;
    platform::DesktopCustomButton* btnSavePNG_ = nullptr;
    platform::DesktopCustomButton* btnSaveJPG_ = nullptr;
    platform::DesktopCustomCheckBox* chkSolution_ = nullptr;
};
