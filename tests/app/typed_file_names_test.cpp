// Names typed into Qt's own save dialog, the one shown where the desktop
// offers no native dialog: double quotes are part of the name, and the file
// lands at exactly the name typed, taken from the dialog's folder.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "app/pdf_export.h"
#include "app/picture_export.h"
#include "platform/desktop/qt_desktop_services.h"
#include "support/app/fake_output_host.h"
#include "support/app/title_dialog_driver.h"
#include "support/platform/desktop/scripted_desktop_services.h"
#include "support/platform/kit/modal_driver.h"
#include "support/platform/qt_printers.h"
#include "support/render/test_mazes.h"

namespace output {

namespace {

// The real save dialog; every other request is scripted and recorded.
class RealSaveDialogServices : public ScriptedDesktopServices {
  public:
    QString ShowSaveFileDialog(const platform::FileType& filter, const QString& suggestedFileName,
                               QWidget* parent) override {
        // The base call runs only so the request is recorded in the scripted call list. Its
        // scripted answer is dropped, and the name chosen in Qt's real dialog is returned instead.
        ScriptedDesktopServices::ShowSaveFileDialog(filter, suggestedFileName, parent);
        return platform::QtDesktopServices().ShowSaveFileDialog(filter, suggestedFileName, parent);
    }
};

// One way of saving the maze: the export function to run on the host window, the extension the
// saved file must carry, the status text expected afterwards, and whether a PDF viewer request
// must follow.
struct SaveRoad {
    const char* name;
    void (*save)(MazeOutputWindow&);
    const char* extension;
    const char* success;
    bool opensViewer;
};

// Only the Pdf road expects a viewer request. For the others, the test requires the list of viewer
// requests to be empty.
const SaveRoad kRoads[] = {
    {"Png", SaveMazeAsPNG, "png", "Maze saved as PNG successfully!", false},
    {"Jpeg", SaveMazeAsJPG, "jpg", "Maze saved as JPG successfully!", false},
    {"Pdf", SaveMazeToPDF, "pdf", "Maze saved as PDF successfully!", true},
};

// What is typed, in the dialog's folder; "<folder>" stands for its path. The
// file should land at `saved` there, the road's extension added to both.
struct TypedName {
    const char* name;
    const char* typed;
    const char* saved;
    // When false, Typed() sends the name with no extension, yet Expected() still adds one. For the
    // Png road, "\"bare\" name" is typed and "\"bare\" name.png" must appear.
    bool typedWithExtension;
};

// WholePath types an absolute path into the quoted subfolder that SetUp creates. Its saved value
// stays relative, so Expected() resolves it under folder_ like the other names.
const TypedName kNames[] = {
    {"QuotesInside", "my \"maze\" copy", "my \"maze\" copy", true},
    {"QuotesAround", "\"quoted\"", "\"quoted\"", true},
    {"WholePath", "<folder>/in \"quotes\"/whole \"path\"", "in \"quotes\"/whole \"path\"", true},
    {"NoExtension", "\"bare\" name", "\"bare\" name", false},
};

// Gives gtest the road's short name for failure output instead of a raw dump of the struct.
void PrintTo(const SaveRoad& road, std::ostream* os) {
    *os << road.name;
}

void PrintTo(const TypedName& name, std::ostream* os) {
    *os << name.name;
}

using Case = std::tuple<SaveRoad, TypedName>;

class TypedFileNames : public testing::TestWithParam<Case> {
  protected:
    // The quoted subfolder must exist before the WholePath case can save into it. Install replaces
    // the process-wide desktop services and hands back the previous ones, which TearDown puts
    // back.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir("in \"quotes\""));
        auto services = std::make_unique<RealSaveDialogServices>();
        // A non-owning pointer kept before ownership moves into Install. It is usable only until
        // TearDown installs previous_ again.
        services_ = services.get();
        previous_ = platform::DesktopServices::Install(std::move(services));
    }
    // The unique_ptr that Install returns here is discarded, so services_ must not be touched
    // after this.
    void TearDown() override { platform::DesktopServices::Install(std::move(previous_)); }

    const SaveRoad& Road() const { return std::get<0>(GetParam()); }
    const TypedName& Name() const { return std::get<1>(GetParam()); }
    QString Typed() const {
        // With a folder path of /tmp/x, WholePath becomes "/tmp/x/in \"quotes\"/whole \"path\"",
        // and ".png" is then appended for the Png road.
        QString typed = QString(Name().typed).replace("<folder>", folder_.path());
        return Name().typedWithExtension ? typed + '.' + Road().extension : typed;
    }
    QString Expected() const {
        // For QuotesAround on the Jpeg road this gives "<folder path>/\"quoted\".jpg". The quotes
        // are kept as part of the name.
        return folder_.filePath(QString(Name().saved) + '.' + Road().extension);
    }
    // Every file under the folder, by its path there.
    QStringList FilesSaved() const {
        QStringList files;
        // Only the top folder and the one subfolder are searched, so a file written anywhere else
        // would not appear.
        for (const QString& folder : {QString("."), QString("in \"quotes\"")}) {
            const QDir dir(folder_.filePath(folder));
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
                // cleanPath removes the leading "./", so "./my \"maze\" copy.png" becomes "my
                // \"maze\" copy.png", matching relativeFilePath in the test.
                files << QDir::cleanPath(folder + '/' + name);
            }
        }
        return files;
    }

    // Types the name into the dialog's name field in its folder, presses
    // Save, and then OK in the title dialog.
    void AnswerSaveDialogTyping(const QString& typed) {
        // Captured by value because the lambda runs later, once the modal dialog shows.
        const QString folder = folder_.path();
        WhenModalShows([folder, typed](QWidget& modal) {
            auto* const dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog) {
                ADD_FAILURE() << "not a file dialog";
                modal.close();
                return;
            }
            // Points the dialog at the temporary folder, so relative names resolve there whatever
            // folder the dialog first opened in.
            dialog->setDirectory(folder);
            TypeIntoLineEdit(*dialog->findChild<QLineEdit*>("fileNameEdit"), typed);
            // Armed here, while still inside the file dialog, so the answer is ready when the
            // export asks for a title after the file dialog returns.
            AnswerNextTitleDialog(TitleDialogAnswer::Ok());
            dialog->findChild<QDialogButtonBox*>("buttonBox")
                ->button(QDialogButtonBox::Save)
                ->click();
            // A dialog still showing means the Save press took no file. Rejecting it ends the
            // modal loop, so the test fails rather than hangs.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog took no file";
                dialog->reject();
            }
        });
    }

    QTemporaryDir folder_;
    RealSaveDialogServices* services_ = nullptr;
    std::unique_ptr<platform::DesktopServices> previous_;
    FakeOutputHost host_{CombMaze(40, 40)};
};

TEST_P(TypedFileNames, SaveExactlyTheFileTyped) {
    AnswerSaveDialogTyping(Typed());
    Road().save(host_);

    const QString expected = Expected();
    // Exactly one file may exist, at the expected path. A name with its quotes stripped or split
    // at them would show up as a different or extra entry.
    EXPECT_EQ(FilesSaved(), QStringList{QDir(folder_.path()).relativeFilePath(expected)});
    EXPECT_GT(QFileInfo(expected).size(), 0);
    EXPECT_EQ(host_.Status(), Road().success);
    // Collects the paths sent to the PDF viewer. The Pdf road must send exactly the saved file's
    // full path, and the other roads none.
    QStringList viewed;
    for (const DesktopServiceCall& call :
         services_->CallsOf(DesktopServiceCall::Kind::OpenPdfInViewer)) {
        viewed << call.text;
    }
    EXPECT_EQ(viewed, Road().opensViewer ? QStringList{expected} : QStringList{});
    // An empty message list means no error box was shown along the way.
    EXPECT_EQ(services_->Messages(), QStringList{});
}

// Every road is crossed with every name, giving 3 × 4 = 12 cases with names such as
// "PngQuotesInside".
INSTANTIATE_TEST_SUITE_P(Roads, TypedFileNames,
                         testing::Combine(testing::ValuesIn(kRoads), testing::ValuesIn(kNames)),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace

}  // namespace output
